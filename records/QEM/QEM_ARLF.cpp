/*
 * Turns a fixed-width record from the shared record buffer into named text fields and serves
 * single class quantities out of them. One offset table drives both unpacking and clearing, so a
 * field's place is stated once. The file is opened first, a record is read on that channel, and
 * QEM_ARLF_Unpack then makes it visible through QemArlf().
 */
#include "records/QEM/QEM_ARLF.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CallOffLengthDistributionRecord;

const RecordLayout<R> kLayout(kCallOffLengthRecordLength, {
    {1, 3, &R::companyCode},       {4, 1, &R::recordKind},         {5, 6, &R::contractNumber},
    {11, 3, &R::positionNumber},   {14, 3, &R::callOffNumber},     {17, 3, &R::callOffPosition},
    {20, 1, &R::speciesCode},      {21, 2, &R::qualityCode},       {23, 5, &R::nominalThickness},
    {28, 5, &R::nominalWidth},     {33, 5, &R::executionCode},     {38, 2, &R::moistureCode},
    {40, 1, &R::value40},          {41, 135, &R::classQuantities}, {176, 4, &R::value176},
    {180, 4, &R::value180},        {184, 2, &R::value184},         {186, 1, &R::carried186},
    {187, 9, &R::carried187},      {196, 9, &R::carried196},       {205, 36, &R::carried205},
    {241, 4, &R::carried241},      {245, 8, &R::carried245},
});

}  // namespace

CallOffLengthDistributionRecord& QemArlf() { return ProgramRecord<CallOffLengthDistributionRecord>(); }

void QEM_ARLF_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-ARLF.BTR", channel, status);
}

void QEM_ARLF_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemArlf());
}

void QEM_ARLF_Clear() { kLayout.Clear(QemArlf()); }

// Offsets are 1-based: class 1 takes characters 1 to 9 of the block, class 3 takes 19 to 27, and
// class 15 takes 127 to 135, its end. The start is computed straight from i, so i must lie within
// 1 to 15.
QString QEM_ARLF_ClassQuantity(int i) { return Cut(QemArlf().classQuantities, 9 * (i - 1) + 1, 9); }

}  // namespace vek
