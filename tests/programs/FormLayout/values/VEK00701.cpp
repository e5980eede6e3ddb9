#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/programs/FormLayout/values/InvoiceRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using S = DeliverySpecHeadRecord;
  using K = ContractHeadRecord;
  return InvoiceRegistrationRows() + FormValues{
      // the tax of the contract, not of the specification
      {"LblSkod", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::taxCode))},
      {"LblSats", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::taxRate))},
      {"LblKtnmr", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::contractNumber))},
      {"LblArnmr", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::callOffNumber))},
      {"LblLkod", Ws(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::priceSwitch))},
      // the account records the goods value read: a count no field holds, as the positions'
      {"LblBokat", Digits(5)},
  };
}

}  // namespace vek::test
