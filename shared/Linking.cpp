/*
 * Links packages of the stores M, F and H to a delivery specification and removes them again,
 * keeping the package, its position, the position index, the group sums and the note head's count
 * in step. The customer side and the contract side share one LinkState and the same helpers;
 * ResetState chooses the side and its channels and comes first. A link marks the package, writes
 * position and index, then adds to the sums; the contract side also posts to the contract. Data
 * passes through shared record objects such as QemLspd(), so a step often depends on the record
 * the step before left there.
 */
#include "shared/Linking.h"

#include <cmath>
#include <functional>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SPARHTDM.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEMBKIPR.h"
#include "records/QEM/QEMBLSPI.h"
#include "records/QEM/QEMCLSXP.h"
#include "records/QEM/QEMKKTPD.h"
#include "records/QEM/QEMLARLF.h"
#include "records/QEM/QEMLKTLF.h"
#include "records/QEM/QEMLPRIS.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEMSARLA.h"
#include "records/QEM/QEMSKIPN.h"
#include "records/QEM/QEMSKIPR.h"
#include "records/QEM/QEMSKTLA.h"
#include "records/QEM/QEMSLSLA.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUT_KAPS.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/QEMXKAPD.h"
#include "shared/QUESTION.h"
#include "shared/WUTLPSXL.h"
#include "shared/WUTSXLPA.h"
#include "shared/WUTTEHAT.h"
#include "shared/WUTTPSXL.h"
#include "shared/YAFPREHK.h"

namespace vek::VEK00106 {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }
QString Blank(int n) { return QString(n, QChar(' ')); }

// An unknown store letter gives channel 0, which Unlock takes as nothing to do; Reread refuses
// such a store by its own test.
short StoreChannel(const QString& store) {
  const LinkChannels& c = *State().channels;
  if (store == "M") return c.storeM;
  if (store == "F") return c.storeF;
  if (store == "H") return c.storeH;
  return 0;
}

// Thirteen characters: company 3, number 6, suffix 4. The company is the package's own, which can
// differ from the company of the specification.
QString PackageKey() {
  const LinkState& s = State();
  return Fit(s.packageCompany, 3) + Fit(s.packageNumber, 6) + Fit(s.suffix, 4);
}

// The first 12 characters of a position key (3 + 1 + 6 + 2). All positions of a note share them,
// so the walks over a note end at the first key that does not start with this prefix.
QString NotePrefix() {
  const LinkState& s = State();
  return Fit(s.company, 3) + "S" + Fit(s.specNumber, 6) + Fit(s.noteNumber, 2);
}

QString PositionKeyOf(const DeliverySpecPositionRecord& p) {
  return Fit(p.companyCode, 3) + Fit(p.recordKind, 1) + Fit(p.specNumber, 6) + Fit(p.noteNumber, 2) +
         Fit(p.positionNumber, 2) + Fit(p.storeCode, 1) + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4);
}

// The key of a new position: the current note, position number and package.
QString NewPositionKey() {
  const LinkState& s = State();
  return NotePrefix() + Fit(s.positionNumber, 2) + Fit(s.store, 1) + Fit(s.packageNumber, 6) + Fit(s.suffix, 4);
}

// The callback is optional; without one the state is still updated and nothing is displayed.
void Show() {
  if (State().show) State().show();
}

QString NumberText(double value, short integerDigits, int decimals) {
  QString text = NumText(value);
  short sign = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, sign);
  return text;
}

// The product and quantities of the store's package into the state.
void TakePackageFields(PackageStore kind) {
  // PreparePackage runs before the record is read out. The package record must already be in
  // memory, because nothing is read from file here. Contract and call-off numbers are taken on the
  // contract side alone.
  short used = 0;
  PreparePackage(kind, used);
  const PackageRecord& p = StoreOps(kind).record();
  LinkState& s = State();
  s.species = p.speciesCode;
  s.quality = p.qualityCode;
  s.nominalThickness = p.nominalThickness;
  s.nominalWidth = p.nominalWidth;
  s.actualThickness = p.actualThickness;
  s.actualWidth = p.actualWidth;
  s.execution = p.executionCode;
  s.moisture = p.moistureCode;
  s.customerCountry = p.customerCountry;
  s.customerGroup = p.customerGroup;
  s.customerIdentity = p.customerIdentity;
  s.packageSpec = p.specificationNumber;
  s.length = p.fixedLength;
  s.pieces = p.pieces;
  s.metres = p.runningMetres;
  s.volume = p.nominalVolume;
  s.packageLengthSlot = p.lastSlot;
  if (s.contract) {
    s.packageContract = p.contractNumber;
    s.packageCallOff = p.callOffNumber;
  }
}

const PackageStoreOps* CurrentStore() { return StoreOpsOf(State().store); }

// The quantity of a sum (8 characters) moved by sign x amount. The customer side keeps the
// unit's decimals; the contract side also gives every other unit no decimals.
QString SumQuantity(const QString& old, const QString& amount, short sign, const QString& unit, bool contract) {
  // With unit M3, an old sum of 12.500 and an amount of 3.250, sign -1 leaves 9.250.
  QString text = NumText(Val(old) + sign * Val(amount));
  short decimals = 0;
  if (unit == "LM" || unit == "M2") decimals = 2;
  if (unit == "M3") decimals = 3;
  if (!contract) {
    WUTTEHAT_FormatQuantity(unit, text);
    return text;
  }
  // The point takes one of the eight characters: M3 has 4 digits, point and 3 decimals, LM and M2
  // have 5 digits, point and 2 decimals. A unit without decimals uses all 8 for digits.
  short digits = decimals > 0 ? short(8 - decimals - 1) : short(8);
  short signCode = 0;
  SPARHTDM_FormatNumber(text, digits, decimals, signCode);
  return text;
}

