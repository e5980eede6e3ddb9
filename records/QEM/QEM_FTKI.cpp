/*
 * Converts customer index entries between the shared record buffer and the one entry object of the
 * program, by a single table of positions.
 */
#include "records/QEM/QEM_FTKI.h"

#include "frame/BTRCHANL.h"
#include "frame/BTROPASS.h"
#include "frame/BTRWRARD.h"
#include "frame/RecordLayout.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

using R = CustomerInvoiceIndexRecord;

// Positions 4 to 23 hold the customer key in the same order and widths as 26 to 45 of the invoice
// head. The key ends with the invoice number at 30; signature and date lie outside it.
const RecordLayout<R> kLayout(kCustomerInvoiceIndexRecordLength, {
    {1, 3, &R::companyCode},       {4, 2, &R::countryCode},    {6, 3, &R::customerGroup},
    {9, 15, &R::customerIdentity}, {24, 1, &R::kind},          {25, 6, &R::invoiceNumber},
    {31, 4, &R::userSignature},    {35, 8, &R::date},
});

}  // namespace

CustomerInvoiceIndexRecord& QemFtki() { return ProgramRecord<CustomerInvoiceIndexRecord>(); }

void QEM_FTKI_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-FTKI.BTR", channel, status);
}

void QEM_FTKI_Unpack() {
  BTRWRARD_KeepLastReadKey();
  kLayout.Unpack(RecordBuffer(), QemFtki());
}

void QEM_FTKI_Pack() { Put(RecordBuffer(), 1, kLayout.Length(), kLayout.Pack(QemFtki())); }

void QEM_FTKI_Clear() { kLayout.Clear(QemFtki()); }

}  // namespace vek
