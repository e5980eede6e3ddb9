/*
 * Inserts or deletes the index entry that belongs to the shared invoice head. Both routines check
 * the channel's file, build the same key from the head and look the entry up first, so the head
 * must still hold the same company, customer and invoice number when the entry is to be deleted.
 */
#include "records/QEM/QEMXFTKI.h"

#include <QString>

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTKI.h"

namespace vek {
namespace {

// Fixed widths keep the parts in place: 3 + 2 + 3 + 15, the letter F, then 6, together 30
// characters.
QString EntryKey() {
  const InvoiceHeadRecord& h = QemFthd();
  return Fit(h.companyCode, 3) + Fit(h.countryCode, 2) + Fit(h.customerGroup, 3) + Fit(h.customerIdentity, 15) +
         "F" + Fit(h.invoiceNumber, 6);
}

}  // namespace

void QEMXFTKI_WriteEntry(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-FTKI.BTR")) {
    status = 1;
    return;
  }
  const QString key = EntryKey();
  short result = 1;
  BTRSUBIO_Read(key, channel, 0, 0, result);
  if (result == 0) {
    QEM_FTKI_Unpack();
    status = 0;
    return;
  }
  // Clearing first keeps values of an earlier entry out of the new one.
  QEM_FTKI_Clear();
  QemFtki().userSignature = QemFthd().userSignature;
  QemFtki().date = QemFthd().lastChangeDate;
  QEM_FTKI_Pack();
  BTRSUBIO_Write(key, channel, 1, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  QEM_FTKI_Unpack();
  status = 0;
}

void QEMXFTKI_DeleteEntry(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-FTKI.BTR")) {
    status = 1;
    return;
  }
  const QString key = EntryKey();
  short result = 1;
  BTRSUBIO_Read(key, channel, 0, 0, result);
  if (result != 0) {
    status = 1;
    return;
  }
  BTRSUBIO_Delete(key, channel, 1, status);
}

}  // namespace vek
