#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vek {
namespace {

// 0x80..0x9F of code page 1252; 0 marks the five unassigned bytes, which map to
// the C1 control of the same value so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Whether any character lies outside Latin-1 or in 0x80-0x9F, four characters a step: a lane
// is outside when its high byte is set, and in 0x80-0x9F when its top three bits are 100.
bool HasOtherChars(const char16_t* text, qsizetype n) {
  constexpr std::uint64_t kHigh8 = 0xFF00FF00FF00FF00ull;
  constexpr std::uint64_t kTop3 = 0x00E000E000E000E0ull;
  constexpr std::uint64_t kC1 = 0x0080008000800080ull;
  constexpr std::uint64_t kOnes = 0x0001000100010001ull;
  constexpr std::uint64_t kSigns = 0x8000800080008000ull;
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint64_t w;
    std::memcpy(&w, text + i, sizeof w);
    const std::uint64_t c1 = (w & kTop3) ^ kC1;  // a zero lane: a C1 character
    if ((w & kHigh8) != 0 || ((c1 - kOnes) & ~c1 & kSigns) != 0) return true;
  }
  for (; i < n; ++i)
    if (text[i] > 0xFF || (text[i] >= 0x80 && text[i] < 0xA0)) return true;
  return false;
}

// Whether any byte lies in 0x80-0x9F, eight bytes a step.
bool HasHighControlBytes(const unsigned char* bytes, int n) {
  constexpr std::uint64_t kTop3 = 0xE0E0E0E0E0E0E0E0ull;
  constexpr std::uint64_t kC1 = 0x8080808080808080ull;
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes + i, sizeof w);
    const std::uint64_t c1 = (w & kTop3) ^ kC1;
    if (((c1 - kOnes) & ~c1 & kC1) != 0) return true;
  }
  for (; i < n; ++i)
    if (bytes[i] >= 0x80 && bytes[i] < 0xA0) return true;
  return false;
}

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
  if (!HasOtherChars(from, n)) return text.toLatin1();
  QByteArray out(n, Qt::Uninitialized);
  char* to = out.data();
  for (qsizetype i = 0; i < n; ++i) to[i] = ToCp1252Char(QChar(from[i]));
  return out;
}

QString FromCp1252(const char* bytes, int length) {
  if (length <= 0) return QString();
  const unsigned char* from = reinterpret_cast<const unsigned char*>(bytes);
  if (!HasHighControlBytes(from, length)) return QString::fromLatin1(bytes, length);
  QString out(length, Qt::Uninitialized);
  QChar* to = out.data();
  for (int i = 0; i < length; ++i) to[i] = FromCp1252Char(from[i]);
  return out;
}

void FromCp1252Changed(const char* bytes, const char* was, QChar* to, int n) {
  constexpr int kPiece = 32;
  const unsigned char* from = reinterpret_cast<const unsigned char*>(bytes);
  for (int at = 0; at < n; at += kPiece) {
    const int m = std::min(kPiece, n - at);
    // A whole piece compares in a few instructions; a size known only at run time calls out.
    if (m == kPiece ? std::memcmp(bytes + at, was + at, kPiece) == 0 : std::memcmp(bytes + at, was + at, size_t(m)) == 0)
      continue;
    if (!HasHighControlBytes(from + at, m)) {
      for (int i = at; i < at + m; ++i) to[i] = QChar(char16_t(from[i]));
    } else {
      for (int i = at; i < at + m; ++i) to[i] = FromCp1252Char(from[i]);
    }
  }
}

QString FromCp1252(const QByteArray& bytes) { return FromCp1252(bytes.constData(), int(bytes.size())); }

QString UpperCase(const QString& text) {
  QString result = text;
  for (QChar& c : result) {
    const QChar upper = c.toUpper();
    if (upper != c && FromCp1252Char(static_cast<unsigned char>(ToCp1252Char(upper))) == upper) c = upper;
  }
  return result;
}

}  // namespace vek
