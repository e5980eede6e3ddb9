#pragma once
// The rows the country, group and customer selections share: the chosen country and group
// as the next selection shows them, sized from the shipping-code and group records.
#include "records/MOF/MOF_DATA.h"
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

}  // namespace vek::test
