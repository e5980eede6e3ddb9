/*
 * Unpacks a company's button record from the shared record buffer into three sets of group, code
 * and prefix, or blanks them all.
 */
#include "records/DUQ/DUQ_KNPP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ArticleButtonRecord;

// The three sets take 5 + 20 + 1 = 26 characters each and start at 4, 30 and 56.
const RecordLayout<R> kLayout(kArticleButtonRecordLength, {
    {1, 3, &R::companyCode}, {4, 5, &R::feeGroup}, {9, 20, &R::feeCode}, {29, 1, &R::feePrefix},
    {30, 5, &R::extraGroup}, {35, 20, &R::extraCode}, {55, 1, &R::extraPrefix}, {56, 5, &R::freightGroup},
    {61, 20, &R::freightCode}, {81, 1, &R::freightPrefix}, {82, 6, &R::carried082}, {88, 4, &R::userSignature},
    {92, 8, &R::changeDate}
});

}  // namespace

ArticleButtonRecord& DuqKnpp() { return ProgramRecord<ArticleButtonRecord>(); }

void DUQ_KNPP_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\DUQ\\DUQ-KNPP.BTR", channel, status); }

void DUQ_KNPP_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), DuqKnpp());
}

// DUQLKNPP_LoadButtons relies on this to blank changeDate as well, which marks a company without
// buttons.
void DUQ_KNPP_Clear() { kLayout.Clear(DuqKnpp()); }

}  // namespace vek
