/*
 * Works on the text of fixed-width fields: trimming, padding, zero handling, decimal signs and
 * rounding. The four named pad functions choose a fill and a side and leave the work to one
 * function for each side, which trims its own side, measures and then fills. Rounding goes from
 * text to double and back to text, with the decimal sign normalised at both ends. Padding that
 * doesn't fit and rounding that overflows are reported with a message.
 */
#include "frame/SPARTBLT.h"

#include <cmath>
#include <iterator>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

constexpr QChar kBlank(' ');

// For a text of blanks only this is the whole length, so removing that many characters leaves an
// empty text.
qsizetype LeadingBlanks(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == kBlank) ++i;
  return i;
}

qsizetype TrailingBlanks(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[text.size() - 1 - i] == kBlank) ++i;
  return i;
}

// Only the first character of the fill is used, so each added place is exactly one character.
QChar FillChar(const QString& fill) { return fill.isEmpty() ? kBlank : fill[0]; }

}  // namespace

void SPARTBLT_StripBlanks(const QString& text, QString& result, int& length) {
  result = text;
  // Inner blanks go too, unlike in the trims: "1 234" becomes "1234" with length 4.
  result.remove(kBlank);
  length = int(result.size());
}

void SPARTBLT_TrimLeft(QString& text, int& length) {
  text.remove(0, LeadingBlanks(text));
  length = int(text.size());
}

void SPARTBLT_TrimRight(QString& text, int& length) {
  text.chop(TrailingBlanks(text));
  length = int(text.size());
}

void SPARTBLT_PadLeftBlanks(QString& text, const int& width) { SPARTBLT_PadBefore(text, " ", width); }

// Only leading blanks are removed before padding, so trailing ones take up width: "42 " at width 5
// becomes "0042 ".
void SPARTBLT_PadLeftZeros(QString& text, const int& width) { SPARTBLT_PadBefore(text, "0", width); }

void SPARTBLT_PadRightPoints(QString& text, const int& width) { SPARTBLT_PadAfter(text, ".", width); }

void SPARTBLT_PadRightBlanks(QString& text, const int& width) { SPARTBLT_PadAfter(text, " ", width); }

void SPARTBLT_StripLeadingZeros(QString& text, int& length) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == '0' || text[i] == kBlank)) ++i;
  text.remove(0, i);
  length = int(text.size());
}

void SPARTBLT_StripNulls(QString& text, int& length) {
  text.remove(QChar(0));
  length = int(text.size());
}

void SPARTBLT_LeadingZerosToBlanks(QString& text, int& length) {
  // Stops at the first character that is not "0", and the length stays the same: "007" becomes two
  // blanks and "7", "000" becomes three blanks, and a text starting with a blank is unchanged.
  for (qsizetype i = 0; i < text.size() && text[i] == '0'; ++i) text[i] = kBlank;
  length = int(text.size());
}

void SPARTBLT_RoundDecimals(const QString& numberText, QString& result, const int& decimals, short& status) {
  status = 0;
  QString work = numberText;
  SPARTBLT_NormaliseDecimal(work);

  // In double precision and in this order; the volatile stores keep the compiler from
  // fusing the multiply and the add, so every step rounds as the old runtime did (1.005 to two decimals gives 1).
  const double v = Val(work);
  // Ten to a small power is exact, as pow gives it.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Decimals outside the table go through pow. A negative count rounds before the point: with -2
  // the factor is 0.01, and 1234 becomes 12 and then 1200.
  const double p = decimals >= 0 && decimals < int(std::size(kPowers)) ? kPowers[decimals]
                                                                         : std::pow(10.0, double(decimals));
  volatile double x = p * v;
  x = x + 0.5;
  // floor goes downwards for negative values too, so with 0 decimals 12.5 gives 13 but -12.5 gives
  // -12.
  x = std::floor(x);
  volatile double r = x / p;

  // Each stage is tested, since a finite number can still overflow when multiplied by the power.
  if (!std::isfinite(v) || !std::isfinite(p) || !std::isfinite(x) || !std::isfinite(r)) {
    // The old runtime stops such a step with an overflow (or division) error.
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen SPARTBLT för AVRUNDNING kan EJ utföras!") +
                             Frame().paragraphBreak + "IdString: " + numberText,
                         3);
    status = 1;
    return;
  }
  QString text = NumText(r);
  SPARTBLT_NormaliseDecimal(text);
  result = text;
}

void SPARTBLT_NormaliseDecimal(QString& text) {
  // "1 234,50" becomes "1234.50"; trailing decimals are kept because only characters are changed,
  // not the value.
  text.replace(QChar(','), QChar('.'));
  text.remove(kBlank);
}

void SPARTBLT_PadBefore(QString& text, const QString& fill, const int& width) {
  text.remove(0, LeadingBlanks(text));
  const int n = int(text.size());
  // Nothing is cut off here, and there is no status: a caller that needs to know must compare the
  // length with the width.
  if (n > width) {
    SPARTBLT_ReportPadOverflow(fill, QString::fromUtf8("FÖRE"), width, n);
    return;
  }
  // The count can't be negative after the test above, and is 0 when the text already fills the
  // width. "7" with fill "0" and width 3 becomes "007".
  text.prepend(QString(width - n, FillChar(fill)));
}

void SPARTBLT_PadAfter(QString& text, const QString& fill, const int& width) {
  text.chop(TrailingBlanks(text));
  const int n = int(text.size());
  if (n > width) {
    SPARTBLT_ReportPadOverflow(fill, "EFTER", width, n);
    return;
  }
  text.append(QString(width - n, FillChar(fill)));
}

// The length shown is that of the trimmed text, not of the text as the caller passed it.
void SPARTBLT_ReportPadOverflow(const QString& fill, const QString& side, const int& width, const int& length) {
  const FrameState& f = Frame();
  AUTOMORE_ShowMessage(QString::fromUtf8("För TECKEN-utfyllnad ") + side +
                           QString::fromUtf8(" har STRÄNGEN redan FLER tilllåtna TECKEN än TILL-delas!") +
                           f.paragraphBreak + "Tecken: " + fill + f.separator + QString::fromUtf8("Stränglängd:") +
                           Str(length) + f.separator + "Tilldelas:" + Str(width),
                       3);
}

}  // namespace vek
