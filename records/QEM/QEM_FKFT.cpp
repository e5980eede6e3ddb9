/*
 * Cuts an invoice's free text from the record buffer into separate lines, once the file is open
 * and a record has been read.
 */
#include "records/QEM/QEM_FKFT.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = InvoiceFreeTextRecord;

const RecordLayout<R> kLayout(kInvoiceFreeTextRecordLength, {
    {1, 3, &R::companyCode}, {4, 1, &R::recordKind}, {5, 6, &R::invoiceNumber},
    {11, 98, &R::line1},     {109, 98, &R::line2},   {207, 98, &R::line3},
    {305, 98, &R::line4},    {403, 98, &R::line5},   {501, 6, &R::carried501},
});

}  // namespace

InvoiceFreeTextRecord& QemFkft() { return ProgramRecord<InvoiceFreeTextRecord>(); }

void QEM_FKFT_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-FKFT.BTR", channel, status);
}

void QEM_FKFT_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemFkft());
}

}  // namespace vek
