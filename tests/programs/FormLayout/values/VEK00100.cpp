#include "records/MOF/MOF_DATA.h"
#include "tests/programs/FormLayout/WidestValues.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using R = ShippingCodeRecord;
  // The key holds the code type "VK" and the country's letters.
  const int code = Width(MOF_DATA_Unpack, MofData, &R::codeKey) - 2;
  return {
      // a list line: the code and the name, Fit(name, 20)
      {"CboLkod", Ws(code) + " " + Ns(Width(MOF_DATA_Unpack, MofData, &R::name))},
      {"LblKoden", Ws(code)},
  };
}

}  // namespace vek::test