// Steps 1-5 of the sum update shared by both sides; fill writes the descriptive fields.
void UpdateSum(void (*fill)(), short& status) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  status = 0;
  const short sign = s.sign == "-" ? -1 : 1;
  // A group's first package: another workstation may insert the group's record between our
  // read and our insert. The package then counts into that record, read again with lock.
  constexpr int kAttempts = 3;
  for (int attempt = 1;; ++attempt) {
    short result = 1;
    // The result serves later as the write mode: 1 means the group has no record and one is
    // inserted, 2 means the record was read and is updated. A removal that finds no record has
    // nothing to reduce and ends with status 0.
    QEMCLSXP_ReadSpecSum(c.sums, "N", result);
    if (sign < 0 && result == 1) return;
    QString sortPart;
    QEMNLSSP_BuildSortKey(sortPart);
    // The key is built from the position in QemLspd(), so the caller must have the position being
    // added or removed in memory there, also after it has been deleted from its file.
    const DeliverySpecPositionRecord& p = QemLspd();
    const QString key = Fit(LinkArea().companyCode, 3) + "S" + Fit(p.specNumber, 6) + "N" + sortPart +
                        Fit(p.priceNumber, 1);
    DeliverySpecSumRecord& r = QemLssp();
    r.quantity = SumQuantity(r.quantity, s.quantity, sign, s.priceUnitText, s.contract);
    r.secondQuantity = SumQuantity(r.secondQuantity, s.secondQuantity, sign, s.priceUnitText, s.contract);
    QEM_LSSP_StepCounter(r.packageCount, sign);
    QEM_LSSP_StepCounter(r.secondPackageCount, sign);
    // An existing group whose two package counts have both come down to 0 is deleted, whatever its
    // quantities say. A group with one package left, or a newly inserted one, goes on to the
    // write.
    if (result == 2 && Val(r.packageCount) == 0 && Val(r.secondPackageCount) == 0) {
      short deleted = 1;
      BTRSUBIO_Delete(key, c.sums, 1, deleted);
      status = deleted == 0 ? 0 : 1;
      return;
    }
    // A removal keeps what the group's record says of its products; only the amounts move.
    if (sign > 0) fill();
    r.userSignature = LinkArea().userSignature;
    r.changeDate = Frame().dateDigits;
    QEM_LSSP_Pack();
    // A new record has no key of its own yet, so the key is laid over the start of the packed
    // buffer. An updated record keeps the key it was read with.
    if (result == 1) Put(RecordBuffer(), 1, kSpecSumKeyLength, key);
    // Just an insert is repeated, and at most twice: attempts 1 and 2 go back to the read, where
    // the other workstation's record can now be found, while a failure of attempt 3 gives status
    // 1. A failed update gives status 1 at once.
    const bool retry = result == 1 && attempt < kAttempts;
    short written = 1;
    BTRSUBIO_Write(key, c.sums, result, retry ? 0 : 1, written);
    if (written != 0 && retry) continue;
    if (written != 0) {
      status = 1;
      return;
    }
    QEM_LSSP_Unpack();
    return;
  }
}

// The position (in QemLspd(), key given) and its index are deleted and its package leaves
// the group's sums with the position's own quantity.
void TakePositionOut(const QString& key) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  const DeliverySpecPositionRecord& p = QemLspd();
  // UpdateSum takes its direction from the state. The sign is set back to "+" at the end, because
  // a link or a further position handled afterwards would otherwise be subtracted.
  s.sign = "-";
  short result = 1;
  QEMBLSPI_DeleteIndex(c.positionIndex, result);
  BTRSUBIO_Delete(key, c.positions, 1, result);
  // Unit and quantity come from the position, because this runs when the package or its codes
  // could not be read. The other two quantities are emptied so that values left by an earlier
  // package are not subtracted here.
  s.priceUnitText = p.unit;
  s.quantity = p.quantity;
  s.secondQuantity.clear();
  s.quantityInQuantityUnit.clear();
  // The outcome of the sum update is not passed on: the position is already gone, and the message
  // below tells the user to register the package again.
  short status = 0;
  if (s.contract)
    VEK00204_UpdateSpecSum(status);
  else
    VEK00106_UpdateSpecSum(status);
  AUTOMORE_ShowMessage(U("Läst LEVERANS-position '") + p.specNumber + "'-'" + p.noteNumber + "'-'" +
                           p.positionNumber + U("' togs BORT från LEVERANS-specifikationen!") +
                           Frame().paragraphBreak + "Registrera PAKET-nummer '" + p.packageNumber + "'-'" +
                           p.packageSuffix + "' via JEP-R01 programmet!",
                       2);
  s.sign = "+";
}

