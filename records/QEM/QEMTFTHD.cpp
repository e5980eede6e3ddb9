/*
 * Repairs the shared invoice head in place, borrowing values from the customer and company
 * records, so both must be loaded before the call.
 */
#include "records/QEM/QEMTFTHD.h"

#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/FieldRules.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {

void QEMTFTHD_NormaliseInvoiceHead() {
  InvoiceHeadRecord& h = QemFthd();
  const CustomerRecord& customer = YafKund();
  const QString& highest = SysFrtg().logoCode;

  YesNoOr("N", {&h.certificationClaim, &h.changedAfterPrint});
  if (h.certificationCode == "N") {
    h.certificationClaim = "N";
  } else if (!OneOf(h.certificationCode, {"B", "F", "P"})) {
    h.certificationCode = "N";
    h.certificationClaim = "N";
  }

  // A blank customer code is not above two blanks, so the head then keeps its own.
  if (customer.specCountryCode > QLatin1String("  ") && customer.specCountryCode != h.code945)
    h.code945 = customer.specCountryCode;

  // Compared as text: with a highest code of "3", both "7" and a blank become "3", while "2"
  // stays.
  if (h.printCodeDigit > highest || h.printCodeDigit < QLatin1String("0")) h.printCodeDigit = highest;

  if (IsBlank(h.customerName)) h.customerName = customer.name;
}

}  // namespace vek
