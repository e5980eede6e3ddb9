/*
 * Reads wood prices into one program-held record that is either filled from the record buffer or
 * blanked. Prices stay as text, so callers convert them and must expect blanks.
 */
#include "records/WUT/WUT_PRIS.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = WoodPriceRecord;

// The key ends with the width at 21 + 5 - 1 = 25. The price of class n, 0 to 5, starts at 34 + 8n,
// so class 3 is at 58.
const RecordLayout<R> kLayout(kWoodPriceRecordLength, {
    {1, 3, &R::companyCode},    {4, 2, &R::code4},           {6, 1, &R::code6},
    {7, 1, &R::code7},          {8, 1, &R::code8},           {9, 5, &R::code9},
    {14, 2, &R::code14},        {16, 5, &R::thickness},      {21, 5, &R::width},
    {26, 8, &R::carried26},     {34, 8, &R::basePrice},      {42, 8, &R::classPrice1},
    {50, 8, &R::classPrice2},   {58, 8, &R::classPrice3},    {66, 8, &R::classPrice4},
    {74, 8, &R::classPrice5},   {82, 5, &R::carried82},      {87, 5, &R::carried87},
    {92, 5, &R::carried92},     {97, 5, &R::carried97},      {102, 5, &R::carried102},
    {107, 5, &R::carried107},   {112, 5, &R::carried112},    {117, 8, &R::carried117},
    {125, 7, &R::carried125},   {132, 4, &R::userSignature}, {136, 8, &R::changeDate},
});

}  // namespace

WoodPriceRecord& WutPris() { return ProgramRecord<WoodPriceRecord>(); }

void WUT_PRIS_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-PRIS.BTR", channel, status);
}

void WUT_PRIS_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutPris());
}

// Blanking after a failed lookup keeps the previous product's prices from being taken for this
// one's.
void WUT_PRIS_Clear() { kLayout.Clear(WutPris()); }

}  // namespace vek
