/*
 * Opens the customer product file and cuts a record that was read into fields. There is no Pack or
 * Clear here, so a changed field does not get back to the record buffer through these functions.
 */
#include "records/QEM/QEM_KIVR.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CustomerProductRecord;

// The key ends with productNumber, 24 + 2 - 1 = 25; the last entry, 136 with 8, ends at 143, the
// record length.
const RecordLayout<R> kLayout(kCustomerProductRecordLength, {
    {1, 3, &R::companyCode},   {4, 2, &R::customerCountry}, {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity}, {24, 2, &R::productNumber}, {26, 1, &R::field26},
    {27, 1, &R::field27},      {28, 50, &R::text28},        {78, 1, &R::field78},
    {79, 2, &R::field79},      {81, 5, &R::field81},        {86, 5, &R::field86},
    {91, 5, &R::field91},      {96, 2, &R::field96},        {98, 3, &R::field98},
    {101, 4, &R::field101},    {105, 8, &R::field105},      {113, 3, &R::field113},
    {116, 16, &R::field116},   {132, 4, &R::userSignature}, {136, 8, &R::changeDate},
});

}  // namespace

CustomerProductRecord& QemKivr() { return ProgramRecord<CustomerProductRecord>(); }

void QEM_KIVR_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KIVR.BTR", channel, status);
}

void QEM_KIVR_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKivr());
}

}  // namespace vek
