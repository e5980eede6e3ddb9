#include "frame/SPARHTDM.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

void ReportParameter(short integerDigits, const QString& text, short signCode) {
  const FrameState& f = Frame();
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen SPARHTDM för FORMATERING får FELAKTIG parameter!") +
                           f.paragraphBreak + "HelTal:" + Str(integerDigits) + f.separator +
                           QString::fromUtf8("Sträng :") + text + f.paragraphBreak + "Tecken:" + Str(signCode) +
                           QString::fromUtf8("  (2/3 för minus)"),
                       3);
}

// Adds one unit in the last place of a text of decimal digits; a carry out of the first
// digit puts a "1" in front.
void IncrementDigits(QString& digits) {
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      digits[i] = QChar(digits[i].unicode() + 1);
      return;
    }
  }
  digits.prepend('1');
}

// The value written with the "#"-pattern of SPARHTDM: (n - 1) "#", "0.", d "0" when d > 0,
// n "#" when d = 0. A "#" shows a digit only where the value has one and never cuts
// integer digits, so the number of "#" does not matter: the result is the value with
// exactly d decimals (rounded half away from zero), at least one integer digit when d > 0
// and none for a zero value when d = 0, "-" before a negative value, "." as the point.
// The digits are those the runtime carries: 15 significant (Numbers.h NumText).
QString FormatPattern(double value, int decimals) {
  QString s = NumText(value);  // "1234.5", "-.25", "1E+16", "1.5E-07", "0"
  bool negative = false;
  if (s.startsWith('-')) {
    negative = true;
    s.remove(0, 1);
  }
  int exponent = 0;
  const qsizetype e = s.indexOf('E');
  if (e >= 0) {
    exponent = s.mid(e + 1).toInt();
    s.truncate(e);
  }
  QString digits;
  qsizetype intLength = 0;  // digits before the point
  const qsizetype point = s.indexOf('.');
  if (point < 0) {
    digits = s;
    intLength = s.size();
  } else {
    digits = s.left(point) + s.mid(point + 1);
    intLength = point;
  }
  intLength += exponent;
  if (intLength < 0) {
    digits.prepend(QString(-intLength, QChar('0')));
    intLength = 0;
  }
  if (intLength > digits.size()) digits.append(QString(intLength - digits.size(), QChar('0')));

  // Round to the decimals (a value from SPARTBLT_RoundDecimals has no more than these).
  QString kept = digits.left(intLength + decimals);
  const QString rest = digits.mid(intLength + decimals);
  qsizetype keptInt = intLength;
  if (kept.size() < intLength + decimals) kept.append(QString(intLength + decimals - kept.size(), QChar('0')));
  if (!rest.isEmpty() && rest[0] >= '5') {
    const qsizetype before = kept.size();
    IncrementDigits(kept);
    keptInt += kept.size() - before;
  }
  QString intPart = kept.left(keptInt);
  const QString decPart = kept.mid(keptInt);
  while (!intPart.isEmpty() && intPart[0] == '0') intPart.remove(0, 1);
  if (intPart.isEmpty() && decimals > 0) intPart = "0";

  bool zero = true;
  for (const QChar c : kept)
    if (c != '0') zero = false;

  QString f = intPart;
  if (decimals > 0) f += "." + decPart;
  if (negative && !zero) f.prepend('-');
  return f;
}

}  // namespace

void SPARHTDM_FormatNumber(QString& numberText, short& integerDigits, const int& decimals, short& signCode) {
  short& n = integerDigits;
  short& s = signCode;
  // Step 1: parameters (a negative decimals value counts as a bad parameter too: the
  // pattern has no place for it).
  if (s < 0 || s > 4 || n < 1 || decimals < 0) {
    ReportParameter(n, numberText, s);
    return;
  }
  // Step 2: rounding.
  QString r;
  short status = 0;
  SPARTBLT_RoundDecimals(numberText, r, decimals, status);
  if (status == 1) return;
  // Step 3: sign code 4 decides by the value.
  if (s == 4) {
    if (Val(r) >= 0) {
      s = 0;
    } else {
      n = short(n - 1);
      s = 2;
    }
  }
  // Step 4: a negative value without a minus position. Decided by the value, not by a
  // "-" in its text: a small positive value is written with a negative exponent (1E-05).
  if ((s == 0 || s == 1) && Val(r) < 0) SPARHTDM_ReportNegativeSign(r, n, s);
  // Step 5: the pattern.
  QString f = FormatPattern(Val(r), decimals);
  SPARTBLT_NormaliseDecimal(f);
  // Step 6: the width.
  const int w = n + (decimals > 0 ? 1 : 0) + decimals + ((s == 2 || s == 3) ? 1 : 0);
  // Step 7.
  if (f.size() <= w) numberText = QString(w - f.size(), QChar(' ')) + f;
  else ReportParameter(n, f, s);
}

void SPARHTDM_ReportNegativeSign(const QString& valueText, short& integerDigits, short& signCode) {
  const FrameState& f = Frame();
  AUTOMORE_ShowMessage(QString::fromUtf8("Tilldelat VÄRDE för FORMATERING är NEGATIVT och TECKEN-koden") +
                           Str(signCode) + QString::fromUtf8(" ändras!") + f.paragraphBreak +
                           QString::fromUtf8("Värde: ") + valueText,
                       2);
  if (signCode == 0) integerDigits = short(integerDigits - 1);
  signCode = 2;
}

}  // namespace vek
