#include "frame/SYS_FRTG.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/programs/FormLayout/WidestValues.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using N = DeliveryNoteHeadRecord;
  auto note = [](QString N::*field) { return Digits(Width(QEM_FSHD_Unpack, QemFshd, field)); };
  // a list line: specification, note and delivery date
  const QString entry = note(&N::specNumber) + " " + note(&N::noteNumber) + " " + note(&N::deliveryDate);
  // the counts of notes are 16-bit integers
  const QString count = Digits(5);
  return {
      // which list the pad works on
      {"RubNamn", OneOf({"KUND", "KONTRAKT"})},
      {"Cbo1val", entry},
      {"Cbo2val", entry},
      {"LblIndex_1", count},
      {"LblIndex_2", count},
      {"LblAntal", count},
      {"TxtSnmr", note(&N::specNumber)},
      {"TxtFnmr", note(&N::noteNumber)},
      {"LblLskod", Ws(Width(SYS_FRTG_Unpack, SysFrtg, &CompanyRecord::specificationPrint))},
      {"LblFskod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &DeliverySpecHeadRecord::severalNotes))},
  };
}

}  // namespace vek::test
