#pragma once
// The suite's one clock. Tests set a fixed time; everything else reads Now().
#include <QDateTime>

namespace vek {

QDateTime Now();
void SetFixedNow(const QDateTime& when);  // an invalid QDateTime goes back to the real clock

}  // namespace vek
