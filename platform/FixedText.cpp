/*
 * Cuts, pads and overwrites fields of fixed-width text by 1-based position. Fit sets the width
 * that Cut and FitInto also keep, and CutInto narrows its source to a view before handing it to
 * FitInto. A position outside the text reads as blanks, and a width of zero or less gives an empty
 * text.
 */
#include "platform/FixedText.h"

#include <algorithm>

namespace vek {

QString Fit(const QString& value, int n) {
  if (n <= 0) return {};
  if (value.size() >= n) return value.left(n);
  // Left unfilled because the copy and the fill below together set each of the n characters.
  QString fitted(n, Qt::Uninitialized);
  QChar* out = fitted.data();
  std::copy(value.cbegin(), value.cend(), out);
  std::fill(out + value.size(), out + n, QChar(' '));
  return fitted;
}

QString Cut(const QString& text, int p, int n) {
  if (n <= 0) return {};
  if (p < 1 || p - 1 >= text.size()) return QString(n, QChar(' '));
  if (p - 1 + n <= text.size()) return text.mid(p - 1, n);
  // The field runs past the end: Cut("ABCDE", 4, 4) takes "DE" and pads it to "DE  ".
  return Fit(QStringView(text).mid(p - 1).toString(), n);
}

void FitInto(QString& target, QStringView value, int n) {
  if (n <= 0) {
    target = QString();
    return;
  }
  const qsizetype kept = std::min<qsizetype>(value.size(), n);
  const QChar* own = target.constData();
  // The value may view target's own characters, as when CutInto gets one string as both text and
  // target; resizing or writing in place could then spoil the source, so Fit builds a separate
  // text first.
  const bool overlaps = value.data() < own + target.size() && own < value.data() + value.size();
  if (!target.isDetached() || target.capacity() < n || overlaps) {
    target = Fit(value.left(kept).toString(), n);
    return;
  }
  if (target.size() != n) target.resize(n);
  QChar* out = target.data();
  std::copy(value.begin(), value.begin() + kept, out);
  std::fill(out + kept, out + n, QChar(' '));
}

void CutInto(QString& target, const QString& text, int p, int n) {
  if (n <= 0) {
    target = QString();
    return;
  }
  if (p < 1 || p - 1 >= text.size()) return FitInto(target, QStringView(), n);
  FitInto(target, QStringView(text).mid(p - 1, std::min<qsizetype>(n, text.size() - (p - 1))), n);
}

QString CutRest(const QString& text, int p) {
  if (p < 1 || p > text.size()) return {};
  return text.mid(p - 1);
}

void Put(QString& text, int p, int n, const QString& value) {
  if (p < 1 || n <= 0) return;
  // A real copy of the characters, since growing or overwriting text would change the value while
  // it is read.
  if (&value == &text) return Put(text, p, n, QString(value.constData(), value.size()));
  const int end = p - 1 + n;
  if (text.size() < end) text.resize(end, QChar(' '));
  // In place: the value cut or blank-padded to the field.
  QChar* field = text.data() + (p - 1);
  const qsizetype kept = std::min<qsizetype>(value.size(), n);
  std::copy(value.cbegin(), value.cbegin() + kept, field);
  std::fill(field + kept, field + n, QChar(' '));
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
