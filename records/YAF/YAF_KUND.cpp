/*
 * Translates customer records between the frame's record buffer and named fields. After a read,
 * YAF_KUND_Unpack fills the record behind YafKund(), which other code changes in place.
 * YAF_KUND_Pack must then put the fields back before a write, because changes to the fields do not
 * reach the buffer by themselves.
 */
#include "records/YAF/YAF_KUND.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CustomerRecord;

// Names that end in a number carry their 1-based start: yesNo348 sits at 348, code311 at 311.
// Related values can lie far apart: the e-mail address is split over 229, 259 and 423, and the
// e-invoice codes over 409, 410, 416 and 461. The associated customer's key at 428 takes 2 + 3 +
// 15 = 20 characters and has no company code, unlike the record's own 23-character key.
const RecordLayout<R> kLayout(kCustomerRecordLength, {
    {1, 3, &R::companyCode}, {4, 2, &R::countryCode}, {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity}, {24, 30, &R::name}, {54, 25, &R::address1}, {79, 25, &R::address2},
    {104, 25, &R::streetAddress}, {129, 25, &R::postalTown}, {154, 20, &R::countryName},
    {174, 2, &R::vatPrefix}, {176, 6, &R::orgNumber1}, {182, 4, &R::orgNumber2}, {186, 2, &R::vatSuffix},
    {188, 1, &R::ownNamePrinting}, {189, 20, &R::telephone}, {209, 20, &R::telephone2},
    {229, 30, &R::emailLocal}, {259, 20, &R::emailDomain}, {279, 3, &R::logoCode}, {282, 7, &R::carried282},
    {289, 2, &R::currencyCountry}, {291, 1, &R::taxCode}, {292, 1, &R::carried292}, {293, 1, &R::yesNo293},
    {294, 1, &R::yesNo294}, {295, 1, &R::yesNo295}, {296, 1, &R::digit296}, {297, 1, &R::priceClass},
    {298, 1, &R::digit298}, {299, 1, &R::carried299}, {300, 1, &R::carried300}, {301, 1, &R::yesNo301},
    {302, 4, &R::sellerContact}, {306, 2, &R::specCountryCode}, {308, 1, &R::languageCode},
    {309, 2, &R::code309}, {311, 3, &R::code311}, {314, 1, &R::status}, {315, 1, &R::deliveryAddresses},
    {316, 8, &R::blockDate}, {324, 1, &R::issCode}, {325, 5, &R::discount}, {330, 4, &R::carried330},
    {334, 1, &R::carried334}, {335, 13, &R::carried335}, {348, 1, &R::yesNo348}, {349, 1, &R::yesNo349},
    {350, 3, &R::carried350}, {353, 3, &R::carried353}, {356, 3, &R::carried356}, {359, 2, &R::priceListCode},
    {361, 1, &R::shippingCodesSwitch}, {362, 1, &R::yesNo362}, {363, 30, &R::contactName},
    {393, 1, &R::carried393}, {394, 2, &R::paymentTermsCode}, {396, 3, &R::carried396},
    {399, 8, &R::carried399}, {407, 1, &R::yesNo407}, {408, 1, &R::packingExport}, {409, 1, &R::eInvoice},
    {410, 1, &R::eInvoiceFileType}, {411, 5, &R::carried411}, {416, 1, &R::eInvoiceCode},
    {417, 1, &R::istCode}, {418, 1, &R::yesNo418}, {419, 3, &R::carried419}, {422, 1, &R::priceSwitch},
    {423, 3, &R::emailTopDomain}, {426, 1, &R::yesNo426}, {427, 1, &R::associatedPresent},
    {428, 2, &R::associatedCountry}, {430, 3, &R::associatedGroup}, {433, 15, &R::associatedIdentity},
    {448, 9, &R::carried448}, {457, 1, &R::specByLength}, {458, 1, &R::workNameRequired},
    {459, 1, &R::productNumberForm}, {460, 1, &R::yesNo460}, {461, 1, &R::eInvoiceIdKind},
    {462, 1, &R::yesNo462}, {463, 8, &R::carried463}, {471, 8, &R::carried471}, {479, 8, &R::carried479},
    {487, 8, &R::carried487}, {495, 4, &R::userSignature}, {499, 8, &R::changeDate}
});

}  // namespace

// Number storing and e-invoice defaults work on this same record, so reading another customer
// changes what they act on.
CustomerRecord& YafKund() { return ProgramRecord<CustomerRecord>(); }

void YAF_KUND_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\YAF\\YAF-KUND.BTR", channel, status); }

void YAF_KUND_Unpack() {
  // Comes from the call block's channel, so no read on another channel may come between the
  // customer's read and this call.
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), YafKund());
}

// Replaces only the record's own length at the start of the buffer.
void YAF_KUND_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(YafKund())); }

}  // namespace vek
