#include "tests/programs/FormLayout/WidestValues.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  return {};
}

}  // namespace vek::test
