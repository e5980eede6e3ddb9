/*
 * Cuts an article line out of the shared record buffer into named text fields and puts it back,
 * both ways through one table of positions. After a read, unpacking fills the program's single
 * line object; callers change the fields there and pack before a write. The functions here
 * calculate and check no amounts.
 */
#include "records/QEM/QEM_FTAP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = InvoiceArticleLineRecord;

// An entry is start position (counted from 1), width and field. The entries join without a gap, so
// a start is the previous start plus the previous width: 205:14 is followed by 219:2 and that by
// 221:7. Widening one field would move all later ones and misread the records already on file. The
// last entry, 499:8, ends at 506, the record length.
const RecordLayout<R> kLayout(kInvoiceArticleLineLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::recordKind}, {5, 6, &R::invoiceNumber}, {11, 2, &R::noteNumber},
    {13, 3, &R::lineNumber}, {16, 3, &R::subLineNumber}, {19, 5, &R::articleGroup}, {24, 20, &R::articleCode},
    {44, 5, &R::articleIdentity}, {49, 30, &R::articleName}, {79, 50, &R::textLine1}, {129, 50, &R::textLine2},
    {179, 1, &R::articleType}, {180, 1, &R::storeCode}, {181, 1, &R::vatCode}, {182, 5, &R::vatPercent},
    {187, 1, &R::decimalCode}, {188, 9, &R::quantity}, {197, 2, &R::unitCode}, {199, 6, &R::perQuantity},
    {205, 14, &R::currencyPrice}, {219, 2, &R::currencyCode}, {221, 7, &R::exchangeRate},
    {228, 3, &R::currencyName}, {231, 14, &R::ownPrice}, {245, 5, &R::discountPercent},
    {250, 14, &R::netCurrency}, {264, 14, &R::netOwn}, {278, 14, &R::rateDifference},
    {292, 14, &R::vatCurrency}, {306, 14, &R::vatOwn}, {320, 14, &R::discountCurrency},
    {334, 14, &R::discountOwn}, {348, 1, &R::digit348}, {349, 1, &R::flag349}, {350, 1, &R::flag350},
    {351, 1, &R::flag351}, {352, 1, &R::carried352}, {353, 1, &R::carried353}, {354, 2, &R::carried354},
    {356, 8, &R::specField356}, {364, 1, &R::flag364}, {365, 2, &R::value281}, {367, 1, &R::kindMark},
    {368, 8, &R::specField368}, {376, 9, &R::specField376}, {385, 1, &R::value439}, {386, 1, &R::value440},
    {387, 1, &R::flag387}, {388, 1, &R::flag388}, {389, 1, &R::flag389}, {390, 4, &R::productNumberV},
    {394, 5, &R::itemReference}, {399, 1, &R::itemReferenceExtra}, {400, 3, &R::carried400},
    {403, 1, &R::specField403}, {404, 8, &R::specField404}, {412, 3, &R::specField412},
    {415, 9, &R::specField415}, {424, 1, &R::flag424}, {425, 8, &R::specField425},
    {433, 1, &R::fromSpecification}, {434, 8, &R::fromSpecificationDate}, {442, 9, &R::specQuantity},
    {451, 4, &R::field451}, {455, 14, &R::carried455}, {469, 1, &R::flag469}, {470, 1, &R::flag470},
    {471, 5, &R::specField471}, {476, 1, &R::value395}, {477, 1, &R::calculatedAmount},
    {478, 1, &R::priceSource}, {479, 5, &R::booking1}, {484, 5, &R::booking2}, {489, 3, &R::booking3},
    {492, 1, &R::goodsFlag}, {493, 1, &R::lineKind}, {494, 1, &R::carried494}, {495, 4, &R::userSignature},
    {499, 8, &R::changeDate}
});

}  // namespace

InvoiceArticleLineRecord& QemFtap() { return ProgramRecord<InvoiceArticleLineRecord>(); }

void QEM_FTAP_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-FTAP.BTR", channel, status); }

void QEM_FTAP_Unpack() {
  // There is no channel argument, so the call block must still name the channel the line was read
  // on.
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemFtap());
}

// Takes the fields as they are now: whatever the line object still holds from an earlier line goes
// out too, unless it was cleared or overwritten first.
void QEM_FTAP_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemFtap())); }

void QEM_FTAP_Clear() { kLayout.Clear(QemFtap()); }

}  // namespace vek
