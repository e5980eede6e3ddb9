#pragma once
// The quantity of a package in the unit of a position: packages PK, pieces ST, running
// metres LM, square metres M2 or cubic metres M3, as an 8-character number text. The package
// is the copy of its store's record held in memory (the one read or prepared last).
#include <QString>

namespace vek {

// The quantity by nominal dimensions: PK 1, ST pieces 369:6, LM metres 375:8, M2 area 389:6,
// M3 volume 383:6, formatted for the unit. A unit outside the five: its message and the empty
// text. A store other than "M", "F" or "H" (unless PK): the level-3 message naming the store,
// and an empty value formatted for the unit.
void WUTTEHAT_PackageQuantity(const QString& store, const QString& unit, QString& quantity);
// The same by actual dimensions: PK 0, ST 395:6, LM 401:8, M2 415:6, M3 409:6.
void WUTTEHAT_PackageSecondQuantity(const QString& store, const QString& unit, QString& quantity);
// The quantity rounded to the unit's decimals and right-aligned in 8 characters (integer
// digits 8 - decimals - 1, or 8 without decimals). A unit outside the five leaves it as it is.
void WUTTEHAT_FormatQuantity(const QString& unit, QString& quantity);
// The same in 9 characters (integer digits 9 - decimals - 1, or 9 without decimals), as the
// delivered quantities of contract and call-off positions are kept.
void WUTTEHAT_FormatQuantity9(const QString& unit, QString& quantity);
// ST 0, LM 2, M2 2, M3 3, PK 0 decimals, status 0. Any other text (lower case included): the
// level-3 message naming the unit, status 1, decimals as they were.
void WUTTEHAT_UnitDecimals(const QString& unit, short& decimals, short& status);

}  // namespace vek
