/*
 * Converts invoice links between the shared record buffer and the program's one link object, by a
 * single table of positions.
 */
#include "records/QEM/QEM_FTKP.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = InvoiceLinkRecord;

// The kind stands before the number in the key, so production order 000123 and contract 000123
// keep separate links. The call-off number starts at 17, just after the key, and so cannot tell
// two links apart.
const RecordLayout<R> kLayout(kInvoiceLinkRecordLength, {
    {1, 3, &R::companyCode},   {4, 1, &R::kind},          {5, 6, &R::orderNumber},
    {11, 6, &R::invoiceNumber}, {17, 3, &R::callOffNumber}, {20, 2, &R::spare20},
    {22, 4, &R::userSignature}, {26, 8, &R::dateWritten},
});

}  // namespace

InvoiceLinkRecord& QemFtkp() { return ProgramRecord<InvoiceLinkRecord>(); }

void QEM_FTKP_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-FTKP.BTR", channel, status);
}

void QEM_FTKP_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemFtkp());
}

void QEM_FTKP_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemFtkp())); }

void QEM_FTKP_Clear() { kLayout.Clear(QemFtkp()); }

}  // namespace vek
