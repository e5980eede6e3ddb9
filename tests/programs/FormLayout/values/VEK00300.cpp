#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/programs/FormLayout/values/SelectionRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using N = DeliveryNoteHeadRecord;
  auto note = [](QString N::*field) { return Digits(Width(QEM_FSHD_Unpack, QemFshd, field)); };
  const QString spec = Digits(Width(QEM_LSHD_Unpack, QemLshd, &DeliverySpecHeadRecord::specNumber));
  const QString date = Digits(Width(QEM_LSHD_Unpack, QemLshd, &DeliverySpecHeadRecord::registrationDate));
  return ChosenPairRows() + FormValues{
      {"TxtSnmr", spec},
      // a list line: the number and the registration date
      {"CboSnmr", spec + " " + date},
      {"TxtFnmr", note(&N::noteNumber)},
      {"CboFnmr", note(&N::noteNumber) + " " + note(&N::registrationDate)},
      // the count of listed specifications: at most one a specification number
      {"LblAntal", spec},
  };
}

}  // namespace vek::test
