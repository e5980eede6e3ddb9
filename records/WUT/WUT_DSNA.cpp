/*
 * Cuts a stored dimension into named fields by one table, which also drives the clearing. The
 * program holds a single such record, so an unpack or clear replaces what every holder of the
 * reference sees.
 */
#include "records/WUT/WUT_DSNA.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = DimensionRecord;

// A row is the 1-based start, the length and the field. The rows join without a gap, 12 + 5 = 17
// being the next start, and the last ends at 136 + 8 - 1 = 143. The first six make up the
// 21-character key: 3+1+2+5+5+5.
const RecordLayout<R> kLayout(kDimensionRecordLength, {
    {1, 3, &R::companyCode},          {4, 1, &R::speciesCode},          {5, 2, &R::qualityCode},
    {7, 5, &R::executionCode},        {12, 5, &R::thickness},           {17, 5, &R::width},
    {22, 5, &R::thicknessDifference}, {27, 5, &R::widthDifference},     {32, 5, &R::altThickness1},
    {37, 5, &R::altWidth1},           {42, 5, &R::actualThickness},     {47, 5, &R::actualWidth},
    {52, 5, &R::altThickness2},       {57, 5, &R::altWidth2},           {62, 2, &R::secondQuality},
    {64, 5, &R::code64},              {69, 1, &R::flag69},              {70, 2, &R::carried70},
    {72, 4, &R::carried72},           {76, 4, &R::weightPerCubicMetre}, {80, 4, &R::carried80},
    {84, 1, &R::processed},           {85, 1, &R::sizeKind},            {86, 1, &R::thicknessNegative},
    {87, 1, &R::widthNegative},       {88, 1, &R::flag88},              {89, 3, &R::carried89},
    {92, 1, &R::digit92},             {93, 6, &R::carried93},           {99, 6, &R::number99},
    {105, 6, &R::number105},          {111, 4, &R::carried111},         {115, 7, &R::productNumberA},
    {122, 5, &R::gtinItemReference},  {127, 1, &R::gtinItemSuffix},     {128, 4, &R::productNumberV},
    {132, 4, &R::userSignature},      {136, 8, &R::changeDate},
});

}  // namespace

DimensionRecord& WutDsna() { return ProgramRecord<DimensionRecord>(); }

void WUT_DSNA_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-DSNA.BTR", channel, status);
}

// RecordBuffer() takes no channel, so this must run after the read of a dimension and before
// another read refills the buffer.
void WUT_DSNA_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutDsna());
}

void WUT_DSNA_Clear() { kLayout.Clear(WutDsna()); }

}  // namespace vek
