#pragma once
// A date as the forms show a stored one: YYYYMMDD written YYYY-MM-DD by the frame's date
// formatting.
#include "tests/programs/FormLayout/WidestValues.h"

namespace vek::test {

inline QString ShownDate(int storedWidth) { return Digits(storedWidth - 4) + "-" + Digits(2) + "-" + Digits(2); }

}  // namespace vek::test
