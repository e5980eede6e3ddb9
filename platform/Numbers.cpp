#include "platform/Numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vek {
namespace {

// Length of the number at the start of s (after pos); 0 when there is none.
qsizetype ScanNumber(const QString& s, qsizetype pos) {
  qsizetype i = pos;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  qsizetype digits = 0;
  while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++digits; }
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    qsizetype j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    qsizetype e = 0;
    while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) { ++j; ++e; }
    if (e > 0) i = j;
  }
  return i - pos;
}

qsizetype SkipBlanks(const QString& s, qsizetype i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

}  // namespace

double Val(const QString& text) {
  const qsizetype start = SkipBlanks(text, 0);
  const qsizetype n = ScanNumber(text, start);
  if (n == 0) return 0.0;
  const std::string s = text.mid(start, n).toStdString();
  return std::strtod(s.c_str(), nullptr);
}

double NumericValue(const QString& text) {
  QString packed = text;
  packed.remove(QChar(' '));
  packed.remove(QChar('\t'));
  packed.remove(QChar('\n'));
  return Val(packed);
}

bool IsNumber(const QString& text) {
  const qsizetype start = SkipBlanks(text, 0);
  const qsizetype n = ScanNumber(text, start);
  return n > 0 && SkipBlanks(text, start + n) == text.size();
}

QString NumText(double value, int digits) {
  if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, value);
  QString s = QString::fromLatin1(buf);
  // %G keeps trailing zeros off already; take the zero off "0.5" and "-0.5".
  if (s.startsWith("0.")) s.remove(0, 1);
  else if (s.startsWith("-0.")) s.remove(1, 1);
  // The exponent keeps two digits at least, as the runtime writes it (1E+16, 1E-05).
  return s;
}

QString SingleText(float value) { return NumText(double(value), 7); }

QString Str(double value) {
  const QString s = NumText(value);
  return s.startsWith('-') ? s : " " + s;
}

}  // namespace vek
