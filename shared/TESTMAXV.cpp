/*
 * Hands the check to LimitCheck with the upper flag set, which also decides the status.
 */
#include "shared/TESTMAXV.h"

#include "shared/LimitCheck.h"

namespace vek {

void TESTMAXV_CheckMaximum(const QString& value, const QString& maximum, const QString& type, short& status) {
  LimitCheck(value, maximum, type, true, status);
}

}  // namespace vek