// The note head's package count, written while the head is locked; the count is taken once
// the lock is held (counting may read other records: the head is kept aside meanwhile).
void WriteHeadCount(const std::function<short()>& takeCount, short& status) {
  const LinkChannels& c = *State().channels;
  const QString key = NotePrefix();
  short result = 1;
  // Read with lock, so that no other workstation changes the head between this read and the write
  // below.
  BTRSUBIO_Read(key, c.noteHeads, 1, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_FSHD_Unpack();
  const DeliveryNoteHeadRecord head = QemFshd();
  const short count = takeCount();
  QemFshd() = head;
  // The field has three characters: 7 becomes two blanks and 7, 999 still fits, and 1000 is shown
  // as three asterisks instead of a number cut short.
  QemFshd().count = count > 999 ? QString("***") : QString::number(count).rightJustified(3, QChar(' '));
  QEM_FSHD_Pack();
  BTRSUBIO_Write(key, c.noteHeads, 2, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_FSHD_Unpack();
  status = 0;
}

// For a count the caller already has, as at the end of CheckNotePositions; WriteCountedCount takes
// its count under the lock instead.
void WriteCount(short count, short& status) {
  WriteHeadCount([count] { return count; }, status);
}

// The head's package count as the number of positions counted while the head is locked.
void WriteCountedCount(short& status) {
  WriteHeadCount(
      [] {
        short count = 0;
        CountNotePositions(count);
        return count;
      },
      status);
}

// The package of the position just written, re-read.
void RereadNewPosition(short& status) {
  // Takes the package's identity from the position in QemLspd(), so the position has to be read
  // and unpacked first. The state then names the package as it was stored, not as it was typed.
  LinkState& s = State();
  const DeliverySpecPositionRecord& p = QemLspd();
  s.packageCompany = p.packageCompany;
  s.store = p.storeCode;
  s.packageNumber = p.packageNumber;
  s.suffix = p.packageSuffix;
  const QString key = Fit(s.packageCompany, 3) + Fit(s.packageNumber, 6) + Fit(s.suffix, 4);
  if (s.contract)
    VEK00204_RereadLinkedPackage(key, s.store, status);
  else
    VEK00106_RereadLinkedPackage(key, s.store, status);
}

void Reread(const QString& key, const QString& store, short& status) {
  LinkState& s = State();
  // The reading functions get a copy of the key, so the caller's key is untouched whatever they do
  // with theirs.
  QString readKey = key;
  QString description;
  const short channel = StoreChannel(store);
  if (store == "M") {
    WUTLPSXL_ReadIntermediatePackage(channel, readKey, description, 0, status);
  } else if (store == "F") {
    WUTLPSXL_ReadFinishedPackage(channel, readKey, description, 0, status);
  } else if (store == "H") {
    WUTLPSXL_ReadPlaningPackage(channel, readKey, description, 0, status);
  } else {
    status = 1;
  }
  if (status != 0) return;
  // Any store other than M, F or H has left with status 1 by now, so StoreOpsOf is asked for one
  // of these three.
  TakePackageFields(StoreOpsOf(store)->store);
  // Each successful reread adds the package's volume: 12.3 with a package of 3.4 becomes 15.7.
  // CheckNotePositions therefore sets the total to 0 before it walks the note; a second reread of
  // one package without that would count it twice.
  s.runningTotal += Val(s.volume);
  s.totalText = NumberText(s.runningTotal, 7, 1);
  Show();
}

void SetCount(short count) {
  State().countText = QString::number(count);
  Show();
}

void Unlock(short storeChannel) {
  // Channel 0 stands for a store without a file on this side. The result of the unlock is not
  // handed back to the caller.
  if (storeChannel <= 0) return;
  short result = 1;
  BTRSUBIO_Unlock(Fit(LinkArea().companyCode, 3) + Fit(State().packageNumber, 6) + Fit(State().suffix, 4),
                  storeChannel, result);
}

bool AskRemoval() {
  const LinkState& s = State();
  QUESTION_AskDelete(s.packageNumber + "'-'" + s.suffix, "LEVERANS");
  // Any answer but 6 counts as a refusal, and both unlink functions then end with status 3 before
  // anything has been written.
  return Question().answer == 6;
}

// The position of the current package anywhere on the specification; false when none.
bool FindPosition(QString& key) {
  // The search is given the package but not the specification number, which is therefore placed in
  // the specification head record first. On success QemLspd() holds the position found, and the
  // key carries that position's own note number, which may differ from the current note.
  QemLshd().specNumber = State().specNumber;
  short status = 1;
  QEMCLSXP_FindPackagePosition(State().channels->positions, State().packageNumber, State().suffix, status);
  if (status != 0) return false;
  key = PositionKeyOf(QemLspd());
  return true;
}

}  // namespace

const LinkChannels& CustomerChannels() {
  // The values follow the order of the members in LinkChannels, so a member added or moved there
  // means changing both tables. A 0 fills the place of a file this side does not use. The same
  // number can mean different files on the two sides: 20 is the eleventh entry here and the third
  // in ContractChannels.
  static const LinkChannels c{7, 8, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 29, 0, 0, 0, 0, 0, 0, 0, 0};
  return c;
}

const LinkChannels& ContractChannels() {
  static const LinkChannels c{0, 0, 20, 21, 22, 23, 24, 25, 4, 0, 0, 0, 0, 5, 10, 11, 12, 13, 19, 26, 27};
  return c;
}

LinkState& State() {
  // One state for the whole program, kept between calls. A value set for one package stays until
  // it is overwritten or ResetState runs.
  static LinkState state;
  return state;
}

void ResetState(bool contract) {
  // Everything goes, including the show callback, so a caller that wants the display sets it after
  // the reset. The channel pointer is set again at once because nearly all functions here read
  // files through it.
  State() = LinkState();
  State().contract = contract;
  State().channels = contract ? &ContractChannels() : &CustomerChannels();
}

namespace {
// Held apart from LinkState, so ResetState leaves it as it is.
bool contractBuild = false;
}

bool BuildIsContract() { return contractBuild; }

void SetBuildIsContract(bool contract) { contractBuild = contract; }

// ---------------------------------------------------------------------------------------
// Price

void VEK00106_WarnPriceMissing() {
  const QString& p = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(U("Angivet PAKET kan EJ tilldelas PRIS till LEVERANS-kopplingen!") + p +
                           U("Notera UPPGIFTERNA för VIRKET till PRIS-sättning!") + p +
                           "Anropa YAF-002 eller WUT-V10 programmen!",
                       2);
}

void TakePriceCustomer(const CustomerRecord& delivery, const CustomerRecord* associated) {
  LinkState& s = State();
  // Both conditions are needed: a customer of status "R" without an associated record is priced as
  // itself. In that case, as for any other status, the price customer key stays empty and
  // VEK00106_ReadPackagePrice looks for no customer price.
  const bool represented = delivery.status == "R" && associated != nullptr;
  const CustomerRecord& pricing = represented ? *associated : delivery;
  // The key has 23 characters (3 + 2 + 3 + 15), the width at which VEK00106_ReadPackagePrice puts
  // it into the customer price key.
  s.priceCustomerKey = represented ? Fit(pricing.companyCode, 3) + Fit(pricing.countryCode, 2) +
                                         Fit(pricing.customerGroup, 3) + Fit(pricing.customerIdentity, 15)
                                   : QString();
  s.priceListCode = pricing.priceListCode;
  s.priceClass = pricing.priceClass;
  s.customerPriceFlag = pricing.priceSwitch;
}

void FixLimitPercent() {
  LinkState& s = State();
  // Needs the package's execution code record in memory: heading "N" gives 100 percent. Otherwise
  // the contract side takes the percentage of the contract position found and the customer side
  // the general share. It runs before a link's sum update, since FillCommonSum copies the result.
  if (WutUfkd().stuageHeading == "N")
    s.limitPercent = "100";
  else
    s.limitPercent = s.contract ? s.positionLimit : YafXtra().sharePercent;
}

void VEK00106_ReadPackagePrice(const QString& store) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  const ExecutionCodeRecord& e = WutUfkd();
  QString secondText, firstCode;
  // The codes follow from the unit texts, and the unit "ST" of the execution code then overrides
  // both text and number. This has to be settled before the keys are built, because the wood price
  // key contains the unit code.
  YAFPREHK_UnitCodes(s.firstUnitText, s.priceUnitText, firstCode, s.priceUnitCode);
  if (e.unit == "ST") {
    s.priceUnitText = "ST";
    s.priceUnitCode = e.unitNumber;
  }
  const QString product = Fit(s.species, 1);
  const QString tail = Fit(s.execution, 5) + Fit(s.quality, 2) + Fit(s.actualThickness, 5) + Fit(s.actualWidth, 5);
  PriceLookupKeys& keys = QemlprisKeys();
  // A delivery customer without a price customer has no customer prices: no key to read.
  keys.customerPrice = s.priceCustomerKey.isEmpty() ? QString()
                                                    : Fit(s.priceCustomerKey, 23) + Fit(s.priceListCode, 2) +
                                                          product + Fit(e.customerPriceDigit, 1) + tail;
  keys.woodPrice =
      Fit(s.company, 3) + Fit(s.priceListCode, 2) + product + "N" + Fit(s.priceUnitCode, 1) + tail;
  QEMLPRIS_ReadPrice(c.customerPrices, c.woodPrices, s.customerPriceFlag, e.customerPriceFlag, s.priceType, s.length,
                     s.lengthSlot, s.priceClass, s.price);
  // A missing price is reported when the company requires one, but it stops nothing: the
  // quantities below are still worked out and the price stays 0.
  if (Val(s.price) == 0 && SysFrtg().priceRequired == "J") VEK00106_WarnPriceMissing();
  // Both quantities are expressed in the price unit settled above, so a caller that changes the
  // unit afterwards has to compute them again.
  WUTTEHAT_PackageQuantity(store, s.priceUnitText, s.quantity);
  WUTTEHAT_PackageSecondQuantity(store, s.priceUnitText, s.secondQuantity);
}

// ---------------------------------------------------------------------------------------
// Customer side

