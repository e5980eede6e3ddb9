#include "records/MOF/MOF_DATA.h"
#include "tests/programs/FormLayout/values/PositionHeadRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using namespace position;
  // A packaging list line: the code, a blank and the name cut to 20.
  const QString packaging = Ws(1) + " " + Ns(qMin(20, Width(MOF_DATA_Unpack, MofData, &ShippingCodeRecord::name)));
  return PositionHeadRows() + ProductCodeRows() + ProductNameRows() + PositionSizeRows() + FormValues{
      {"CboPtyp", packaging},
      {"CboEtyp", packaging},
      {"CboBtyp", packaging},
      // the bundle count, two digits
      {"TxtBant", Digits(2)},
  };
}

}  // namespace vek::test
