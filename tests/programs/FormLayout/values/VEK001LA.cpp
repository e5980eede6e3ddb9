#include "frame/SYS_FRTG.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_ADRS.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using H = DeliverySpecHeadRecord;
  using K = CustomerRecord;
  auto head = [](QString H::*field) { return Width(QEM_LSHD_Unpack, QemLshd, field); };
  auto customer = [](QString K::*field) { return Width(YAF_KUND_Unpack, YafKund, field); };
  return CustomerRows() + CustomerAddressRows() + FormValues{
      {"LblSnmmr", Digits(head(&H::specNumber))},
      {"LblDatum", ShownDate(head(&H::registrationDate))},
      // the answer flags: the head's several notes and certification, the company's invoice switch
      {"LblFskod", Ws(head(&H::severalNotes))},
      {"LblPfkod", Ws(head(&H::certification))},
      {"LblFtkod", Ws(Width(SYS_FRTG_Unpack, SysFrtg, &CompanyRecord::yesNo370))},
      {"Lbl1namn", Ns(customer(&K::address1))},
      {"Lbl2namn", Ns(customer(&K::address2))},
      // The delivery address as the head, the customer or a registered address gives it; the
      // country comes as a name of 20 though the user keys at most 15.
      {"TxtNamn", Ns(head(&H::deliveryName))},
      {"TxtExt1", Ns(head(&H::deliveryLine1))},
      {"TxtExt2", Ns(head(&H::deliveryLine2))},
      {"TxtGata", Ns(head(&H::deliveryLine3))},
      {"TxtPost", Ns(head(&H::deliveryLine4))},
      {"TxtLand", Ns(head(&H::deliveryCountry))},
      // the customer's registered address numbers, and how many are listed
      {"CboLadr", Ws(Width(YAF_ADRS_Unpack, YafAdrs, &DeliveryAddressRecord::addressNumber))},
      {"LblIndex", Digits(3)},
  };
}

}  // namespace vek::test