namespace {

void MarkLinked(PackageStore kind, const QString& packageCustomer, short& status) {
  LinkState& s = State();
  const PackageStoreOps& ops = StoreOps(kind);
  PackageRecord& p = ops.record();
  // NormalisePackage works on a copy of the write mode, and the copy is put into the record
  // afterwards.
  QString mode = p.writeMode;
  NormalisePackage(kind, mode);
  p.writeMode = mode;
  p.specificationNumber = Fit(s.specNumber, 6);
  p.linkDate = Frame().dateDigits;
  ops.pack();
  short result = 1;
  // Rewrites the package record under its own key. If that fails, status 1 ends the link before a
  // position exists.
  BTRSUBIO_Write(PackageKey(), StoreChannel(ops.code), 2, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  ops.unpack();
  status = 0;
  // The customer's package numbers are a side record: registered when the package names a
  // customer, and a failure there does not undo the link.
  if (!packageCustomer.isEmpty()) {
    short ignored = 0;
    QEMSKIPN_RegisterPackage(s.channels->customerPackageNumbers, ops.code, ignored);
  }
}

QString PackageCustomer() {
  const LinkState& s = State();
  // Blanks are removed from the joined country, group and identity, so fields holding nothing but
  // blanks count as no customer.
  return QString(s.customerCountry + s.customerGroup + s.customerIdentity).remove(QChar(' '));
}

// Replaces the position of the key (an existing one is deleted first) by the filled record.
void WritePosition(void (*fill)(), short& status) {
  const LinkChannels& c = *State().channels;
  const QString key = NewPositionKey();
  short result = 1;
  BTRSUBIO_Read(key, c.positions, 0, 0, result);
  // Deleting first lets the insert below work for a package that is linked again at the same
  // place; its old key would still be there otherwise. The record is then cleared so that fields
  // the fill leaves alone do not carry values of the last position read.
  if (result == 0) BTRSUBIO_Delete(key, c.positions, 1, result);
  QEM_LSPD_Clear();
  fill();
  QEM_LSPD_Pack();
  BTRSUBIO_Write(key, c.positions, 1, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_LSPD_Unpack();
  status = 0;
}

void FillCommonPosition() {
  const LinkState& s = State();
  DeliverySpecPositionRecord& r = QemLspd();
  // The fields are cut from the key, so record and key cannot disagree. For company 001,
  // specification 123456, note 01, position 03, store M and package 654321 the key starts
  // 001S1234560103M654321: Cut from 5 for 6 gives 123456, from 13 for 2 gives 03, from 15 for 1
  // gives M.
  const QString key = NewPositionKey();
  r.companyCode = Cut(key, 1, 3);
  r.recordKind = "S";
  r.specNumber = Cut(key, 5, 6);
  r.noteNumber = Cut(key, 11, 2);
  r.positionNumber = Cut(key, 13, 2);
  r.storeCode = Cut(key, 15, 1);
  r.packageNumber = Cut(key, 16, 6);
  r.packageSuffix = Cut(key, 22, 4);
  // Taken from the execution code record in memory, which must be that of this package.
  r.sizeKind = WutUfkd().sizeKind;
  r.species = s.species;
  r.quality = s.quality;
  r.nominalThickness = s.nominalThickness;
  r.nominalWidth = s.nominalWidth;
  r.actualThickness = s.actualThickness;
  r.actualWidth = s.actualWidth;
  r.execution = s.execution;
  r.moisture = s.moisture;
  r.digit73 = "0";
  r.flag74 = "N";
  r.flag84 = "P";
  r.productionOrderMark = "N";
  r.packageCompany = s.packageCompany;
  r.quantity = s.quantity;
  r.pieces = s.pieces;
  r.runningMetres = s.metres;
  r.volume = s.volume;
  r.userSignature = LinkArea().userSignature;
  r.changeDate = Frame().dateDigits;
}

void FillCommonSum() {
  const LinkState& s = State();
  // Units and store come from the position in QemLspd() and not from the state, so the sum
  // describes the position as it was written.
  const DeliverySpecPositionRecord& p = QemLspd();
  DeliverySpecSumRecord& r = QemLssp();
  r.actualThickness = s.actualThickness;
  r.actualWidth = s.actualWidth;
  r.unitNumber = p.unitNumber;
  r.storeCode = p.storeCode;
  r.unit = p.unit;
  r.sharePercent = s.limitPercent;
  r.code77 = p.code82;
}

}  // namespace

void VEK00106_MarkMlPackageLinked(const QString& packageCustomer, short& status) {
  MarkLinked(kStoreM, packageCustomer, status);
}
void VEK00106_MarkFlPackageLinked(const QString& packageCustomer, short& status) {
  MarkLinked(kStoreF, packageCustomer, status);
}
void VEK00106_MarkHlPackageLinked(const QString& packageCustomer, short& status) {
  MarkLinked(kStoreH, packageCustomer, status);
}

void VEK00106_FillSpecPosition() {
  const LinkState& s = State();
  DeliverySpecPositionRecord& r = QemLspd();
  FillCommonPosition();
  // A customer link has no contract, so the contract and call-off fields are filled with blanks at
  // their full widths.
  r.contractKind = "N";
  r.contractNumber = Blank(6);
  r.contractPosition = Blank(3);
  r.calloffNumber = Blank(3);
  r.calloffPosition = Blank(3);
  r.unitNumber = s.priceUnitCode;
  r.unit = s.priceUnitText;
  r.length = s.length;
  // Here code82 holds the first unit; on the contract side it holds the quantity unit, which
  // VEK00204_UnlinkPackage reads back from it.
  r.code82 = s.firstUnitText;
  r.lengthSlot = s.lengthSlot;
  r.priceNumber = "0";
  r.calloffValue100 = Blank(6);
  r.calloffValue106 = Blank(6);
}

void VEK00106_TakeSpecPositionFields() {
  LinkState& s = State();
  const DeliverySpecPositionRecord& p = QemLspd();
  s.species = p.species;
  s.quality = p.quality;
  s.nominalThickness = p.nominalThickness;
  s.nominalWidth = p.nominalWidth;
  s.execution = p.execution;
  s.moisture = p.moisture;
  s.store = p.storeCode;
  s.packageNumber = p.packageNumber;
  s.suffix = p.packageSuffix;
  // Blanks become zeros, so a position number stored as a blank and 3 is used as 03 from here on.
  // The note number and the actual sizes are not taken from the position.
  s.positionNumber = Fit(p.positionNumber, 2).replace(QChar(' '), QChar('0'));
}

void VEK00106_FillSpecSum() {
  const LinkState& s = State();
  DeliverySpecSumRecord& r = QemLssp();
  FillCommonSum();
  r.flag59 = WutUfkd().customerPriceDigit;
  r.unitPrice = s.price;
  // This field holds the price type on the customer side and the fixed "K" on the contract side.
  r.contractMark = s.priceType;
  r.length = s.length;
  r.lengthSlot = s.lengthSlot;
}

void VEK00106_UpdateSpecSum(short& status) { UpdateSum(VEK00106_FillSpecSum, status); }

void VEK00106_TakeMlPackageFields() { TakePackageFields(kStoreM); }
void VEK00106_TakeFlPackageFields() { TakePackageFields(kStoreF); }
void VEK00106_TakeHlPackageFields() { TakePackageFields(kStoreH); }

void VEK00106_RereadLinkedPackage(const QString& key, const QString& store, short& status) {
  Reread(key, store, status);
  if (status != 0) return;
  // Uses the price unit already in the state. The contract side's reread leaves this step to its
  // callers.
  WUTTEHAT_PackageQuantity(store, State().priceUnitText, State().quantity);
}

void VEK00106_WriteNotePackageCount(short count, short& status) { WriteCount(count, status); }

void VEK00106_LinkPackage(short& status) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  // Stays 1 for a store that is none of the three, so nothing is written for it. Quantities, price
  // unit and execution code are not worked out in this function; they must be in place before the
  // call.
  status = 1;
  const QString customer = PackageCustomer();
  if (s.store == "M") VEK00106_MarkMlPackageLinked(customer, status);
  if (s.store == "F") VEK00106_MarkFlPackageLinked(customer, status);
  if (s.store == "H") VEK00106_MarkHlPackageLinked(customer, status);
  if (status != 0) return;
  if (s.customerBound) {
    short ignored = 0;
    QEMSKIPR_RegisterPackage(c.customerPackages, s.store, ignored);
  }
  // The package is marked before its position exists. If the link stops here,
  // VEK00106_UnlinkPackage finds no position and just releases the package.
  WritePosition(VEK00106_FillSpecPosition, status);
  if (status != 0) return;
  VEK00106_TakeSpecPositionFields();

  const QString indexKey = QEM_LSPI_KeyOfPosition();
  short result = 1;
  BTRSUBIO_Read(indexKey, c.positionIndex, 0, 0, result);
  // An index entry that exists already is kept as it stands; VEK00204_LinkPackage deletes and
  // rewrites it instead.
  if (result != 0) {
    QEM_LSPI_BuildFromPosition(QString(), QString());
    QEM_LSPI_Pack();
    BTRSUBIO_Write(indexKey, c.positionIndex, 1, 1, result);
    if (result != 0) {
      status = 1;
      return;
    }
  }
  // The percentage has to be fixed and the sign set before the sum update, which copies the one
  // and adds or subtracts by the other.
  FixLimitPercent();
  s.sign = "+";
  VEK00106_UpdateSpecSum(status);
}

void VEK00106_MarkPackageUnlinked(short& status) {
  const LinkState& s = State();
  const PackageStoreOps* ops = CurrentStore();
  // Preset so that an unknown store and a failed write both return 1 without further steps. The
  // package record must be in memory, since it is rewritten from there.
  status = 1;
  if (ops == nullptr) return;
  PackageRecord& p = ops->record();
  // Blanks at full width mark the package as free again; the contract side clears the delivery
  // note number as well.
  p.specificationNumber = Blank(6);
  p.linkDate = Blank(8);
  ops->pack();
  short result = 1;
  BTRSUBIO_Write(PackageKey(), StoreChannel(s.store), 2, 1, result);
  if (result != 0) return;
  ops->unpack();
  status = 0;
  AUTOMORE_ShowMessage(U("Angivet PAKET-nummer '") + s.packageNumber + "'-'" + s.suffix +
                           U("' är BORTTAGET från SPEC-numret!") + Frame().paragraphBreak +
                           U("Detta PAKET som REGISTRERATS är ÅTER-fört!"),
                       1);
}

void VEK00106_UnlinkPackage(short& status) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  if (!AskRemoval()) {
    status = 3;
    return;
  }
  VEK00106_MarkPackageUnlinked(status);
  if (status != 0) return;
  QString key;
  // Without a position of the package (a link that stopped early) nothing of another
  // package is touched: only the package is released.
  if (FindPosition(key)) {
    s.sign = "-";
    short result = 1;
    // The index is deleted first and gets no key of its own here: it goes by the position that
    // FindPosition left in memory.
    QEMBLSPI_DeleteIndex(c.positionIndex, result);
    BTRSUBIO_Delete(key, c.positions, 1, result);
    // The unit stored with the position decides, so the sum is reduced in the unit of that
    // position even if the state now holds the unit of another package.
    s.priceUnitText = QemLspd().unit;
    WUTTEHAT_PackageQuantity(s.store, s.priceUnitText, s.quantity);
    WUTTEHAT_PackageSecondQuantity(s.store, s.priceUnitText, s.secondQuantity);
    short ignored = 0;
    // From here on failures are passed over, as the package is already released and the position
    // deleted.
    VEK00106_UpdateSpecSum(ignored);
  }
  if (s.customerBound) {
    short ignored = 0;
    QEMBKIPR_ReleasePackage(c.customerPackages, s.store, ignored);
  }
  s.sign = "+";
  short count = 0;
  // Walks the note again, which rebuilds the volume total and the package count in the note head.
  // Its own failures do not change the status, which is 0 once the package has been released.
  CheckNotePositions(count);
  status = 0;
}

