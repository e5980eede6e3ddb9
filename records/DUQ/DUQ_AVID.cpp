/*
 * Moves the 337-character identity record between the shared record buffer and the program's one
 * ArticleIdentityRecord. It holds the same kinds of stock quantities and counters as the article
 * record, but at other positions, so each record has to go through its own layout.
 */
#include "records/DUQ/DUQ_AVID.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ArticleIdentityRecord;

// Entries are 1-based position, length and field, without gaps up to 330 + 8 - 1 = 337. The stock
// quantity, for example, is at 181 here and at 317 in the article.
const RecordLayout<R> kLayout(kArticleIdentityRecordLength, {
    {1, 3, &R::companyCode}, {4, 5, &R::articleGroup}, {9, 20, &R::articleCode}, {29, 5, &R::identity},
    {34, 30, &R::name}, {64, 30, &R::text2}, {94, 7, &R::carried094}, {101, 3, &R::carried101},
    {104, 1, &R::carried104}, {105, 8, &R::carried105}, {113, 5, &R::value183}, {118, 5, &R::value188},
    {123, 3, &R::value193}, {126, 5, &R::weightKg}, {131, 3, &R::weightGrams}, {134, 4, &R::volumeFactor1},
    {138, 4, &R::volumeFactor2}, {142, 5, &R::carried142}, {147, 6, &R::carried147},
    {153, 10, &R::carried153}, {163, 8, &R::carried163}, {171, 10, &R::carried171},
    {181, 10, &R::stockQuantity}, {191, 2, &R::carried191}, {193, 10, &R::quantity2},
    {203, 10, &R::quantity3}, {213, 10, &R::quantity4}, {223, 10, &R::quantity5}, {233, 1, &R::carried233},
    {234, 15, &R::carried234}, {249, 5, &R::carried249}, {254, 8, &R::carried254}, {262, 6, &R::carried262},
    {268, 6, &R::carried268}, {274, 16, &R::carried274}, {290, 4, &R::counter2}, {294, 4, &R::counter3},
    {298, 4, &R::counter4}, {302, 4, &R::counter5}, {306, 4, &R::counter0}, {310, 7, &R::carried310},
    {317, 5, &R::carried317}, {322, 1, &R::carried322}, {323, 3, &R::carried323}, {326, 4, &R::userSignature},
    {330, 8, &R::changeDate}
});

}  // namespace

ArticleIdentityRecord& DuqAvid() { return ProgramRecord<ArticleIdentityRecord>(); }

void DUQ_AVID_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\DUQ\\DUQ-AVID.BTR", channel, status); }

// This replaces the identity held before, while the article in DuqAtkl is a separate object and
// keeps its fields.
void DUQ_AVID_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), DuqAvid());
}

// If the buffer held a 506-character article before, positions 338 to 506 still carry its text
// after this.
void DUQ_AVID_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(DuqAvid())); }

void DUQ_AVID_Clear() { kLayout.Clear(DuqAvid()); }

}  // namespace vek
