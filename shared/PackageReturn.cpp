/*
 * Gives the packages of deleted specification positions back to their stores and takes them off
 * the sums and contracts they were linked to. For a note, BeginReturnedPackagePostings prepares
 * channels and linking state, then each position goes through ReturnPackageToStore and
 * PostReturnedPackage, and EndReturnedPackagePostings closes what was opened. The steps share the
 * position in QemLspd(), the unpacked package record of the store and the VEK00106 linking state,
 * so their order matters.
 */
#include "shared/PackageReturn.h"

#include <QList>

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEMBKIPR.h"
#include "records/QEM/QEMKKTPD.h"
#include "records/QEM/QEMLARLF.h"
#include "records/QEM/QEMLKTLF.h"
#include "records/QEM/QEM_ARLF.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTLF.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_KTVP.h"
#include "records/QEM/QEM_LSLF.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUT_KAPS.h"
#include "shared/Linking.h"
#include "shared/QEMXKAPD.h"
#include "shared/WUTTEHAT.h"

namespace vek {
namespace {

// Below the postings' own channels (40 and up); none of the deleting programs uses it.
constexpr short kCustomerPackagesChannel = 39;

// The channel of QEM-KIPR while OpenCustomerPackages holds it open, else 0.
struct CustomerPackages {
  short channel = 0;
};
short& CustomerPackagesChannel() { return ProgramRecord<CustomerPackages>().channel; }

}  // namespace

void ReturnPackageToStore(short channelM, short channelF, short channelH, short readType, bool& found,
                          short& status, const std::function<void(const QString& store)>& unpacked) {
  const DeliverySpecPositionRecord& p = QemLspd();
  found = false;
  status = 0;
  const QString store = p.storeCode;
  PackageStore kind;
  short channel;
  if (store == "M") {
    kind = kStoreM;
    channel = channelM;
  } else if (store == "F") {
    kind = kStoreF;
    channel = channelF;
  } else if (store == "H") {
    kind = kStoreH;
    channel = channelH;
  } else {
    return;
  }
  // The key is 13 characters: 3 for the company, 6 for the number and 4 for the suffix.
  const QString key = Fit(p.packageCompany, 3) + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4);
  // Starts as a failure, so only a read that reports 0 lets the package be changed.
  short result = 1;
  BTRSUBIO_Read(key, channel, readType, 1, result);
  if (result == 2) {
    status = 2;
    return;
  }
  if (result != 0) return;
  found = true;
  // The record holds this package only after unpack, and the changes reach the file only through
  // pack and the write. The callback sits between them so that it still sees the old specification
  // number and link date.
  const PackageStoreOps& ops = StoreOps(kind);
  ops.unpack();
  if (unpacked) unpacked(store);
  PackageRecord& package = ops.record();
  package.specificationNumber = QString(6, QChar(' '));
  package.linkDate = QString(8, QChar(' '));
  ops.pack();
  BTRSUBIO_Write(key, channel, 2, 1, result);
  // Back in store, a customer-bound package is no longer registered to its customer.
  const short customerPackages = CustomerPackagesChannel();
  // The registration goes only after a successful update; if the write failed, the package still
  // carries its specification number in the file and keeps its customer.
  if (result == 0 && customerPackages != 0 && (package.bindingCode == "K" || package.bindingCode == "R")) {
    short ignored = 0;
    QEMBKIPR_ReleasePackage(customerPackages, store, ignored);
  }
}

void OpenCustomerPackages(short& status) {
  // Closing first lets a repeated call start over on the same channel.
  CloseCustomerPackages();
  QEM_KIPR_Open(kCustomerPackagesChannel, status);
  if (status != 0) {
    status = 1;
    BTRWRARD_CloseChannel(kCustomerPackagesChannel);
    return;
  }
  // Recorded only after a successful open, since a channel other than 0 is what makes
  // ReturnPackageToStore delete registrations.
  CustomerPackagesChannel() = kCustomerPackagesChannel;
}

void CloseCustomerPackages() {
  if (CustomerPackagesChannel() == 0) return;
  BTRWRARD_CloseChannel(CustomerPackagesChannel());
  CustomerPackagesChannel() = 0;
}

namespace {

using VEK00106::LinkChannels;
using VEK00106::State;

// Channels the postings open for themselves: none of the deleting programs uses them.
constexpr short kFirstOwnChannel = 40;

// Static because the linking state keeps a pointer to it after BeginReturnedPackagePostings has
// returned.
LinkChannels& PostingChannels() {
  static LinkChannels channels{};
  return channels;
}

// Holds only channels opened here; those lent by the deleting program stay out, so they remain
// open for it.
QList<short>& OpenedChannels() {
  static QList<short> opened;
  return opened;
}

}  // namespace

