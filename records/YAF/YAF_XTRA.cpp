/*
 * Moves a customer's dispatch and invoicing settings between the shared record buffer and the
 * program's one CustomerExtraRecord. After a read, Unpack cuts the buffer into fields; before a
 * write, Pack joins them again by the same column table. Both work on shared state, so another
 * file's read between Unpack and Pack replaces the buffer but not these fields.
 */
#include "records/YAF/YAF_XTRA.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CustomerExtraRecord;

// The columns run without a gap from 1 to 337 (330 + 8 - 1). The GLN is spread over four entries,
// 2 + 5 + 5 + 1 = 13 characters at 241 to 253, so a changed width there shifts the number and
// everything after it.
const RecordLayout<R> kLayout(kCustomerExtraRecordLength, {
    {1, 3, &R::companyCode}, {4, 2, &R::countryCode}, {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity}, {24, 5, &R::carried024}, {29, 5, &R::carried029}, {34, 5, &R::carried034},
    {39, 8, &R::carried039}, {47, 1, &R::yesNo047}, {48, 1, &R::yesNo048}, {49, 6, &R::carried049},
    {55, 1, &R::digit055}, {56, 1, &R::yesNo056}, {57, 1, &R::code057}, {58, 6, &R::carried058},
    {64, 50, &R::specText1}, {114, 50, &R::specText2}, {164, 50, &R::specText3}, {214, 1, &R::carried214},
    {215, 1, &R::carried215}, {216, 1, &R::carried216}, {217, 1, &R::carried217}, {218, 6, &R::number218},
    {224, 3, &R::sharePercent}, {227, 5, &R::carried227}, {232, 1, &R::yesNo232}, {233, 1, &R::yesNo233},
    {234, 1, &R::yesNo234}, {235, 1, &R::certificationCode}, {236, 1, &R::certificationFlag},
    {237, 1, &R::yesNo237}, {238, 1, &R::digit238}, {239, 1, &R::yesNo239}, {240, 1, &R::digit240},
    {241, 2, &R::gln1}, {243, 5, &R::gln2}, {248, 5, &R::gln3}, {253, 1, &R::glnCheck},
    {254, 4, &R::freightPrice1}, {258, 4, &R::freightPrice2}, {262, 4, &R::freightPrice3},
    {266, 8, &R::carried266}, {274, 8, &R::carried274}, {282, 8, &R::carried282}, {290, 8, &R::carried290},
    {298, 8, &R::carried298}, {306, 2, &R::carried306}, {308, 1, &R::quantityUnit}, {309, 1, &R::priceUnit},
    {310, 1, &R::digit310}, {311, 1, &R::digit311}, {312, 1, &R::logoCode}, {313, 10, &R::carried313},
    {323, 3, &R::carried323}, {326, 4, &R::userSignature}, {330, 8, &R::changeDate}
});

}  // namespace

CustomerExtraRecord& YafXtra() { return ProgramRecord<CustomerExtraRecord>(); }

void YAF_XTRA_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\YAF\\YAF-XTRA.BTR", channel, status); }

void YAF_XTRA_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), YafXtra());
}

// Writes the carried fields too, so they must hold the values of the last Unpack or they are lost
// from the stored record.
void YAF_XTRA_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(YafXtra())); }

// The key fields go blank as well, and a J/N field becomes neither J nor N; key and defaults have
// to be filled in before a Pack.
void YAF_XTRA_Clear() { kLayout.Clear(YafXtra()); }

}  // namespace vek
