#pragma once
// The rows the country, group and customer selections share: the chosen country and group
// as the next selection shows them, sized from the shipping-code and group records.
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/YAF/YAF_GRPP.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

// A country's letters: the "VK" shipping code's key holds the code type and the country.
inline int CountryCodeWidth() { return Width(MOF_DATA_Unpack, MofData, &ShippingCodeRecord::codeKey) - 2; }
inline int CountryNameWidth() { return Width(MOF_DATA_Unpack, MofData, &ShippingCodeRecord::name); }
inline int GroupCodeWidth() { return Width(YAF_GRPP_Unpack, YafGrpp, &CustomerGroupRecord::groupCode); }
inline int GroupNameWidth() { return Width(YAF_GRPP_Unpack, YafGrpp, &CustomerGroupRecord::groupName); }

// The handed-over country: its code and its name, Fit(name, 20).
inline FormValues ChosenCountryRows() {
  return {{"LblKoden", Ws(CountryCodeWidth())}, {"LblLnamn", Ns(CountryNameWidth())}};
}

// The five chosen pairs of the specification selections (LblVal_1..5: specification, note,
// registration date, contract and call-off as the note head holds them) and their count.
inline FormValues ChosenPairRows() {
  using N = DeliveryNoteHeadRecord;
  auto note = [](QString N::*field) { return Digits(Width(QEM_FSHD_Unpack, QemFshd, field)); };
  const QString pair = note(&N::specNumber) + " " + note(&N::noteNumber) + " " + note(&N::registrationDate) + " " +
                       note(&N::contractNumber) + " " + note(&N::callOffNumber);
  // at most five selections: the hand-over's 40 characters, eight a selection
  FormValues values = {{"LblIndex", Digits(1)}};
  for (int i = 1; i <= 5; ++i) values.insert(QString("LblVal_%1").arg(i), pair);
  return values;
}

}  // namespace vek::test
