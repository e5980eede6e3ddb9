#include "frame/SPARHTDM.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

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
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return;
    }
  }
  digits.insert(digits.begin(), '1');
}

// The value written with the "#"-pattern of SPARHTDM: (n - 1) "#", "0.", d "0" when d > 0,
// n "#" when d = 0. A "#" shows a digit only where the value has one and never cuts
// integer digits, so the number of "#" does not matter: the result is the value with
// exactly d decimals (rounded half away from zero), at least one integer digit when d > 0
// and none for a zero value when d = 0, "-" before a negative value, "." as the point.
// The digits are those the runtime carries: 15 significant (Numbers.h NumText), given here
// as the value's short text. Worked on plain characters: every number of every field passes
// through here.
QString FormatPattern(const QString& shortText, int decimals) {
  std::string s = shortText.toStdString();  // "1234.5", "-.25", "1E+16", "1.5E-07", "0"
  bool negative = false;
  if (!s.empty() && s[0] == '-') {
    negative = true;
    s.erase(0, 1);
  }
  long exponent = 0;
  const size_t e = s.find('E');
  if (e != std::string::npos) {
    exponent = std::strtol(s.c_str() + e + 1, nullptr, 10);
    s.resize(e);
  }
  std::string digits;
  long intLength = 0;  // digits before the point
  const size_t point = s.find('.');
  if (point == std::string::npos) {
    digits = s;
    intLength = long(s.size());
  } else {
    digits = s.substr(0, point) + s.substr(point + 1);
    intLength = long(point);
  }
  intLength += exponent;
  if (intLength < 0) {
    digits.insert(0, size_t(-intLength), '0');
    intLength = 0;
  }
  if (intLength > long(digits.size())) digits.append(size_t(intLength) - digits.size(), '0');

  // Round to the decimals (a value from SPARTBLT_RoundDecimals has no more than these).
  const size_t wanted = size_t(intLength + decimals);
  std::string kept = digits.substr(0, std::min(wanted, digits.size()));
  const bool roundUp = digits.size() > wanted && digits[wanted] >= '5';
  long keptInt = intLength;
  if (kept.size() < wanted) kept.append(wanted - kept.size(), '0');
  if (roundUp) {
    const size_t before = kept.size();
    IncrementDigits(kept);
    keptInt += long(kept.size() - before);
  }
  std::string intPart = kept.substr(0, size_t(keptInt));
  const std::string decPart = kept.substr(size_t(keptInt));
  const size_t firstNonZero = intPart.find_first_not_of('0');
  intPart.erase(0, firstNonZero == std::string::npos ? intPart.size() : firstNonZero);
  if (intPart.empty() && decimals > 0) intPart = "0";

  const bool zero = kept.find_first_not_of('0') == std::string::npos;

  std::string f;
  if (negative && !zero) f += '-';
  f += intPart;
  if (decimals > 0) {
    f += '.';
    f += decPart;
  }
  return QString::fromLatin1(f.data(), qsizetype(f.size()));
}

// The value's short text: the rounded text itself when it reads back to the value and is
// written again the same (15 digits go through a double and back unchanged for every
// normal value), else written anew.
QString ShortText(const QString& rounded, double value) {
  if (value == 0 || std::fabs(value) >= std::numeric_limits<double>::min()) {
    if (!rounded.isEmpty() && !rounded.contains(QChar(' ')) && !rounded.contains(QChar(',')) &&
        rounded.size() <= 24)
      return rounded;
  }
  return NumText(value);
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
  const double value = Val(r);
  // Step 3: sign code 4 decides by the value.
  if (s == 4) {
    if (value >= 0) {
      s = 0;
    } else {
      n = short(n - 1);
      s = 2;
    }
  }
  // Step 4: a negative value without a minus position. Decided by the value, not by a
  // "-" in its text: a small positive value is written with a negative exponent (1E-05).
  if ((s == 0 || s == 1) && value < 0) SPARHTDM_ReportNegativeSign(r, n, s);
  // Step 5: the pattern.
  QString f = FormatPattern(ShortText(r, value), decimals);
  SPARTBLT_NormaliseDecimal(f);
  // Step 6: the width.
  const int w = n + (decimals > 0 ? 1 : 0) + decimals + ((s == 2 || s == 3) ? 1 : 0);
  // Step 7.
  if (f.size() <= w) numberText = f.rightJustified(w, QChar(' '));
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
