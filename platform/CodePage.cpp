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

QByteArray ToCp1252(const QString& text) {
  QByteArray out(text.size(), '\0');
  for (qsizetype i = 0; i < text.size(); ++i) out[i] = ToCp1252Char(text[i]);
  return out;
}

QString FromCp1252(const char* bytes, int length) {
  QString out(length, QChar(' '));
  for (int i = 0; i < length; ++i) out[i] = FromCp1252Char(static_cast<unsigned char>(bytes[i]));
  return out;
}

QString FromCp1252(const QByteArray& bytes) { return FromCp1252(bytes.constData(), int(bytes.size())); }

}  // namespace vek
