#pragma once
// Code page 1252: every text file and record of the suite is one byte per character
// in this code page. Convert only where bytes cross into or out of the suite.
#include <QByteArray>
#include <QString>

namespace vek {

// Characters with no place in code page 1252 become '?'.
QByteArray ToCp1252(const QString& text);
QString FromCp1252(const QByteArray& bytes);
QString FromCp1252(const char* bytes, int length);
// Makes to[0..n) the characters of bytes[0..n) where they differ from was[0..n), the bytes
// to already holds; the rest is left as it stands. A record read after a record of the same
// file changes only some of its characters.
void FromCp1252Changed(const char* bytes, const char* was, QChar* to, int n);

// One character each way; used by the record engine on key bytes.
char ToCp1252Char(QChar c);
QChar FromCp1252Char(unsigned char b);

// The one upper-casing of keys, codes and user fields: a letter whose capital is a character of
// the code page is upper-cased; any other (ß, µ) stays as it is, so a text keeps its length and
// never gains a '?' on the way to its record.
QString UpperCase(const QString& text);

}  // namespace vek
