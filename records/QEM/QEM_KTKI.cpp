/*
 * Moves a 42-character index record between the shared record buffer and the program's one set of
 * fields. The unpack fills the fields after a read; the pack puts them back before a write, so a
 * changed field reaches the buffer only through the pack.
 */
#include "records/QEM/QEM_KTKI.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = ContractCustomerIndexRecord;

// Each entry is start, width and field, counted from 1; the last covers 35 to 42, the record's
// end.
const RecordLayout<R> kLayout(kContractCustomerIndexRecordLength, {
    {1, 3, &R::companyCode},       {4, 2, &R::customerCountry},  {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity}, {24, 1, &R::recordKind},      {25, 6, &R::contractNumber},
    {31, 4, &R::userSignature},    {35, 8, &R::creationDate},
});

}  // namespace

ContractCustomerIndexRecord& QemKtki() { return ProgramRecord<ContractCustomerIndexRecord>(); }

void QEM_KTKI_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-KTKI.BTR", channel, status);
}

void QEM_KTKI_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemKtki());
}

void QEM_KTKI_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemKtki())); }

void QEM_KTKI_Clear() { kLayout.Clear(QemKtki()); }

}  // namespace vek
