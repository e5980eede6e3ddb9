/*
 * Reads the length table into one program-held record, leaving each column as a single
 * 60-character string that its users must cut into lengths.
 */
#include "records/WUT/WUT_LFID.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = LengthTableRecord;

// The columns are stored one after another while slots run across the rows, so slot 5, row 2 of
// column 2, lies at 69 + 4 = 73 to 76. The entries leave no gap and end at 330 + 8 - 1 = 337.
const RecordLayout<R> kLayout(kLengthTableRecordLength, {
    {1, 3, &R::companyCode},        {4, 1, &R::tableIdentity},     {5, 4, &R::shortPieceLimit},
    {9, 60, &R::column1Lengths},    {69, 60, &R::column2Lengths},  {129, 60, &R::column3Lengths},
    {189, 1, &R::columnCount},      {190, 1, &R::digit190},        {191, 1, &R::code191},
    {192, 1, &R::flag192},          {193, 4, &R::lowerBoundLength}, {197, 4, &R::upperBoundLength},
    {201, 6, &R::carried201},       {207, 6, &R::carried207},      {213, 6, &R::carried213},
    {219, 1, &R::threeColumns},     {220, 3, &R::number220},       {223, 3, &R::number223},
    {226, 3, &R::number226},        {229, 3, &R::number229},       {232, 28, &R::carried232},
    {260, 8, &R::carried260},       {268, 48, &R::carried268},     {316, 10, &R::carried316},
    {326, 4, &R::carried326},       {330, 8, &R::carried330},
});

}  // namespace

LengthTableRecord& WutLfid() { return ProgramRecord<LengthTableRecord>(); }

void WUT_LFID_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\WUT\\WUT-LFID.BTR", channel, status);
}

void WUT_LFID_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), WutLfid());
}

}  // namespace vek