void VEK00106_UnlockPackage(short storeChannel) { Unlock(storeChannel); }

void VEK00106_FinishLink(short& status) {
  // The position written last is the one of this package.
  const QString key = NewPositionKey();
  // The key is rebuilt from the state, so the state must still be that of the link just made. The
  // order matters: the position names the package to reread, and the count comes last so that it
  // includes the new position.
  short result = 1;
  BTRSUBIO_Read(key, State().channels->positions, 0, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_LSPD_Unpack();
  RereadNewPosition(status);
  if (status != 0) return;
  WriteCountedCount(status);
}

// ---------------------------------------------------------------------------------------
// The note's positions

void ReadQualityCode(short& status) {
  const LinkState& s = State();
  short result = 1;
  // Without a match the status is 1 and the record in memory is not renewed. CheckNotePositions
  // then takes the position out instead of going on with another code's values.
  BTRSUBIO_Read(Fit(s.company, 3) + Fit(s.quality, 2), s.channels->qualityCodes, 0, 1, result);
  status = result == 0 ? 0 : 1;
  if (status == 0) WUT_KTKD_Unpack();
}

void ReadExecutionCode(short& status) {
  const LinkState& s = State();
  short result = 1;
  // The record read here is what the price search, FixLimitPercent and FillCommonPosition later
  // use, so it belongs before them for each package.
  BTRSUBIO_Read(Fit(s.company, 3) + Fit(s.species, 1) + Fit(s.execution, 5), s.channels->executionCodes, 0, 1,
                result);
  status = result == 0 ? 0 : 1;
  if (status == 0) WUT_UFKD_Unpack();
}

void CountNotePositions(short& count) {
  const QString prefix = NotePrefix();
  // Thirteen blanks fill the rest of the 25-character key. They sort before digits and letters, so
  // the first read returns the note's first position. Each key read then becomes the starting
  // point of the next read.
  QString key = prefix + Blank(13);
  count = 0;
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, State().channels->positions, 1, result);
    if (result != 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key;
    // Overwrites the position in QemLspd(); whoever needs the earlier one has to use it before
    // counting.
    QEM_LSPD_Unpack();
    SetCount(++count);
  }
}

