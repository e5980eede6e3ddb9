/*
 * Turns shifted digit-key characters in scanned text back into digits, in place.
 */
#include "shared/CONVERTS.h"

namespace vek {

void CONVERTS_ShiftedToDigits(QString& text) {
  if (text.isEmpty()) return;
  static const struct {
    QChar shifted;
    QChar digit;
  } kKeys[] = {{QChar(0xA4), '4'}, {'=', '0'}, {'!', '1'}, {'"', '2'}, {'#', '3'}, {'$', '4'},
               {'%', '5'},         {'&', '6'}, {'/', '7'}, {'(', '8'}, {')', '9'}};
  // The order of the pairs is free, as no digit is itself a shifted character: !"# becomes 123.
  for (const auto& k : kKeys) text.replace(k.shifted, k.digit);
}

}  // namespace vek
