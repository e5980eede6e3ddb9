/*
 * Brings a specification head's copy of its invoice state in line with the invoice head. The
 * invoice is read first and either unpacked or, once the user agrees to detach, cleared; then the
 * specification head is read again with its lock, changed, packed and written. spec and invoice
 * refer to the records in memory, so they show what the latest unpack put there.
 */
#include "shared/QEMKBFTN.h"

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/Status.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "shared/QUESTION.h"

namespace vek {

namespace {
constexpr short kYes = 6;
}

void QEMKBFTN_CheckInvoiceLink(short specHeadChannel, short invoiceHeadChannel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(specHeadChannel, "QEM-LSHD.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(invoiceHeadChannel, "QEM-FTHD.BTR")) return;
  DeliverySpecHeadRecord& spec = QemLshd();
  // Copied at the start, so that the later read and the write both address the head the caller
  // read.
  const QString specKey = Channels()[specHeadChannel].lastReadKey;

  short result = 1;
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + "F" + spec.invoiceNumber, invoiceHeadChannel, 0, 0, result);
  bool detach = false;
  if (result == 0) {
    QEM_FTHD_Unpack();
  } else if (CallBlock().operation == rm::status::kKeyNotFound) {
    const QString& br = Frame().paragraphBreak;
    QUESTION_Ask(QString::fromUtf8("Skall FAKTURA-nummer '") + spec.invoiceNumber +
                     QString::fromUtf8("' kopplas BORT från SPECIFIKATIONS-numret?") + br +
                     QString::fromUtf8("Visad SPECIFIKATION kan DÅ åter SKAPA avsett FAKTURA-nummer!") + br +
                     "SPECIFIKATIONS-nummer '" + spec.specNumber,
                 0, 2);
    if (Question().answer != kYes) {
      status = 0;
      return;
    }
    // The failed read unpacked nothing, so an earlier invoice could otherwise remain in QemFthd().
    QEM_FTHD_Clear();
    detach = true;
  } else {
    // Any other failure says nothing about the invoice: the frame has reported it.
    return;
  }

  // The lock is taken only after the question, so it is not held while the user decides. Fields
  // must be set after this read's unpack, which overwrites spec.
  BTRSUBIO_Read(specKey, specHeadChannel, 1, 1, result);
  if (result != 0) return;
  QEM_LSHD_Unpack();
  const InvoiceHeadRecord& invoice = QemFthd();
  if (detach) {
    spec.invoiced = "N";
    spec.posted = "N";
    spec.invoiceState2 = "N";
    // Blanks rather than an empty string keep the fields at their widths of 6 and 8.
    spec.invoiceNumber = QString(6, QChar(' '));
    spec.invoiceDate = QString(8, QChar(' '));
  } else {
    spec.invoiced = "J";
    spec.posted = invoice.postedFlag;
    spec.postingDate = invoice.postingDate;
    spec.invoiceState2 = invoice.bookedFlag;
    spec.invoiceState2Date = invoice.bookingDate;
    spec.invoiceDate = invoice.invoiceDate;
  }
  // Serves both branches: detaching has just set the flags to "N", and a refresh may have copied a
  // date from an invoice not yet posted or booked.
  if (spec.posted == "N") spec.postingDate = QString(8, QChar(' '));
  if (spec.invoiceState2 == "N") spec.invoiceState2Date = QString(8, QChar(' '));
  QEM_LSHD_Pack();
  BTRSUBIO_Write(specKey, specHeadChannel, 2, 1, result);
  if (result == 1) return;
  QEM_LSHD_Unpack();
  status = 0;
}

}  // namespace vek
