#pragma once
// The upper limit of a keyed value.
#include <QString>

namespace vek {

// As TESTMINV_CheckMinimum, refusing a value above the maximum (the maximum itself passes).
void TESTMAXV_CheckMaximum(const QString& value, const QString& maximum, const QString& type, short& status);

}  // namespace vek
