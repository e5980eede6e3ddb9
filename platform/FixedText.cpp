#include "platform/FixedText.h"

namespace vek {

QString Fit(const QString& value, int n) {
  if (n <= 0) return {};
  if (value.size() >= n) return value.left(n);
  return value + QString(n - value.size(), QChar(' '));
}

QString Cut(const QString& text, int p, int n) {
  if (p < 1 || n <= 0) return Fit(QString(), n);
  return Fit(text.mid(p - 1, n), n);
}

QString CutRest(const QString& text, int p) {
  if (p < 1 || p > text.size()) return {};
  return text.mid(p - 1);
}

void Put(QString& text, int p, int n, const QString& value) {
  if (p < 1 || n <= 0) return;
  const int end = p - 1 + n;
  if (text.size() < end) text += QString(end - text.size(), QChar(' '));
  text.replace(p - 1, n, Fit(value, n));
}

bool IsBlank(const QString& text) {
  for (QChar c : text)
    if (c != ' ') return false;
  return true;
}

QString TrimRightBlanks(const QString& text) {
  qsizetype n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return text.left(n);
}

QString TrimBlanks(const QString& text) {
  qsizetype b = 0;
  while (b < text.size() && text[b] == ' ') ++b;
  return TrimRightBlanks(text.mid(b));
}

}  // namespace vek
