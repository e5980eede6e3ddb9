/*
 * Cuts the multilingual text record out of the shared record buffer into MofText() and picks the
 * text of one language from it.
 */
#include "records/MOF/MOF_TEXT.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = MultilingualTextRecord;

// The language texts lie side by side, so the text of code n starts at 4 + 24 * n: code 9 at 220.
const RecordLayout<R> kLayout(kMultilingualTextRecordLength, {
    {1, 2, &R::textGroup}, {3, 1, &R::textNumber}, {4, 24, &R::text0},   {28, 24, &R::text1},
    {52, 24, &R::text2},   {76, 24, &R::text3},    {100, 24, &R::text4}, {124, 24, &R::text5},
    {148, 24, &R::text6},  {172, 24, &R::text7},   {196, 24, &R::text8}, {220, 24, &R::text9},
    {244, 1, &R::carried244}, {245, 8, &R::carried245},
});

// Indexed by language code, so the order of the entries must stay 0 to 9.
constexpr QString R::*kTexts[10] = {&R::text0, &R::text1, &R::text2, &R::text3, &R::text4,
                                    &R::text5, &R::text6, &R::text7, &R::text8, &R::text9};

}  // namespace

MultilingualTextRecord& MofText() { return ProgramRecord<MultilingualTextRecord>(); }

void MOF_TEXT_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\MOF\\MOF-TEXT.BTR", channel, status);
}

void MOF_TEXT_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), MofText());
}

QString MOF_TEXT_LanguageText(const MultilingualTextRecord& record, int languageCode) {
  // Keeps the index inside the table; the blanks returned look the same as a text registered
  // blank.
  if (languageCode < 0 || languageCode > 9) return QString(24, QChar(' '));
  return record.*kTexts[languageCode];
}

}  // namespace vek
