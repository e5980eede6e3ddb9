/*
 * Finds an article group by company and group code and spreads its 252 characters over the fields
 * of one shared record. The lookup builds the key, reads on a channel the caller has opened, and
 * unpacks only after status 0. Data flow one way here, from the file to the fields, so there is no
 * packing step.
 */
#include "records/DUQ/DUQ_GRPP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ArticleGroupRecord;

// The 1-based positions run without gaps to 245 + 8 - 1 = 252, and the first two entries form the
// 8-character key.
const RecordLayout<R> kLayout(kArticleGroupRecordLength, {
    {1, 3, &R::companyCode}, {4, 5, &R::articleGroup}, {9, 15, &R::name}, {24, 5, &R::carried024},
    {29, 5, &R::carried029}, {34, 5, &R::carried034}, {39, 5, &R::carried039}, {44, 5, &R::carried044},
    {49, 5, &R::carried049}, {54, 5, &R::carried054}, {59, 5, &R::carried059}, {64, 5, &R::carried064},
    {69, 5, &R::carried069}, {74, 5, &R::carried074}, {79, 5, &R::carried079}, {84, 5, &R::carried084},
    {89, 5, &R::carried089}, {94, 5, &R::carried094}, {99, 1, &R::carried099}, {100, 1, &R::carried100},
    {101, 10, &R::carried101}, {111, 2, &R::carried111}, {113, 6, &R::carried113}, {119, 1, &R::carried119},
    {120, 2, &R::carried120}, {122, 1, &R::carried122}, {123, 1, &R::carried123}, {124, 2, &R::carried124},
    {126, 3, &R::carried126}, {129, 15, &R::carried129}, {144, 5, &R::carried144}, {149, 2, &R::carried149},
    {151, 1, &R::carried151}, {152, 1, &R::carried152}, {153, 1, &R::carried153}, {154, 1, &R::carried154},
    {155, 1, &R::carried155}, {156, 5, &R::carried156}, {161, 5, &R::carried161}, {166, 5, &R::carried166},
    {171, 5, &R::carried171}, {176, 5, &R::carried176}, {181, 5, &R::carried181}, {186, 5, &R::carried186},
    {191, 5, &R::carried191}, {196, 1, &R::carried196}, {197, 44, &R::carried197},
    {241, 4, &R::userSignature}, {245, 8, &R::changeDate}
});

}  // namespace

ArticleGroupRecord& DuqGrpp() { return ProgramRecord<ArticleGroupRecord>(); }

void DUQ_GRPP_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\DUQ\\DUQ-GRPP.BTR", channel, status); }

void DUQ_GRPP_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), DuqGrpp());
}

void DUQ_GRPP_ReadGroup(const QString& articleGroup, short channel, short& status) {
  // The group is cut before it is padded, so the key keeps its 3 + 5 characters. With a group
  // length of 3, the group ABCDE is looked up as ABC and two blanks.
  const QString key = Fit(LinkArea().companyCode, 3) + Fit(articleGroup.left(Company().articleGroupLength), 5);
  // The 1 before the status turns on the message that DUQLKNPP_LoadButtons suppresses with a 0
  // there.
  BTRSUBIO_Read(key, channel, 0, 1, status);
  // After a failed read the name may belong to another group, so the caller has to test the status
  // before showing it.
  if (status == 0) DUQ_GRPP_Unpack();
}

}  // namespace vek