void BeginReturnedPackagePostings(bool contract, const NoteDeletionChannels& channels, const QString& specNumber,
                                  const QString& noteNumber, short& status) {
  EndReturnedPackagePostings();
  VEK00106::ResetState(contract);
  LinkChannels& c = PostingChannels();
  c = LinkChannels{};
  c.storeM = channels.storeM;
  c.storeF = channels.storeF;
  c.storeH = channels.storeH;
  c.positions = channels.positions;
  c.positionIndex = channels.positionIndex;
  c.noteHeads = channels.noteHeads;
  status = 0;
  short next = kFirstOwnChannel;
  // Uses the caller's channel when there is one, else opens the next own channel. On the contract
  // side with sums lent as 12 and no contract heads, the heads get 40, the contract positions 41,
  // and so on to 47 for the contract packages. After a failure the remaining calls do nothing, so
  // status keeps the first error.
  auto use = [&](short& target, short given, void (*open)(short, short&)) {
    if (status != 0) return;
    if (given > 0) {
      target = given;
      return;
    }
    const short channel = next++;
    open(channel, status);
    if (status != 0) {
      status = 1;
      // The failed channel is not in the opened list, so it has to be closed here.
      BTRWRARD_CloseChannel(channel);
      return;
    }
    OpenedChannels() << channel;
    target = channel;
  };
  use(c.sums, channels.sums, QEM_LSSP_Open);
  if (!contract && status == 0) OpenCustomerPackages(status);
  if (contract) {
    use(c.contractHeads, channels.contractHeads, QEM_KTHD_Open);
    use(c.contractPositions, 0, QEM_KTPD_Open);
    use(c.contractLengths, 0, QEM_KTLF_Open);
    use(c.callOffPositions, 0, QEM_ARPD_Open);
    use(c.callOffLengths, 0, QEM_ARLF_Open);
    use(c.contractPrices, 0, QEM_KTVP_Open);
    use(c.specLengths, 0, QEM_LSLF_Open);
    use(c.contractPackages, 0, WUT_KAPS_Open);
  }
  // A partial opening is undone at once; status stays nonzero for the caller.
  if (status != 0) return EndReturnedPackagePostings();
  VEK00106::LinkState& s = State();
  s.channels = &c;
  s.company = Fit(LinkArea().companyCode, 3);
  s.specNumber = Fit(specNumber, 6);
  s.noteNumber = Fit(noteNumber, 2);
}

// Needs a successful BeginReturnedPackagePostings, because the state's channels pointer is
// followed without a test. Call it before another package of the same store is unpacked, since the
// volume is read from that store's current record.
void PostReturnedPackage(bool packageFound) {
  using namespace VEK00106;
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  // A copy, put back at the end, so the caller finds its position unchanged whatever the postings
  // read into the shared record.
  const DeliverySpecPositionRecord p = QemLspd();
  s.store = p.storeCode;
  s.packageCompany = p.packageCompany;
  s.packageNumber = p.packageNumber;
  s.suffix = p.packageSuffix;
  s.priceUnitText = p.unit;
  // Makes the linking procedures subtract; the sign is set back to "+" at the end.
  s.sign = "-";
  short ignored = 0;
  if (!packageFound || StoreOpsOf(s.store) == nullptr) {
    // As the linking takes out a position whose package is gone: its own quantity, sums only.
    s.quantity = p.quantity;
    s.secondQuantity.clear();
    s.quantityInQuantityUnit.clear();
    if (s.contract) VEK00204_UpdateSpecSum(ignored);
    else VEK00106_UpdateSpecSum(ignored);
  } else if (!s.contract) {
    WUTTEHAT_PackageQuantity(s.store, p.unit, s.quantity);
    WUTTEHAT_PackageSecondQuantity(s.store, p.unit, s.secondQuantity);
    VEK00106_UpdateSpecSum(ignored);
  } else {
    s.positionQuantityUnit = p.code82;
    s.contractNumber = p.contractNumber;
    s.callOffNumber = p.calloffNumber;
    s.contractPosition = p.contractPosition;
    s.callOffPosition = p.calloffPosition;
    s.callOffs = p.contractKind == "A";
    // The same package is measured in two units: the one in code82 and the position's own unit.
    WUTTEHAT_PackageQuantity(s.store, p.code82, s.quantityInQuantityUnit);
    WUTTEHAT_PackageQuantity(s.store, p.unit, s.quantity);
    WUTTEHAT_PackageSecondQuantity(s.store, p.unit, s.secondQuantity);
    s.volume = StoreOpsOf(s.store)->record().nominalVolume;
    // The distribution takes its length classes from the position's own contract position.
    const QString contractKey = s.company + "K" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3);
    // Contract keys are company, "K", contract number and position, 13 characters; call-off keys
    // use "A" and add call-off number and position, 19 in all.
    QEMLKTLF_ReadByKey(c.contractLengths, contractKey, 0);
    if (s.callOffs)
      QEMLARLF_ReadByKey(c.callOffLengths,
                         s.company + "A" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3) +
                             Fit(p.calloffNumber, 3) + Fit(p.calloffPosition, 3),
                         0);
    VEK00204_UpdateSpecSum(ignored);
    // A position that names no contract was never posted to one.
    if (!IsBlank(p.contractNumber)) VEK00204_PostToContract();
  }
  s.sign = "+";
  QemLspd() = p;
}

// Clearing the list makes a second call harmless, which BeginReturnedPackagePostings relies on
// when it starts by calling this.
void EndReturnedPackagePostings() {
  for (short channel : OpenedChannels()) BTRWRARD_CloseChannel(channel);
  OpenedChannels().clear();
  CloseCustomerPackages();
}

}  // namespace vek
