#pragma once
// The 15 length classes of the call-off-position distribution in QemArlf().
#include <QString>
#include <array>

#include "records/QEM/QEM_KTLF.h"

namespace vek {

struct CallOffClassTable {
  std::array<QString, kLengthClassCount> classes;  // class i in classes[i - 1], 9 characters
};

// The table of this program; it keeps what was loaded last.
CallOffClassTable& QemsArla();

// Class table i := class quantity i of QemArlf().
void QEMSARLA_LoadClasses();

}  // namespace vek
