#pragma once
// Package quantities by unit: the decimals of each unit and the formatting of a quantity to
// its unit. Units: "ST" pieces, "LM" running metres, "M2", "M3", "PK" packages.
#include <QString>

namespace vek {

// ST 0, LM 2, M2 2, M3 3, PK 0 with status 0. Any other text (lower case and blanks too):
// the level-3 parameter message naming the unit, status 1, decimals unchanged.
void WUTTEHAT_UnitDecimals(const QString& unit, short& decimals, short& status);

// The quantity rounded to the unit's decimals and right-aligned in 9 characters
// (9 - decimals - 1 integer digits with decimals, 9 without; an empty text is zero). An
// unknown unit leaves the text as it was, after the unit message.
void WUTTEHAT_FormatQuantity9(const QString& unit, QString& quantity);

}  // namespace vek