void CheckNotePositions(short& count) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  s.runningTotal = 0;
  s.totalText.clear();
  count = 0;
  const QString prefix = NotePrefix();
  QString key = prefix + Blank(13);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, c.positions, 1, result);
    if (result != 0 || !CallBlock().key.startsWith(prefix)) break;
    // The walk goes on from this local copy of the key, so it finds its way after a position has
    // been deleted or other records have been read in between.
    key = CallBlock().key;
    QEM_LSPD_Unpack();
    short status = 0;
    if (s.contract) {
      const DeliverySpecPositionRecord& p = QemLspd();
      // Positions of another contract on the same note are left as they are and are not counted.
      if (p.contractNumber != Fit(s.contractNumber, 6)) continue;
      VEK00204_TakeSpecPositionFields();
      s.packageCompany = p.packageCompany.trimmed().isEmpty() ? s.company : p.packageCompany;
      s.priceUnitText = p.unit;
      VEK00204_RereadLinkedPackage(Fit(s.packageCompany, 3) + p.packageNumber + p.packageSuffix, p.storeCode,
                                   status);
      if (status != 0) {
        // A package that can no longer be read loses its position, and the walk continues with the
        // next one. It is not counted.
        TakePositionOut(key);
        continue;
      }
      SetCount(++count);
      // The contract reread gives no quantity, so it is worked out here in the position's unit
      // before the refresh stores it.
      WUTTEHAT_PackageQuantity(s.store, s.priceUnitText, s.quantity);
      VEK00204_RefreshSpecPositionQuantities(status);
      // Ends the whole check: the note head keeps its old count, as the one reached here would be
      // incomplete.
      if (status != 0) return;
      continue;
    }
    VEK00106_TakeSpecPositionFields();
    // Both codes must exist, quality first and then execution. If either is missing the position
    // is taken out, since the execution record is needed for unit and price below.
    ReadQualityCode(status);
    if (status == 0) ReadExecutionCode(status);
    if (status != 0) {
      TakePositionOut(key);
      continue;
    }
    // Read again, now with lock, because the walk itself reads without one and the record is
    // rewritten below.
    BTRSUBIO_Read(key, c.positions, 1, 1, result);
    if (result != 0) return;
    QEM_LSPD_Unpack();
    const DeliverySpecPositionRecord& p = QemLspd();
    // An empty company field, or one made up of asterisks alone, means the company of the
    // specification.
    const QString company = p.packageCompany.trimmed();
    s.packageCompany = company.isEmpty() || company.count(QChar('*')) == company.size() ? s.company
                                                                                         : p.packageCompany;
    VEK00106_RereadLinkedPackage(Fit(s.packageCompany, 3) + p.packageNumber + p.packageSuffix, p.storeCode,
                                 status);
    if (status != 0) {
      TakePositionOut(key);
      continue;
    }
    // Follows the reread because length, sizes and codes come from the package. It may change the
    // price unit and works out the quantity again, so the values stored below belong together.
    VEK00106_ReadPackagePrice(s.store);
    FixLimitPercent();
    DeliverySpecPositionRecord& r = QemLspd();
    r.runningMetres = s.metres;
    r.volume = s.volume;
    r.pieces = s.pieces;
    r.length = s.length;
    r.quantity = s.quantity;
    r.unit = s.priceUnitText;
    r.code82 = s.firstUnitText;
    r.lengthSlot = s.packageLengthSlot;
    QEM_LSPD_Pack();
    BTRSUBIO_Write(key, c.positions, 2, 1, result);
    if (result != 0) return;
    QEM_LSPD_Unpack();
    SetCount(++count);
  }
  short status = 0;
  // Reached when the walk came to its end; the early returns above leave the stored count
  // untouched.
  if (s.contract)
    VEK00204_WriteNotePackageCount(count, status);
  else
    VEK00106_WriteNotePackageCount(count, status);
}

// ---------------------------------------------------------------------------------------
// Contract side

void VEK00204_TakeContractPositionFields() {
  // Keeps the values of the contract position where the later fills look for them. By the
  // assignments, positionToleranceCode receives the quantity unit's code and positionLimit the
  // percentage that FixLimitPercent uses.
  LinkState& s = State();
  const ContractPositionRecord& r = QemKtpd();
  s.positionFixedLength = r.fixedLength;
  s.positionPriceNumber = r.priceNumber;
  s.position436 = r.priceEntry;
  s.position487 = r.qualityRecordCode;
  s.positionToleranceCode = r.quantityUnitCode;
  s.positionPriceCode = r.priceUnitCode;
  s.positionQuantityUnit = r.quantityUnit;
  s.positionPriceUnit = r.priceUnit;
  s.positionLimit = r.percentage;
}

void VEK00204_FindCallOffPositions(short& count) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  count = 0;
  const QString prefix =
      Fit(s.company, 3) + "A" + Fit(s.contractNumber, 6) + Fit(s.contractPosition, 3) + Fit(s.callOffNumber, 3);
  QString key = prefix + Blank(3);
  const bool planed = s.store == "H";
  QString usedKey;
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, c.callOffPositions, 1, result);
    if (result != 0 || !CallBlock().key.startsWith(prefix)) break;
    key = CallBlock().key;
    QEM_ARPD_Unpack();
    const CallOffPositionRecord& r = QemArpd();
    // Store H is compared by actual sizes, the others by nominal sizes. The call-off sizes must
    // agree as text, while VEK00204_FindContractPosition compares them as numbers.
    const bool match = r.speciesCode == s.species && r.qualityCode == s.quality && r.executionCode == s.execution &&
                       r.moistureCode == s.moisture &&
                       (planed ? r.actualThickness == s.actualThickness && r.actualWidth == s.actualWidth
                               : r.nominalThickness == s.nominalThickness && r.nominalWidth == s.nominalWidth);
    if (!match) continue;
    // The length counts when the package has a fixed length; a package without one accepts any
    // call-off length.
    if (!s.length.trimmed().isEmpty() && Fit(r.fixedLength, 4) != Fit(s.length, 4)) continue;
    // The walk does not stop at a match, so the last one wins: with matches at 001 and 003 the
    // count is 2 and the state and usedKey point to 003.
    ++count;
    s.callOffPosition = r.callOffPosition;
    s.callOff339 = r.reference339;
    s.callOff345 = r.reference345;
    usedKey = key;
  }
  // The length classes of the call-off position that is used.
  if (count > 0) {
    QEMLARLF_ReadByKey(c.callOffLengths, usedKey, 0);
    QEMSARLA_LoadClasses();
  }
}

void VEK00204_FindContractPosition(short& count) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  count = 0;
  const QString prefix = Fit(s.company, 3) + "K" + Fit(s.contractNumber, 6);
  QString key = prefix + Blank(3);
  const bool planed = s.store == "H";
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, c.contractPositions, 1, result);
    if (result != 0 || !CallBlock().key.startsWith(prefix)) {
      // No further position of the contract: count 0 tells the caller that nothing fits, and the
      // length class and price code below are not set.
      count = 0;
      return;
    }
    key = CallBlock().key;
    QEM_KTPD_Unpack();
    const ContractPositionRecord& r = QemKtpd();
    // Numeric comparison lets sizes written differently match, such as 19 and 19.0.
    const bool match =
        r.speciesCode == s.species && r.qualityCode == s.quality && r.executionCode == s.execution &&
        r.moistureCode == s.moisture &&
        (planed ? Val(r.actualThickness) == Val(s.actualThickness) && Val(r.actualWidth) == Val(s.actualWidth)
                : Val(r.nominalThickness) == Val(s.nominalThickness) && Val(r.nominalWidth) == Val(s.nominalWidth));
    if (!match) continue;
    QEMLKTLF_ReadByKey(c.contractLengths, key, 0);
    QEMSKTLA_LoadClasses();
    VEK00204_TakeContractPositionFields();
    // Set before the call-offs are searched, because VEK00204_FindCallOffPositions builds its key
    // from it.
    s.contractPosition = r.positionNumber;
    if (!s.callOffs) {
      count = 1;
      s.callOffPosition = Blank(3);
      s.callOff339 = Blank(6);
      s.callOff345 = Blank(6);
      break;
    }
    VEK00204_FindCallOffPositions(count);
    // A contract position that fits but has no fitting call-off is passed over, and the search
    // continues with the next position.
    if (count > 0) break;
  }
  QString lengthClass;
  // Uses the length classes loaded for the position on which the loop stopped.
  QEMSKTLA_FindFixedLengthClass(s.length, lengthClass);
  s.lengthClassText = lengthClass;
  s.priceCodeText = s.positionPriceCode;
}

