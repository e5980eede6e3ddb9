#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "tests/programs/FormLayout/values/SelectionRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using K = ContractHeadRecord;
  return ChosenPairRows() + CustomerRows() + FormValues{
      {"LblKtnmr", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::contractNumber))},
      {"LblAvrop", Ws(Width(QEM_KTHD_Unpack, QemKthd, &K::callOffFlag))},
      {"LblAnamn", Ns(Width(QEM_KTHD_Unpack, QemKthd, &K::buyerReference))},
      {"LblArnmr", Digits(Width(QEM_ARHD_Unpack, QemArhd, &CallOffHeadRecord::callOffNumber))},
      {"LblVecka", Digits(Width(QEM_ARHD_Unpack, QemArhd, &CallOffHeadRecord::callOffValue))},
      {"LblDatum", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::contractDate))},
  };
}

}  // namespace vek::test
