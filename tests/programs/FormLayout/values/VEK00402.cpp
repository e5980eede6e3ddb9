#include "tests/programs/FormLayout/values/DeliveryPrintRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) { return DeliveryPrintRows(); }

}  // namespace vek::test
