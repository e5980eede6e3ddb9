#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using K = ContractHeadRecord;
  using A = CallOffHeadRecord;
  const int contract = Width(QEM_KTHD_Unpack, QemKthd, &K::contractNumber);
  const int callOff = Width(QEM_ARHD_Unpack, QemArhd, &A::callOffNumber);
  return FormValues{
      {"TxtKnmr", Digits(contract)},
      {"TxtAnmr", Digits(callOff)},
      // a list line: the number, a blank, the contract or call-off date
      {"CboKnmr", Digits(contract) + " " + Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::contractDate))},
      {"CboAnmr", Digits(callOff) + " " + Digits(Width(QEM_ARHD_Unpack, QemArhd, &A::callOffDate))},
      // the entries of the list shown, counted in a 16-bit integer
      {"LblAntal", Digits(5)},
      // the contract head as the listing wrote it back
      {"LblAnamn", Ns(Width(QEM_KTHD_Unpack, QemKthd, &K::buyerReference))},
      {"LblDatum", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::contractDate))},
      {"LblIndex", Ws(Width(QEM_KTHD_Unpack, QemKthd, &K::code986))},
      {"LblKoden", Ws(Width(QEM_KTHD_Unpack, QemKthd, &K::customerCountry))},
      {"LblGrupp", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::customerGroup))},
      {"LblIdent", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::customerIdentity))},
      {"LblKnamn", Ns(Width(QEM_KTHD_Unpack, QemKthd, &K::customerName))},
      {"LblPnamn", Ns(Width(QEM_KTHD_Unpack, QemKthd, &K::deliveryPostTown))},
      {"LblAvrop", Ws(Width(QEM_KTHD_Unpack, QemKthd, &K::callOffFlag))},
      {"LblDagen", Digits(Width(QEM_ARHD_Unpack, QemArhd, &A::date42))},
      {"LblVecka", Digits(Width(QEM_ARHD_Unpack, QemArhd, &A::callOffValue))},
      {"LblPosar", Digits(Width(QEM_ARHD_Unpack, QemArhd, &A::positionCount))},
  };
}

}  // namespace vek::test
