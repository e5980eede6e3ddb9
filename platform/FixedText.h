#pragma once
// Fixed-width texts: records and file lines are read and written by position p:n
// (1-based position p, n characters), always through these helpers.
#include <QString>

namespace vek {

// Characters p..p+n-1 of the text, blank-padded when the text is shorter.
QString Cut(const QString& text, int p, int n);
// Everything from position p on; empty when the text is shorter.
QString CutRest(const QString& text, int p);
// Writes value, cut or blank-padded to n, at p..p+n-1; the text grows with blanks if needed.
void Put(QString& text, int p, int n, const QString& value);
// The value cut or blank-padded on the right to exactly n characters.
QString Fit(const QString& value, int n);
// target := Fit(value, n) and target := Cut(text, p, n), writing into target's own storage when
// it holds enough: a record walk unpacks every field of every record it reads.
void FitInto(QString& target, QStringView value, int n);
void CutInto(QString& target, const QString& text, int p, int n);
// True when the text is empty or holds blanks only.
bool IsBlank(const QString& text);
// Trailing blanks removed (blanks only, not other white space).
QString TrimRightBlanks(const QString& text);
QString TrimBlanks(const QString& text);

}  // namespace vek
