#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/programs/FormLayout/values/InvoiceRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using C = CustomerRecord;
  using X = CustomerExtraRecord;
  // The unit texts of the customer's unit codes.
  const QString unitText = UnitText();
  return InvoiceRegistrationRows() + FormValues{
      {"LblKod_1", Ws(Width(YAF_KUND_Unpack, YafKund, &C::priceSwitch))},
      {"LblKod_2", Digits(Width(YAF_KUND_Unpack, YafKund, &C::priceClass))},
      // "SAKNAS" without a production order: wider than the order's six digits
      {"LblPonmr", "SAKNAS"},
      {"LblEhkod", Digits(Width(YAF_XTRA_Unpack, YafXtra, &X::quantityUnit))},
      {"LblAtenh", unitText},
      {"LblFpkod", Digits(Width(YAF_KUND_Unpack, YafKund, &C::priceClass))},
      {"LblPskod", Digits(Width(YAF_XTRA_Unpack, YafXtra, &X::priceUnit))},
      {"LblPsenh", unitText},
  };
}

}  // namespace vek::test
