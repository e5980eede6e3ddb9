#include "frame/SYS_FRTG.h"
#include "tests/programs/FormLayout/values/DeliveryRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using H = DeliverySpecHeadRecord;
  // VEK00104 shows the specification's 485:15 as the work name where VEK00202 shows the
  // contract's buyer reference: both 15 characters (CallOffRows).
  return CustomerRows() + CustomerAddressRows() + CallOffRows() + SpecHeadRows() + DeliveryDetailRows() + FormValues{
      {"LblFskod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &H::severalNotes))},
      {"LblFtkod", Ws(Width(SYS_FRTG_Unpack, SysFrtg, &CompanyRecord::yesNo370))},
      {"LblPfkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &H::certification))},
  };
}

}  // namespace vek::test
