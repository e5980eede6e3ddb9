/*
 * Moves invoice article index entries between the shared record buffer and the program's one entry
 * object, with a single position table behind unpacking, packing and clearing.
 */
#include "records/QEM/QEM_FTAI.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = InvoiceArticleIndexRecord;

// Positions 34 to 48 hold the same fields, in the same order and widths, as 4 to 18 of the article
// line's key. An entry therefore leads back to its line: 1:3 joined with 34:15 gives the 18
// characters of that key.
const RecordLayout<R> kLayout(kInvoiceArticleIndexLength, {
    {1, 3, &R::companyCode}, {4, 5, &R::articleGroup}, {9, 20, &R::articleCode}, {29, 5, &R::articleIdentity},
    {34, 1, &R::recordKind}, {35, 6, &R::invoiceNumber}, {41, 2, &R::noteNumber}, {43, 3, &R::lineNumber},
    {46, 3, &R::subLineNumber}, {49, 1, &R::carried049}, {50, 4, &R::userSignature}, {54, 8, &R::changeDate}
});

}  // namespace

InvoiceArticleIndexRecord& QemFtai() { return ProgramRecord<InvoiceArticleIndexRecord>(); }

void QEM_FTAI_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-FTAI.BTR", channel, status); }

void QEM_FTAI_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemFtai());
}

void QEM_FTAI_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemFtai())); }

void QEM_FTAI_Clear() { kLayout.Clear(QemFtai()); }

}  // namespace vek
