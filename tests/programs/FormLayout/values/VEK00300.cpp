#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using N = DeliveryNoteHeadRecord;
  auto note = [](QString N::*field) { return Digits(Width(QEM_FSHD_Unpack, QemFshd, field)); };
  const QString spec = Digits(Width(QEM_LSHD_Unpack, QemLshd, &DeliverySpecHeadRecord::specNumber));
  const QString date = Digits(Width(QEM_LSHD_Unpack, QemLshd, &DeliverySpecHeadRecord::registrationDate));
  // A chosen pair: specification, note, registration date, contract and call-off.
  const QString selection = note(&N::specNumber) + " " + note(&N::noteNumber) + " " + note(&N::registrationDate) +
                            " " + note(&N::contractNumber) + " " + note(&N::callOffNumber);
  FormValues values = {
      {"TxtSnmr", spec},
      // a list line: the number and the registration date
      {"CboSnmr", spec + " " + date},
      {"TxtFnmr", note(&N::noteNumber)},
      {"CboFnmr", note(&N::noteNumber) + " " + note(&N::registrationDate)},
      // the count of listed specifications: at most one a specification number
      {"LblAntal", spec},
      // the count of the five selections
      {"LblIndex", Digits(1)},
  };
  for (int i = 1; i <= 5; ++i) values.insert(QString("LblVal_%1").arg(i), selection);
  return values;
}

}  // namespace vek::test
