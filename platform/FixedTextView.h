#pragma once
// Fixed-width texts read in place: characters p..p+n-1 (1-based) without a copy, for a walk
// that tests a few fields of the record buffer before it unpacks a record (FixedText.h cuts
// and pads copies).
#include <QString>
#include <QStringView>
#include <algorithm>

namespace vek {

// Characters p..p+n-1 of the text, fewer where the text ends sooner.
inline QStringView CutView(const QString& text, int p, int n) {
  if (n <= 0 || p < 1 || p - 1 >= text.size()) return {};
  return QStringView(text).mid(p - 1, std::min<qsizetype>(n, text.size() - (p - 1)));
}

// Whether characters p..p+n-1 are all blanks, as IsBlank(Cut(text, p, n)).
inline bool IsBlankAt(const QString& text, int p, int n) {
  for (QChar c : CutView(text, p, n))
    if (c != ' ') return false;
  return true;
}

}  // namespace vek
