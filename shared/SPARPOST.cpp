/*
 * Splits a postal line by position, after checking that it starts with a postal code.
 */
#include "shared/SPARPOST.h"

namespace vek {

void SPARPOST_SplitPostalLine(const QString& postalLine, QString& postalCode, QString& town, short& status) {
  status = 0;
  if (postalLine.size() <= 4) {
    postalCode.clear();
    town = postalLine;
    return;
  }
  // "123 45 STAD" gives "123 45", then "12345"; the town is what follows position 6, trimmed.
  QString code = postalLine.left(6);
  code.remove(' ');
  bool digits = code.size() >= 5;
  for (int i = 0; digits && i < 5; ++i) digits = code[i] >= '0' && code[i] <= '9';
  if (!digits) {
    postalCode.clear();
    town = postalLine;
    status = 1;
    return;
  }
  postalCode = code;
  town = postalLine.mid(6).trimmed();
}

}  // namespace vek
