/*
 * Converts the entries of the specification-by-customer index between the record buffer and the
 * program's one shared record; the last-read key is kept on unpack.
 */
#include "records/QEM/QEM_LSKI.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = SpecCustomerIndexRecord;

// The record kind stands at 24, behind the customer, not at 4 as in the specification head. The
// key is 3 + 2 + 3 + 15 + 1 + 6 = 30 characters.
const RecordLayout<R> kLayout(kSpecCustomerIndexLength, {
    {1, 3, &R::companyCode},  {4, 2, &R::customerCountry}, {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity}, {24, 1, &R::recordKind}, {25, 6, &R::specNumber},
    {31, 4, &R::userSignature}, {35, 8, &R::writeDate},
});

}  // namespace

SpecCustomerIndexRecord& QemLski() { return ProgramRecord<SpecCustomerIndexRecord>(); }

void QEM_LSKI_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-LSKI.BTR", channel, status); }

void QEM_LSKI_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemLski());
}

void QEM_LSKI_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemLski())); }

void QEM_LSKI_Clear() { kLayout.Clear(QemLski()); }

}  // namespace vek