void VEK00204_MarkPackageLinked(const QString& store, const QString& sign, short& status) {
  const LinkState& s = State();
  const PackageStoreOps* ops = StoreOpsOf(store);
  status = 1;
  if (ops == nullptr) return;
  PackageRecord& p = ops->record();
  QString mode = p.writeMode;
  NormalisePackage(ops->store, mode);
  p.writeMode = mode;
  // One function for both directions: a removal blanks the three link fields, a link fills them.
  // The record goes through NormalisePackage either way, and the message appears after a removal
  // that was written.
  if (sign == "-") {
    p.specificationNumber = Blank(6);
    p.linkDate = Blank(8);
    p.deliveryNoteNumber = Blank(2);
  } else {
    p.specificationNumber = Fit(s.specNumber, 6);
    p.linkDate = Frame().dateDigits;
    p.deliveryNoteNumber = Fit(s.noteNumber, 2);
  }
  ops->pack();
  short result = 1;
  BTRSUBIO_Write(PackageKey(), StoreChannel(store), 2, 1, result);
  if (result != 0) return;
  ops->unpack();
  status = 0;
  if (sign == "-")
    AUTOMORE_ShowMessage(U("Angivet PAKET-nummer '") + s.packageNumber + "'-'" + s.suffix +
                             U("' är BORTTAGET från SPEC-numret!") + Frame().paragraphBreak +
                             U("Detta PAKET som REGISTRERATS är ÅTER-fört!"),
                         1);
}

void VEK00204_FillSpecPosition() {
  const LinkState& s = State();
  DeliverySpecPositionRecord& r = QemLspd();
  FillCommonPosition();
  // Depends on the contract head in memory: flag "N" means the contract is delivered without
  // call-offs and gives "K", anything else gives "A".
  r.contractKind = QemKthd().callOffFlag == "N" ? "K" : "A";
  r.contractNumber = Fit(s.contractNumber, 6);
  r.contractPosition = Fit(s.contractPosition, 3);
  r.calloffNumber = Fit(s.callOffNumber, 3);
  r.calloffPosition = Fit(s.callOffPosition, 3);
  r.unitNumber = s.positionPriceCode;
  r.unit = s.positionPriceUnit;
  r.length = s.positionFixedLength;
  r.code82 = s.positionQuantityUnit;
  r.lengthSlot = s.packageLengthSlot;
  r.priceNumber = s.positionPriceNumber;
  r.calloffValue100 = Fit(s.callOff339, 6);
  r.calloffValue106 = Fit(s.callOff345, 6);
}

void VEK00204_FillSpecIndex() {
  const LinkState& s = State();
  // The common index is built from the position first; the three assignments after it then replace
  // what it put into those fields, so they must stay below it.
  QEM_LSPI_BuildFromPosition(s.callOff339, s.callOff345);
  QemLspi().lengthSlot = Fit(s.packageLengthSlot, 2);
  QemLspi().priceNumber = Fit(s.positionPriceNumber, 1);
  QemLspi().length = Blank(4);
}

void VEK00204_TakeSpecPositionFields() { VEK00106_TakeSpecPositionFields(); }

void VEK00204_FillSpecSum() {
  const LinkState& s = State();
  DeliverySpecSumRecord& r = QemLssp();
  FillCommonSum();
  r.flag59 = "N";
  r.contractNumber = Fit(s.contractNumber, 6);
  r.contractPosition = Fit(s.contractPosition, 3);
  r.calloffNumber = Fit(s.callOffNumber, 3);
  r.calloffPosition = Fit(s.callOffPosition, 3);
  r.contractMark = "K";
  r.calloffValue108 = Fit(s.callOff339, 6);
  r.calloffValue114 = Fit(s.callOff345, 6);
}

void VEK00204_TakeMlPackageFields() { TakePackageFields(kStoreM); }
void VEK00204_TakeFlPackageFields() { TakePackageFields(kStoreF); }
void VEK00204_TakeHlPackageFields() { TakePackageFields(kStoreH); }

void VEK00204_UpdateSpecSum(short& status) { UpdateSum(VEK00204_FillSpecSum, status); }

void VEK00204_ApplyToContractHead(const QString& sign) {
  const LinkState& s = State();
  ContractHeadRecord& h = QemKthd();
  const int k = sign == "-" ? -1 : 1;
  // The volume is added to a whole number and rounded again: 120 with a package of 12.6 gives 133,
  // right-justified in five characters. A removal larger than the stored quantity leaves 0.
  double volume = Val(h.deliveredQuantity) + k * Val(s.volume);
  if (volume < 0) volume = 0;
  h.deliveredQuantity = QString::number(std::llround(volume)).rightJustified(5, QChar(' '));
  // A count never goes below 0: more removals than links leave it at 0.
  long long packages = std::llround(Val(h.deliveredPackageCount)) + k;
  if (packages < 0) packages = 0;
  h.deliveredPackageCount = QString::number(packages).rightJustified(4, QChar(' '));
}

void VEK00204_UpdateContractHeadTotals(short& status) {
  const LinkState& s = State();
  const QString key = Fit(s.company, 3) + "K" + Fit(s.contractNumber, 6);
  short result = 1;
  // Locked from this read to the write, so that packages posted at another workstation are not
  // lost. The fields are changed after the unpack, on the values just read.
  BTRSUBIO_Read(key, s.channels->contractHeads, 1, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_KTHD_Unpack();
  VEK00204_ApplyToContractHead(s.sign);
  QEM_KTHD_Pack();
  BTRSUBIO_Write(key, s.channels->contractHeads, 2, 1, result);
  status = result == 0 ? 0 : 1;
  if (status == 0) QEM_KTHD_Unpack();
}

void VEK00204_UpdateSpecLengthDistribution(short& status) {
  const LinkState& s = State();
  const DeliverySpecPositionRecord& p = QemLspd();
  // The contract and call-off parts come from the position in QemLspd() and the specification and
  // note from the state, so the position being posted must still be in memory.
  const QString key = Fit(s.company, 3) + "S" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3) +
                      Fit(p.calloffNumber, 3) + Fit(p.calloffPosition, 3) + Fit(s.specNumber, 6) +
                      Fit(s.noteNumber, 2);
  const PackageStoreOps* ops = CurrentStore();
  if (ops == nullptr) {
    status = 1;
    return;
  }
  QEMSLSLA_PostPackage(s.channels->specLengths, key, s.sign, ops->record(), s.quantityInQuantityUnit, status);
}

