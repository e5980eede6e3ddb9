/*
 * Turns a number held as text into a grouped, right-aligned amount. The decimal mark is checked
 * first, then the text is normalised, its decimals are counted and its leading number is
 * converted. Digits are grouped without a sign, which is added just before padding. The result is
 * assigned only on success.
 */
#include "documents/SPARFTET.h"

#include <algorithm>
#include <cmath>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

// Caps the digits shown; the field width still counts the decimals the text really has.
constexpr int kMaxDecimals = 9;

// Digits grouped by three from the right with ".".
QString Grouped(const QString& digits) {
  QString out;
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    // A point goes where a multiple of three digits remains: 1234567 gives 1.234.567.
    if (i > 0 && (n - i) % 3 == 0) out += QChar('.');
    out += digits[i];
  }
  return out;
}

// The number the text begins with: a sign, digits, one point and its digits (no exponent).
QString LeadingNumber(const QString& text) {
  // Stops at the first character that does not fit, so "1E5" yields "1" and an exponent never
  // reaches the conversion.
  qsizetype n = 0;
  auto digits = [&] {
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
  };
  if (n < text.size() && (text[n] == '-' || text[n] == '+')) ++n;
  digits();
  if (n < text.size() && text[n] == '.') {
    ++n;
    digits();
  }
  return text.left(n);
}

}  // namespace

void SPARFTET_FormatAmount(QString& numberText, QString& result, const QString& decimalMark,
                           const short& integerWidth, short& status) {
  const FrameState& f = Frame();
  if (decimalMark != ":" && decimalMark != ",") {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen SPARFTET för FORMATERING får FELAKTIG parameter!") +
                             f.paragraphBreak + QString::fromUtf8("Värde:") + numberText + f.paragraphBreak +
                             "HelTal:" + Str(integerWidth) + f.paragraphBreak + "Tecken: " + decimalMark,
                         3);
    status = 1;
    return;
  }
  SPARTBLT_NormaliseDecimal(numberText);
  // For "1234.50" the point is 5 and the length 7, which leaves 2 decimals.
  const qsizetype point = numberText.indexOf(QChar('.')) + 1;  // 1-based, 0 without a point
  const int decimals = point > 0 ? int(numberText.size() - point) : 0;
  const double value = Val(LeadingNumber(numberText));

  if (!std::isfinite(value)) {
    Frame().pendingError = {6, f.programName.trimmed(), "Overflow"};
    AUTOMORE_ReportRuntimeError(QString::fromUtf8("Modulen SPARFTET för FORMATERING av FLYTTAL kan EJ utföras!") +
                                f.paragraphBreak + QString::fromUtf8("Värde:") + numberText + f.paragraphBreak +
                                "HelTal:" + Str(integerWidth) + f.paragraphBreak + "DecTal:" + Str(decimals));
    status = 1;
    return;
  }

  const int shown = std::min(decimals, kMaxDecimals);
  // The absolute value keeps the sign out of the grouping, where "-123" would become "-.123".
  const QString fixed = QString::number(std::fabs(value), 'f', shown);
  const qsizetype dot = fixed.indexOf(QChar('.'));
  QString text = Grouped(dot < 0 ? fixed : fixed.left(dot));
  if (dot >= 0) text += decimalMark + fixed.mid(dot + 1);
  // A value that shows as nothing but zeros carries no sign.
  const bool zero = std::none_of(fixed.begin(), fixed.end(), [](QChar c) { return c >= '1' && c <= '9'; });
  if (value < 0 && !zero) text.prepend(QChar('-'));

  // The grouping points use up places of the integer width.
  SPARTBLT_PadLeftBlanks(text, integerWidth + (point > 0 ? 1 : 0) + decimals);
  result = text;
  status = 0;
}

}  // namespace vek
