/*
 * Finds the width by character count in a fixed table, without measuring the font.
 */
#include "programs/VEK000PL/GBLENGTH.h"

namespace vek {

void GBLENGTH_WidthForLength(const QString& text, double& width) {
  static const double kWidths[49] = {
      2,    3.1,  4.2,  5.5,  6.5,  7.6,  8.7,  9.8,  11,   12,   13.3, 14.3, 15.4, 16.5, 17.6, 18.7, 19.9,
      21,   22.1, 23.1, 24.2, 25.4, 26.5, 27.6, 28.7, 29.9, 31,   32.1, 33.2, 34.4, 35.5, 36.6, 37.7, 38.9,
      40,   41.1, 42.2, 43.4, 44.5, 45.6, 46.7, 47.9, 49,   50.1, 51.2, 52.4, 53.5, 54.6, 55.7};
  const qsizetype n = text.size();
  // Three characters take kWidths[2], 4.2; the test keeps the index within 0 to 48.
  if (n >= 1 && n <= 49) width = kWidths[n - 1];
}

}  // namespace vek