void VEK00204_UpdateContractPackage(short& status) {
  const LinkState& s = State();
  const DeliverySpecPositionRecord& p = QemLspd();
  // Contract and call-off again come from the position in memory, package number and suffix from
  // the state.
  const QString key = WUT_KAPS_Key(p.contractNumber, p.contractPosition, p.calloffNumber, p.calloffPosition,
                                   s.packageNumber, s.suffix);
  WUT_KAPS_StampPackage(s.channels->contractPackages, key, s.sign, s.specNumber, s.noteNumber, status);
}

void VEK00204_RefreshSpecPositionQuantities(short& status) {
  const LinkState& s = State();
  // Built before the read, while QemLspd() still holds the position the walk is at. Four quantity
  // fields are then replaced under lock; units, length and contract references stay as stored.
  const QString key = PositionKeyOf(QemLspd());
  short result = 1;
  BTRSUBIO_Read(key, s.channels->positions, 1, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_LSPD_Unpack();
  DeliverySpecPositionRecord& r = QemLspd();
  r.runningMetres = s.metres;
  r.volume = s.volume;
  r.pieces = s.pieces;
  r.quantity = s.quantity;
  QEM_LSPD_Pack();
  BTRSUBIO_Write(key, s.channels->positions, 2, 1, result);
  status = result == 0 ? 0 : 1;
  if (status == 0) QEM_LSPD_Unpack();
}

void VEK00204_RereadLinkedPackage(const QString& key, const QString& store, short& status) {
  Reread(key, store, status);
}

void VEK00204_WriteNotePackageCount(short count, short& status) { WriteCount(count, status); }

void VEK00204_UnlockPackage(short storeChannel) { Unlock(storeChannel); }

void VEK00204_FinishLink(short& status) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  short result = 1;
  BTRSUBIO_Read(NewPositionKey(), c.positions, 0, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_LSPD_Unpack();
  RereadNewPosition(status);
  if (status != 0) return;
  // The status handed back is that of the count; the contract update after it runs either way and
  // its result is dropped.
  WriteCountedCount(status);
  short ignored = 0;
  QEMKKTPD_UpdateContract(c.contractHeads, c.contractPositions, c.callOffPositions, c.contractPrices, ignored);
  s.sign = "+";
}

// Steps 5 to 9 of a link or removal: each failure was reported and is passed over.
void VEK00204_PostToContract() {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  short ignored = 0;
  // All these steps take the direction from the state's sign, and the first two the volume and the
  // quantity in the quantity unit from there. These must be set before the call.
  VEK00204_UpdateContractHeadTotals(ignored);
  QEMXKAPD_UpdateContractPosition(c.contractPositions, c.callOffPositions, s.sign, s.quantityInQuantityUnit,
                                  s.positionQuantityUnit, ignored);
  // A link without a length slot has nothing to distribute, but a removal is posted regardless of
  // the slot.
  if (s.sign == "-" || Val(s.packageLengthSlot) > 0) VEK00204_UpdateSpecLengthDistribution(ignored);
  VEK00204_UpdateContractPackage(ignored);
  QEMKKTPD_UpdateContract(c.contractHeads, c.contractPositions, c.callOffPositions, c.contractPrices, ignored);
}

void VEK00204_LinkPackage(short& status) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  s.sign = "+";
  // First step of the link; on failure nothing else has been written. The quantities, including
  // the one in the quantity unit, are not worked out in this function and must already be in the
  // state.
  VEK00204_MarkPackageLinked(s.store, "+", status);
  if (status != 0) return;
  WritePosition(VEK00204_FillSpecPosition, status);
  if (status != 0) return;
  VEK00204_TakeSpecPositionFields();

  const QString indexKey = QEM_LSPI_KeyOfPosition();
  short result = 1;
  BTRSUBIO_Read(indexKey, c.positionIndex, 0, 0, result);
  // An old index entry is replaced, because its call-off values and length slot may belong to an
  // earlier link.
  if (result == 0) BTRSUBIO_Delete(indexKey, c.positionIndex, 1, result);
  VEK00204_FillSpecIndex();
  QEM_LSPI_Pack();
  BTRSUBIO_Write(indexKey, c.positionIndex, 1, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  FixLimitPercent();
  // The price unit decides the decimals of the sums, so it is set before the update.
  s.priceUnitText = s.positionPriceUnit;
  VEK00204_UpdateSpecSum(status);
  if (status != 0) return;
  VEK00204_PostToContract();
  status = 0;
}

void VEK00204_UnlinkPackage(short& status) {
  LinkState& s = State();
  const LinkChannels& c = *s.channels;
  if (!AskRemoval()) {
    status = 3;
    return;
  }
  QString key;
  // Looked up before the package is rewritten. Without a position the package is still released,
  // but sums and contract are left alone, as there is nothing to tell what was posted.
  const bool found = FindPosition(key);
  VEK00204_MarkPackageLinked(s.store, "-", status);
  if (status != 0) return;
  if (found) {
    s.sign = "-";
    short result = 1;
    QEMBLSPI_DeleteIndex(c.positionIndex, result);
    BTRSUBIO_Delete(key, c.positions, 1, result);
    const DeliverySpecPositionRecord& p = QemLspd();
    // The state may still describe the last package entered. Units, contract position and call-off
    // position are taken from the removed position, because the postings below read them from the
    // state.
    s.priceUnitText = p.unit;
    s.positionQuantityUnit = p.code82;
    s.contractPosition = p.contractPosition;
    s.callOffPosition = p.calloffPosition;
    // Two units are in play: the quantity unit in code82 for the contract position, and the price
    // unit for the specification's sums.
    WUTTEHAT_PackageQuantity(s.store, p.code82, s.quantityInQuantityUnit);
    WUTTEHAT_PackageQuantity(s.store, p.unit, s.quantity);
    WUTTEHAT_PackageSecondQuantity(s.store, p.unit, s.secondQuantity);
    // VEK00204_ApplyToContractHead subtracts this volume from the delivered quantity of the
    // contract.
    s.volume = StoreOpsOf(s.store)->record().nominalVolume;
    // The distribution takes its length-class values from the position's classes: those of
    // the removed package's position, not of the last package entered.
    const QString contractKey = Fit(s.company, 3) + "K" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3);
    QEMLKTLF_ReadByKey(c.contractLengths, contractKey, 0);
    if (s.callOffs)
      QEMLARLF_ReadByKey(c.callOffLengths,
                         Fit(s.company, 3) + "A" + Fit(p.contractNumber, 6) + Fit(p.contractPosition, 3) +
                             Fit(p.calloffNumber, 3) + Fit(p.calloffPosition, 3),
                         0);
    short ignored = 0;
    VEK00204_UpdateSpecSum(ignored);
    VEK00204_PostToContract();
  }
  // Set back before the walk, so that the state is ready for the next link; TakePositionOut sets
  // its own sign when the walk needs one.
  s.sign = "+";
  short count = 0;
  CheckNotePositions(count);
  status = 0;
}

}  // namespace vek::VEK00106
