/*
 * Reads a customer together with the extra record, and on request the associated customer whose
 * language and address are then used instead. YafKund() holds one customer at a time, so the keys
 * are saved in YafLkixp() and the first customer can be read again later. The calls build on each
 * other: customer and extra, then associated customer, then reread.
 */
#include "records/YAF/YAFLKIXP.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/YAF/YAFEXTRA.h"
#include "records/YAF/YAFTKUND.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {
namespace {

// Cut to the company's length, but never beyond the key field: a company record may give
// longer lengths than the key holds, and a longer part would shift every key part after it.
QString KeyPart(const QString& part, int companyLength, int fieldWidth) {
  // With a company length of 5 and a field width of 3, "ab12" gives "AB1"; with a company length
  // of 2 it gives "AB", padded to 3.
  return Fit(UpperCase(part.left(qMin(companyLength, fieldWidth))), fieldWidth);
}

}  // namespace

CustomerLookupFields& YafLkixp() { return ProgramRecord<CustomerLookupFields>(); }

void YAFLKIXP_ReadCustomerAndExtra(short customerChannel, short extraChannel, QString& country, QString& group,
                                   QString& identity, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(customerChannel, "YAF-KUND.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(extraChannel, "YAF-XTRA.BTR")) return;
  // Changes the caller's own variables, which hold the padded key parts afterwards even when the
  // read fails.
  YAFLKIXP_NormaliseCustomerKey(country, group, identity);
  // Always 3 + 2 + 3 + 15 = 23 characters, as each part has its full width.
  CallBlock().key = Fit(LinkArea().companyCode, 3) + country + group + identity;
  YAFTKUND_RefreshCustomer(customerChannel, status);
  if (status != 0) return;
  CustomerLookupFields& l = YafLkixp();
  l.languageCode = YafKund().languageCode;
  YAFLKIXP_CopyNameAndAddress();
  l.savedCustomerKey = CallBlock().key;
  // Takes its key from the call block too, so the customer's key must still stand there.
  YAFEXTRA_ReadExtra(extraChannel, status);
}

void YAFLKIXP_NormaliseCustomerKey(QString& country, QString& group, QString& identity) {
  const CompanySettings& company = Company();
  country = company.countryCodeSwitch == "N" ? QString("  ") : Fit(country, 2);
  // A part the company does not use becomes blanks, not an empty text, so the identity keeps its
  // place in the key.
  group = company.customerGroupLength == 0 ? QString("   ") : KeyPart(group, company.customerGroupLength, 3);
  identity = KeyPart(identity, company.customerIdentityLength, 15);
}

void YAFLKIXP_ReadAssociatedCustomer(short customerChannel, short& status) {
  if (!BTRWRARD_CheckChannelFile(customerChannel, "YAF-KUND.BTR")) {
    status = 1;
    return;
  }
  CustomerLookupFields& l = YafLkixp();
  // Saved before the next read moves the channel on to another key; YAFLKIXP_RereadCustomer needs
  // it to come back.
  l.savedCustomerKey = Channels()[customerChannel].lastUsedKey;
  const CustomerRecord& r = YafKund();
  const QString associated = r.associatedCountry + r.associatedGroup + r.associatedIdentity;
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + associated, customerChannel, 0, 0, status);
  if (status != 0) {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(QString::fromUtf8("Tillhörande KUND-identitet '") + QString(associated).remove(QChar(' ')) +
                             " finns EJ registrerad!" + f.paragraphBreak + "Skall REGISTRERAS via YAF-V02 programmet!",
                         2);
    return;
  }
  // From here YafKund() holds the associated customer in place of the first one.
  YAF_KUND_Unpack();
  YAFTKUND_NormaliseCustomer();
  l.languageCode = YafKund().languageCode;
  YAFLKIXP_CopyNameAndAddress();
  l.associatedCustomerKey = CallBlock().key;
}

// Restores the first customer's record only. Language and document address are not copied again,
// so those of the associated customer stay in force.
void YAFLKIXP_RereadCustomer(short customerChannel, short& status) {
  if (!BTRWRARD_CheckChannelFile(customerChannel, "YAF-KUND.BTR")) {
    status = 1;
    return;
  }
  BTRSUBIO_Read(YafLkixp().savedCustomerKey, customerChannel, 0, 1, status);
  if (status == 0) YAF_KUND_Unpack();
}

void YAFLKIXP_CopyNameAndAddress() {
  const CustomerRecord& r = YafKund();
  YafLkixp().documentAddress = {r.name, r.address1, r.address2, r.streetAddress, r.postalTown, r.countryName};
}

}  // namespace vek
