#include "tests/programs/FormLayout/values/SelectionRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  return {
      // a list line: the code and the name, Fit(name, 20)
      {"CboLkod", Ws(CountryCodeWidth()) + " " + Ns(CountryNameWidth())},
      {"LblKoden", Ws(CountryCodeWidth())},
  };
}

}  // namespace vek::test
