#include "platform/Clock.h"

namespace vek {
namespace {
QDateTime& Fixed() {
  static QDateTime fixed;
  return fixed;
}
}  // namespace

QDateTime Now() { return Fixed().isValid() ? Fixed() : QDateTime::currentDateTime(); }
void SetFixedNow(const QDateTime& when) { Fixed() = when; }

}  // namespace vek
