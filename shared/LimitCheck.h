#pragma once
// The one check behind TESTMINV and TESTMAXV.
#include <QString>

namespace vek {

void LimitCheck(const QString& value, const QString& limit, const QString& type, bool upper, short& status);

}  // namespace vek
