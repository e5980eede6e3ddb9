/*
 * Gives access to length distributions in two stages: the unpack cuts the record buffer into the
 * program's shared record, then the class accessors cut single entries out of its two packed
 * strings. There is no pack, so changed fields do not return to the buffer from here.
 */
#include "records/QEM/QEM_KTLF.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ContractLengthDistributionRecord;

const RecordLayout<R> kLayout(kContractLengthRecordLength, {
    {1, 3, &R::companyCode},      {4, 1, &R::recordKind},        {5, 6, &R::contractNumber},
    {11, 3, &R::positionNumber},  {14, 1, &R::speciesCode},      {15, 2, &R::qualityCode},
    {17, 5, &R::nominalThickness}, {22, 5, &R::nominalWidth},    {27, 5, &R::executionCode},
    {32, 2, &R::moistureCode},    {34, 1, &R::value34},          {35, 135, &R::classQuantities},
    {170, 120, &R::classValues},  {290, 4, &R::value290},        {294, 4, &R::value294},
    {298, 2, &R::value298},       {300, 1, &R::carried300},      {301, 9, &R::carried301},
    {310, 9, &R::carried310},     {319, 7, &R::carried319},      {326, 4, &R::carried326},
    {330, 8, &R::carried330},
});

}  // namespace

ContractLengthDistributionRecord& QemKtlf() { return ProgramRecord<ContractLengthDistributionRecord>(); }

void QEM_KTLF_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KTLF.BTR", channel, status);
}

void QEM_KTLF_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKtlf());
}

void QEM_KTLF_Clear() { kLayout.Clear(QemKtlf()); }

// Class 3 starts at 9 * 2 + 1 = 19 and takes characters 19 to 27; class 15 ends at 135, the end of
// the field. The range of i is not checked here.
QString QEM_KTLF_ClassQuantity(int i) { return Cut(QemKtlf().classQuantities, 9 * (i - 1) + 1, 9); }

// The same stepping with width 8: class 15 covers 113 to 120.
QString QEM_KTLF_ClassValue(int i) { return Cut(QemKtlf().classValues, 8 * (i - 1) + 1, 8); }

}  // namespace vek
