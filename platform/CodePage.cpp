#include "platform/CodePage.h"

#include <array>

namespace vek {
namespace {

// 0x80..0x9F of code page 1252; 0 marks the five unassigned bytes, which map to
// the C1 control of the same value so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QChar FromCp1252Char(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) return QChar(kHigh[b - 0x80]);
  return QChar(char16_t(b));
}

char ToCp1252Char(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == u) return char(0x80 + i);
  }
  if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0) return char(u);
  return '?';
}

// Every record read or written crosses here twice (the whole 1,024-character buffer). Text
// without the code page's 0x80-0x9F characters is plain Latin-1, which the toolkit converts
// fast; only the rest goes character by character.
QByteArray ToCp1252(const QString& text) {
  const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
  const qsizetype n = text.size();
  bool latin1 = true;
  for (qsizetype i = 0; i < n; ++i) latin1 &= from[i] < 0x80 || (from[i] >= 0xA0 && from[i] <= 0xFF);
  if (latin1) return text.toLatin1();
  QByteArray out(n, Qt::Uninitialized);
  char* to = out.data();
  for (qsizetype i = 0; i < n; ++i) to[i] = ToCp1252Char(QChar(from[i]));
  return out;
}

QString FromCp1252(const char* bytes, int length) {
  if (length <= 0) return QString();
  const unsigned char* from = reinterpret_cast<const unsigned char*>(bytes);
  bool latin1 = true;
  for (int i = 0; i < length; ++i) latin1 &= from[i] < 0x80 || from[i] >= 0xA0;
  if (latin1) return QString::fromLatin1(bytes, length);
  QString out(length, Qt::Uninitialized);
  QChar* to = out.data();
  for (int i = 0; i < length; ++i) to[i] = FromCp1252Char(from[i]);
  return out;
}

QString FromCp1252(const QByteArray& bytes) { return FromCp1252(bytes.constData(), int(bytes.size())); }

}  // namespace vek
