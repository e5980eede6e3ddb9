/*
 * Spreads the 506-character price record of an article from the shared record buffer over the
 * fields of one program-wide record. It begins with company, group and code at the same positions
 * as the article record. Nothing here packs the fields back, so changes made to them in memory
 * stay there.
 */
#include "records/DUQ/DUQ_PRIS.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ArticlePriceRecord;

// The 1-based positions run without gaps to 499 + 8 - 1 = 506. From 29 to 223 a pattern of 8, 10,
// 14 and 7 characters repeats five times, 39 apart: 29, 68, 107, 146 and 185.
const RecordLayout<R> kLayout(kArticlePriceRecordLength, {
    {1, 3, &R::companyCode}, {4, 5, &R::articleGroup}, {9, 20, &R::articleCode}, {29, 8, &R::carried029},
    {37, 10, &R::carried037}, {47, 14, &R::carried047}, {61, 7, &R::carried061}, {68, 8, &R::carried068},
    {76, 10, &R::carried076}, {86, 14, &R::carried086}, {100, 7, &R::carried100}, {107, 8, &R::carried107},
    {115, 10, &R::carried115}, {125, 14, &R::carried125}, {139, 7, &R::carried139}, {146, 8, &R::carried146},
    {154, 10, &R::carried154}, {164, 14, &R::carried164}, {178, 7, &R::carried178}, {185, 8, &R::carried185},
    {193, 10, &R::carried193}, {203, 14, &R::carried203}, {217, 7, &R::carried217}, {224, 13, &R::carried224},
    {237, 14, &R::carried237}, {251, 7, &R::carried251}, {258, 14, &R::carried258}, {272, 6, &R::carried272},
    {278, 14, &R::carried278}, {292, 16, &R::carried292}, {308, 6, &R::carried308}, {314, 13, &R::carried314},
    {327, 1, &R::carried327}, {328, 6, &R::perQuantityF}, {334, 13, &R::carried334}, {347, 13, &R::carried347},
    {360, 13, &R::carried360}, {373, 13, &R::carried373}, {386, 13, &R::carried386}, {399, 13, &R::carried399},
    {412, 13, &R::carried412}, {425, 8, &R::carried425}, {433, 8, &R::carried433}, {441, 8, &R::carried441},
    {449, 8, &R::carried449}, {457, 8, &R::carried457}, {465, 5, &R::carried465}, {470, 1, &R::carried470},
    {471, 1, &R::carried471}, {472, 5, &R::carried472}, {477, 1, &R::calculatedAmount},
    {478, 6, &R::perQuantityI}, {484, 11, &R::carried484}, {495, 4, &R::userSignature},
    {499, 8, &R::changeDate}
});

}  // namespace

// DUQKIFPA_PricePerQuantity rewrites perQuantityF and perQuantityI in this same object, so later
// readers see the formatted texts until the next unpack or clear.
ArticlePriceRecord& DuqPris() { return ProgramRecord<ArticlePriceRecord>(); }

void DUQ_PRIS_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\DUQ\\DUQ-PRIS.BTR", channel, status); }

void DUQ_PRIS_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), DuqPris());
}

// A cleared record leaves both price-per quantities blank, and DUQKIFPA_PricePerQuantity then
// fills them from the article's own.
void DUQ_PRIS_Clear() { kLayout.Clear(DuqPris()); }

}  // namespace vek
