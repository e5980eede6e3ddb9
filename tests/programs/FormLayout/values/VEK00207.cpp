#include "tests/programs/FormLayout/values/PositionHeadRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using namespace position;
  return PositionHeadRows() + ProductCodeRows() + ProductNameRows() + FormValues{
      {"LblKpnmr", Digits(PositionWidth())},
      // the thicknesses and widths of the register, and the actual sizes formatted 3.1
      {"CboTjck", Size()},
      {"CboBrdd", Size()},
      {"LblTjock", Size()},
      {"LblBredd", Size()},
      {"CboKod1", UnitText()},
      {"CboKod2", UnitText()},
      // the decimals of the quantity: [0] or [1]
      {"TxtDkod", Digits(1)},
  };
}

}  // namespace vek::test
