#pragma once
// String helpers for fixed-width record fields: blanks, trimming, padding,
// leading zeros, decimal comma and rounding. A blank is the space character (32) only.
// All arguments are by reference; in/out arguments are replaced by the result.
#include <QString>

namespace vek {

// result := text with every blank removed; length := its length.
void SPARTBLT_StripBlanks(const QString& text, QString& result, int& length);
// Leading / trailing blanks removed; length := the length of the result.
void SPARTBLT_TrimLeft(QString& text, int& length);
void SPARTBLT_TrimRight(QString& text, int& length);

// SPARTBLT_PadBefore with " " / "0"; SPARTBLT_PadAfter with ".".
void SPARTBLT_PadLeftBlanks(QString& text, const int& width);
void SPARTBLT_PadLeftZeros(QString& text, const int& width);
void SPARTBLT_PadRightPoints(QString& text, const int& width);
// SPARTBLT_PadAfter with " ".
void SPARTBLT_PadRightBlanks(QString& text, const int& width);

// Removes every leading "0" or blank ([0 07] becomes [7], [000] becomes empty).
void SPARTBLT_StripLeadingZeros(QString& text, int& length);

// result := the value of the number text (comma or point, blanks ignored) rounded to the
// decimals as floor(v * 10^d + 0.5) / 10^d in double precision, written as a short number
// text (Numbers.h NumText). Halves round towards plus infinity. Status 0; on an overflow
// the level-3 message "Modulen SPARTBLT för AVRUNDNING ...", status 1 and result untouched.
void SPARTBLT_RoundDecimals(const QString& numberText, QString& result, const int& decimals, short& status);

// Every "," becomes "." and every blank is removed.
void SPARTBLT_NormaliseDecimal(QString& text);

// Leading (before) / trailing (after) blanks removed, then the fill's first character put
// in front / behind up to the width. A trimmed text longer than the width is reported
// (SPARTBLT_ReportPadOverflow) and stays trimmed, longer than the width. An empty fill
// pads with blanks.
void SPARTBLT_PadBefore(QString& text, const QString& fill, const int& width);
void SPARTBLT_PadAfter(QString& text, const QString& fill, const int& width);

// The level-3 overflow message of the two pad operations; side is "FÖRE" or "EFTER".
void SPARTBLT_ReportPadOverflow(const QString& fill, const QString& side, const int& width, const int& length);

}  // namespace vek
