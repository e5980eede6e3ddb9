/*
 * Moves the delivery-specification head between the fixed-width record buffer and named text
 * fields. One layout table drives unpack, pack and clear, and they all work on the single record
 * that ProgramRecord keeps for this type, so callers share its contents through a reference. A
 * change runs from open through a read, unpack, field edits and pack to a write; the read and the
 * write themselves are not done here.
 */
#include "records/QEM/QEM_LSHD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = DeliverySpecHeadRecord;

// Each entry gives start column (from 1), width and field. The entries leave no gap:
// customerIdentity at 25 with width 15 is followed by registrationDate at 40, and changeDate ends
// at 755 + 8 - 1 = 762, the record length. The carried fields are listed so that their characters
// survive an unpack and pack.
const RecordLayout<R> kLayout(kDeliverySpecHeadLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::recordKind}, {5, 6, &R::specNumber}, {11, 6, &R::contractNumber},
    {17, 3, &R::callOffNumber}, {20, 2, &R::customerCountry}, {22, 3, &R::customerGroup},
    {25, 15, &R::customerIdentity}, {40, 8, &R::registrationDate}, {48, 8, &R::deliveryDate},
    {56, 2, &R::deliveryWeek}, {58, 1, &R::certificationActive}, {59, 30, &R::customerName},
    {89, 30, &R::deliveryName}, {119, 25, &R::deliveryLine1}, {144, 25, &R::deliveryLine2},
    {169, 25, &R::deliveryLine3}, {194, 25, &R::deliveryLine4}, {219, 20, &R::deliveryCountry},
    {239, 1, &R::goodsRequirementCode}, {240, 41, &R::goodsRequirementText}, {281, 1, &R::deliveryTermsCode},
    {282, 20, &R::deliveryTermsText}, {302, 1, &R::deliveryModeCode}, {303, 20, &R::deliveryModeText},
    {323, 50, &R::documentText1}, {373, 50, &R::documentText2}, {423, 3, &R::pageCount},
    {426, 1, &R::carried426}, {427, 1, &R::printed}, {428, 8, &R::printDate}, {436, 1, &R::severalNotes},
    {437, 8, &R::carried437}, {445, 1, &R::invoiced}, {446, 1, &R::truckLoaded}, {447, 6, &R::invoiceNumber},
    {453, 8, &R::invoiceDate}, {461, 2, &R::deliveryCountryCode}, {463, 12, &R::reference12},
    {475, 10, &R::reference10}, {485, 15, &R::reference15}, {500, 25, &R::deliveryIdentity},
    {525, 2, &R::carried525}, {527, 1, &R::taxCode}, {528, 5, &R::taxRate}, {533, 2, &R::currencyCountry},
    {535, 7, &R::exchangeRate}, {542, 3, &R::currencyCode}, {545, 14, &R::carried545},
    {559, 14, &R::carried559}, {573, 14, &R::carried573}, {587, 14, &R::carried587},
    {601, 14, &R::carried601}, {615, 14, &R::carried615}, {629, 14, &R::carried629}, {643, 6, &R::carried643},
    {649, 6, &R::carried649}, {655, 14, &R::carried655}, {669, 14, &R::carried669}, {683, 3, &R::carried683},
    {686, 1, &R::carried686}, {687, 1, &R::posted}, {688, 8, &R::postingDate}, {696, 1, &R::invoiceState2},
    {697, 8, &R::invoiceState2Date}, {705, 1, &R::flag705}, {706, 1, &R::packingExport},
    {707, 1, &R::incotermsCode}, {708, 3, &R::incotermsTerm}, {711, 2, &R::loadingPortCountry},
    {713, 3, &R::loadingPortLocation}, {716, 2, &R::destinationPortCountry},
    {718, 3, &R::destinationPortLocation}, {721, 8, &R::loadingDate}, {729, 8, &R::arrivalDate},
    {737, 1, &R::contractDelivery}, {738, 1, &R::productionOrderDelivery},
    {739, 6, &R::productionOrderNumber}, {745, 1, &R::flag745}, {746, 2, &R::value746},
    {748, 1, &R::logoCode}, {749, 1, &R::customerDelivery}, {750, 1, &R::certification},
    {751, 4, &R::userSignature}, {755, 8, &R::changeDate}
});

}  // namespace

DeliverySpecHeadRecord& QemLshd() { return ProgramRecord<DeliverySpecHeadRecord>(); }

void QEM_LSHD_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-LSHD.BTR", channel, status); }

void QEM_LSHD_Unpack() {
  // Call this while the call block still names the channel of the read, because the key is kept
  // for that channel and a later update depends on it.
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemLshd());
}

// Fields edited after this call do not reach the buffer until it is packed again.
void QEM_LSHD_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLshd())); }

void QEM_LSHD_Clear() { kLayout.Clear(QemLshd()); }

}  // namespace vek
