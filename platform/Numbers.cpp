#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <iterator>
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

// The number ScanNumber found (ASCII only: sign, digits, point, exponent), read as strtod
// reads it, without building a text for it; a value out of the double's range goes to strtod
// itself, which says what it becomes.
double ParseNumber(const QChar* chars, qsizetype n) {
  char small[64];
  std::string large;
  char* text = small;
  if (n >= qsizetype(sizeof small)) {
    large.resize(size_t(n));
    text = large.data();
  }
  for (qsizetype i = 0; i < n; ++i) text[i] = char(chars[i].unicode());
  text[n] = '\0';
  const char* first = text[0] == '+' ? text + 1 : text;
  double value = 0;
  const auto [end, error] = std::from_chars(first, text + n, value);
  if (error == std::errc() && end == text + n) return value;
  return std::strtod(text, nullptr);
}

}  // namespace

double Val(const QString& text) {
  const qsizetype start = SkipBlanks(text, 0);
  const qsizetype n = ScanNumber(text, start);
  if (n == 0) return 0.0;
  return ParseNumber(text.constData() + start, n);
}

double NumericValue(const QString& text) {
  // The text without its blanks, tabs and line feeds, read as Val reads it; a field holds
  // few characters, so the packed text is kept on the stack.
  QChar packed[128];
  qsizetype n = 0;
  for (const QChar c : text) {
    if (c == u' ' || c == u'\t' || c == u'\n') continue;
    if (n == qsizetype(std::size(packed))) {
      QString longer = text;
      longer.remove(QChar(' '));
      longer.remove(QChar('\t'));
      longer.remove(QChar('\n'));
      return Val(longer);
    }
    packed[n++] = c;
  }
  return Val(QString::fromRawData(packed, n));
}

bool IsNumber(const QString& text) {
  const qsizetype start = SkipBlanks(text, 0);
  const qsizetype n = ScanNumber(text, start);
  return n > 0 && SkipBlanks(text, start + n) == text.size();
}

QString NumText(double value, int digits) {
  if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
  // Exactly printf's "%.*G" (the standard defines it so), without printf's cost.
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::general, digits);
  char* end = written.ptr;
  if (written.ec != std::errc()) end = buf + std::snprintf(buf, sizeof buf, "%.*G", digits, value);
  end = std::min(end, buf + sizeof buf - 1);
  for (char* c = buf; c < end; ++c)
    if (*c == 'e') *c = 'E';
  // %G keeps trailing zeros off already; take the zero off "0.5" and "-0.5".
  QString s;
  if (end - buf >= 2 && buf[0] == '0' && buf[1] == '.') {
    s = QString::fromLatin1(buf + 1, end - buf - 1);
  } else if (end - buf >= 3 && buf[0] == '-' && buf[1] == '0' && buf[2] == '.') {
    buf[1] = '-';
    s = QString::fromLatin1(buf + 1, end - buf - 1);
  } else {
    s = QString::fromLatin1(buf, end - buf);
  }
  // The exponent keeps two digits at least, as the runtime writes it (1E+16, 1E-05).
  return s;
}

QString SingleText(float value) { return NumText(double(value), 7); }

QString Str(double value) {
  const QString s = NumText(value);
  return s.startsWith('-') ? s : " " + s;
}

}  // namespace vek
