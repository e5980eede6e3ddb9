/*
 * Repairs the shared specification head in place, taking fallbacks from the customer and company
 * records, which must already belong to this head.
 */
#include "records/QEM/QEMTLSHD.h"

#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/FieldRules.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {

void QEMTLSHD_NormaliseSpecHead() {
  DeliverySpecHeadRecord& h = QemLshd();
  const CustomerRecord& customer = YafKund();
  const QString& highestLogo = SysFrtg().logoCode;

  YesNoOr("N", {&h.certificationActive});
  // A blank certification matches neither test and ends as N; with B, F or P the flag keeps the J
  // or N set above.
  if (h.certification == "N") {
    h.certificationActive = "N";
  } else if (!OneOf(h.certification, {"B", "F", "P"})) {
    h.certification = "N";
    h.certificationActive = "N";
  }

  if (customer.specCountryCode > QLatin1String("  ") && customer.specCountryCode != h.deliveryCountryCode)
    h.deliveryCountryCode = customer.specCountryCode;

  // Text order decides: a blank sorts below "0" and so becomes the highest code.
  if (h.logoCode > highestLogo || h.logoCode < QLatin1String("0")) h.logoCode = highestLogo;

  if (IsBlank(h.customerName)) h.customerName = customer.name;
}

}  // namespace vek
