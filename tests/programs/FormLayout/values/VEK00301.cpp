#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using K = ContractHeadRecord;
  using N = DeliveryNoteHeadRecord;
  // A selection line: specification, note, registration date, contract and call-off.
  const QString selection = Digits(Width(QEM_FSHD_Unpack, QemFshd, &N::specNumber)) + " " +
                            Digits(Width(QEM_FSHD_Unpack, QemFshd, &N::noteNumber)) + " " +
                            Digits(Width(QEM_FSHD_Unpack, QemFshd, &N::registrationDate)) + " " + Digits(6) + " " +
                            Digits(3);
  return CustomerRows() + FormValues{
      // at most five selections: the hand-over's 40 characters, eight a selection
      {"LblIndex", Digits(1)},
      {"LblVal_1", selection},
      {"LblVal_2", selection},
      {"LblVal_3", selection},
      {"LblVal_4", selection},
      {"LblVal_5", selection},
      {"LblKtnmr", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::contractNumber))},
      {"LblAvrop", Ws(Width(QEM_KTHD_Unpack, QemKthd, &K::callOffFlag))},
      {"LblAnamn", Ns(Width(QEM_KTHD_Unpack, QemKthd, &K::buyerReference))},
      {"LblArnmr", Digits(Width(QEM_ARHD_Unpack, QemArhd, &CallOffHeadRecord::callOffNumber))},
      {"LblVecka", Digits(Width(QEM_ARHD_Unpack, QemArhd, &CallOffHeadRecord::callOffValue))},
      {"LblDatum", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::contractDate))},
  };
}

}  // namespace vek::test
