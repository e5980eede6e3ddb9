/*
 * Prints a text as a bar code directly on the shared printer, selecting the font first and
 * restoring it last.
 */
#include "documents/PRINTBCN.h"

#include "documents/BARCODES.h"
#include "frame/PRINTSET.h"
#include "platform/printer/Printer.h"

namespace vek {

void PRINTBCN_PrintBarcode(const QString& text, short& status) {
  status = 0;
  if (text.isEmpty()) return;
  BARCODES_SelectFont(39, "R", status);
  if (status == 1) return;
  BARCODES_EncodeText(text, "R", "J", status);
  if (status == 1) return;
  Printer& p = ThePrinter();
  // A return with status 1 skips the font restore below, so the caller does it.
  if (!(p.SetFontBold(false) && p.SetFontSize(40) && p.Print(Barcodes().encodedText, false)))
    return PRINTSET_ReportPrintError("STRECKKOD", status);
  BARCODES_RestoreFont(status);
}

}  // namespace vek
