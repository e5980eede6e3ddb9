#include "tests/programs/FormLayout/values/DeliveryRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  const int note = NoteNumberWidth();
  return CustomerRows() + CustomerAddressRows() + CallOffRows() + SpecHeadRows() + DeliveryDetailRows() + FormValues{
      {"TxtNmmr", Digits(note)},
      // a list line: the note and its registration date as stored
      {"CboNmmr", Digits(note) + " " + Digits(Width(QEM_FSHD_Unpack, QemFshd, &DeliveryNoteHeadRecord::registrationDate))},
      // the count of the specification's notes, numbered in two digits from 01
      {"LblIndex", Digits(note)},
  };
}

}  // namespace vek::test
