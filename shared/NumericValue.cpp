/*
 * Strips blanks, tabs and line feeds, so "1 234" reaches Val as "1234".
 */
#include "shared/NumericValue.h"

#include "platform/Numbers.h"

namespace vek {

double NumericValue(const QString& text) {
  QString packed = text;
  packed.remove(QChar(' '));
  packed.remove(QChar('\t'));
  packed.remove(QChar('\n'));
  return Val(packed);
}

}  // namespace vek
