/*
 * Copies the length-class quantities of the call-off distribution in memory into a program-wide
 * table, class 1 at index 0.
 */
#include "records/QEM/QEMSARLA.h"

#include "frame/AUTOMORE.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_ARLF.h"

namespace vek {

CallOffClassTable& QemsArla() { return ProgramRecord<CallOffClassTable>(); }

void QEMSARLA_LoadClasses() {
  for (int i = 1; i <= kLengthClassCount; ++i) QemsArla().classes[i - 1] = QEM_ARLF_ClassQuantity(i);
  AUTOMORE_DoEvents();
}

}  // namespace vek
