/*
 * Makes goods-value accounts readable as named fields; data flows one way, from the record buffer
 * into QemBfpd(). Open the file, read a record, then call QEM_BFPD_Unpack before the next read
 * replaces the buffer.
 */
#include "records/QEM/QEM_BFPD.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ContractBookingRecord;

// The first 37 characters, up to accountNumber, form the key, so their order and widths fix the
// sort order. Characters 11 to 30 hold the product in the same widths as ProductCode: 1, 2, 5, 5,
// 5 and 2.
const RecordLayout<R> kLayout(kContractBookingRecordLength, {
    {1, 3, &R::companyCode},     {4, 1, &R::contractKind},    {5, 6, &R::contractNumber},
    {11, 1, &R::species},        {12, 2, &R::quality},        {14, 5, &R::thickness},
    {19, 5, &R::width},          {24, 5, &R::execution},      {29, 2, &R::moisture},
    {31, 2, &R::priceUnit},      {33, 4, &R::length},         {37, 1, &R::accountNumber},
    {38, 5, &R::carried38},      {43, 5, &R::carried43},      {48, 5, &R::carried48},
    {53, 10, &R::referencePrice}, {63, 8, &R::carried63},     {71, 10, &R::valuePerUnit},
    {81, 6, &R::carried81},      {87, 1, &R::counted},        {88, 1, &R::carried88},
    {89, 5, &R::carried89},      {94, 5, &R::carried94},      {99, 1, &R::carried99},
    {100, 4, &R::userSignature}, {104, 8, &R::changeDate},
});

}  // namespace

ContractBookingRecord& QemBfpd() { return ProgramRecord<ContractBookingRecord>(); }

void QEM_BFPD_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-BFPD.BTR", channel, status);
}

void QEM_BFPD_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemBfpd());
}

}  // namespace vek
