/*
 * Settles the two yes/no switches first, then derives the three dependent e-invoice codes from the
 * settled eInvoice.
 */
#include "records/YAF/YAFTEKOD.h"

#include "records/YAF/YAF_KUND.h"

namespace vek {

void YAFTEKOD_DefaultEInvoiceCodes(short& status) {
  CustomerRecord& c = YafKund();
  if (c.eInvoice != "J" && c.eInvoice != "N") c.eInvoice = "N";
  if (c.yesNo348 != "J" && c.yesNo348 != "N") c.yesNo348 = "N";
  // A blank switch is already "N" here, so its codes are overwritten too.
  if (c.eInvoice != "J") {
    c.eInvoiceFileType = "N";
    c.eInvoiceCode = "N";
    c.eInvoiceIdKind = "N";
  } else {
    if (c.eInvoiceFileType != "H") c.eInvoiceFileType = "H";
    if (c.eInvoiceCode != "V" && c.eInvoiceCode != "G") c.eInvoiceCode = "A";
    if (c.eInvoiceIdKind != "O" && c.eInvoiceIdKind != "G") c.eInvoiceIdKind = "G";
  }
  status = 0;
}

}  // namespace vek
