#pragma once
// Volume (m3) and area (m2) of sawn timber from its dimension in mm, a length, a number of
// pieces and a length unit (1 m, 2 dm, 3 cm, 4 mm). Inputs are number texts read by value;
// results are plain number texts, not rounded, empty when the length or the count is 0.
// The result is written only on status 0; a refused input gives its level-3 message and
// status 1.
#include <QString>

namespace vek {

// Split code: "J" is taken as "D" (and written back as "D"), "D" halves the volume, "S"
// takes 90 %, "N" and the digits leave it; anything else, blank included, is refused. A
// unit code outside 1-4 is refused before the split code is looked at.
void DIMBM3M2_Volume(const QString& thickness, const QString& width, QString& volume, const QString& length,
                     const QString& count, QString& splitCode, const short& unitCode, short& status);
// Width x length x count, refused for a unit code outside 1-4.
void DIMBM3M2_Area(const QString& width, QString& area, const QString& length, const QString& count,
                   const short& unitCode, short& status);

}  // namespace vek
