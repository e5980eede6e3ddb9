#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "platform/FixedText.h"
#include "platform/Numbers.h"

using namespace vek;

TEST(Numbers, ValReadsAsFarAsTheTextIsANumber) {
  struct Case { const char* text; double value; } cases[] = {
      {"", 0}, {"abc", 0}, {"  12", 12}, {" 1.0000", 1}, {"-2.5x", -2.5}, {".5", 0.5},
      {"1E3", 1000}, {"1E", 1}, {"12 34", 12}, {"+7", 7}, {"-", 0}, {"1.2.3", 1.2}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Numbers, ShortTextAndSignPosition) {
  struct Case { double value; const char* text; } cases[] = {
      {0, "0"}, {7, "7"}, {-1, "-1"}, {0.5, ".5"}, {-0.25, "-.25"}, {1234.5, "1234.5"},
      {1e16, "1E+16"}, {123456789012345.0, "123456789012345"}, {0.1 + 0.2, ".3"}};
  for (const auto& c : cases) EXPECT_EQ(NumText(c.value), c.text) << c.value;
  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-1), "-1");
}

TEST(Numbers, IsNumberWantsTheWholeText) {
  EXPECT_TRUE(IsNumber(" 12.5 "));
  EXPECT_TRUE(IsNumber("-3"));
  EXPECT_FALSE(IsNumber("12a"));
  EXPECT_FALSE(IsNumber(""));
}

// The conversions are written for speed (from_chars, to_chars, no texts built on the way);
// what they give stays what the first forms gave: strtod over the scanned number, printf's
// "%.*G", and the fixed-width texts by QString's own steps. Compared here on many values.
namespace {

double ReferenceVal(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  // The number's length as Val scans it.
  qsizetype i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  qsizetype digits = 0;
  auto digit = [&](qsizetype k) { return k < text.size() && text[k].isDigit() && text[k].unicode() < 128; };
  while (digit(i)) { ++i; ++digits; }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (digit(i)) { ++i; ++digits; }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    qsizetype j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    qsizetype e = 0;
    while (digit(j)) { ++j; ++e; }
    if (e > 0) i = j;
  }
  return std::strtod(text.mid(start, i - start).toStdString().c_str(), nullptr);
}

double ReferenceNumericValue(const QString& text) {
  QString packed = text;
  packed.remove(QChar(' '));
  packed.remove(QChar('\t'));
  packed.remove(QChar('\n'));
  return ReferenceVal(packed);
}

QString ReferenceNumText(double value, int digits = 15) {
  if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, value);
  QString s = QString::fromLatin1(buf);
  if (s.startsWith("0.")) s.remove(0, 1);
  else if (s.startsWith("-0.")) s.remove(1, 1);
  return s;
}

QString ReferenceFit(const QString& value, int n) {
  if (n <= 0) return {};
  if (value.size() >= n) return value.left(n);
  return value + QString(n - value.size(), QChar(' '));
}

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

}  // namespace

TEST(Numbers, ConversionsGiveWhatStrtodAndPrintfGive) {
  std::mt19937_64 random(20241218);
  auto number = [&](int kind) -> double {
    switch (kind) {
      case 0: {
        const quint64 bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
      }
      case 1: return double(qint64(random() % 2000000001ULL) - 1000000000) / 100.0;
      case 2: return double(qint64(random() % 20000001ULL) - 10000000) / 1000.0 * double(random() % 1000) / 7.0;
      case 3: return std::ldexp(double(random() >> 11), -int(random() % 80));
      default: return double(random() % 100000) / 3.0;
    }
  };
  for (int i = 0; i < 200000; ++i) {
    const double v = number(i % 5);
    for (int digits : {15, 7}) {
      const QString text = NumText(v, digits);
      ASSERT_EQ(text, ReferenceNumText(v, digits)) << v;
      ASSERT_TRUE(Same(Val(text), ReferenceVal(text))) << text.toStdString();
    }
  }
  // Texts as fields hold them: blanks anywhere, signs, points, exponents, other characters.
  const QString alphabet = QString::fromUtf8(" 0123456789 .-+Ee\t\nx,ä 1 2");
  for (int i = 0; i < 200000; ++i) {
    QString text;
    const int length = int(random() % 24);
    for (int k = 0; k < length; ++k) text += alphabet[qsizetype(random() % quint64(alphabet.size()))];
    ASSERT_TRUE(Same(Val(text), ReferenceVal(text))) << text.toStdString();
    ASSERT_TRUE(Same(NumericValue(text), ReferenceNumericValue(text))) << text.toStdString();
  }
  for (const char* text : {"1E400", "-1E400", "1E-400", "4.9E-324", "+.5", "-.5", "5.", "+", "-", ".", "1e+05",
                           "00012.500", "123456789012345678901234567890", "1.7976931348623157E308"}) {
    EXPECT_TRUE(Same(Val(text), ReferenceVal(text))) << text;
    EXPECT_TRUE(Same(NumericValue(text), ReferenceNumericValue(text))) << text;
  }
  const QString longField = QString(300, QChar(' ')) + "12 345.5" + QString(300, QChar(' '));
  EXPECT_EQ(NumericValue(longField), 12345.5);
  for (int decimals = 0; decimals <= 22; ++decimals)
    EXPECT_EQ(std::pow(10.0, double(decimals)), std::stod("1e" + std::to_string(decimals))) << decimals;
}

TEST(FixedText, CutPutAndFitAsTheirFirstForms) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    QString text;
    const int length = int(random() % 12);
    for (int k = 0; k < length; ++k) text += QChar('a' + int(random() % 26));
    const int p = int(random() % 16) - 2;
    const int n = int(random() % 10) - 2;
    const QString value = QString("XYZW").left(int(random() % 5));
    EXPECT_EQ(Fit(text, n), ReferenceFit(text, n));
    const QString cut = p < 1 || n <= 0 ? ReferenceFit(QString(), n) : ReferenceFit(text.mid(p - 1, n), n);
    ASSERT_EQ(Cut(text, p, n), cut) << text.toStdString() << " " << p << " " << n;
    QString put = text;
    QString expected = text;
    if (p >= 1 && n > 0) {
      if (expected.size() < p - 1 + n) expected += QString(p - 1 + n - expected.size(), QChar(' '));
      expected.replace(p - 1, n, ReferenceFit(value, n));
    }
    Put(put, p, n, value);
    ASSERT_EQ(put, expected) << text.toStdString() << " " << p << " " << n;
    // The in-place forms give what Cut and Fit give whatever the target held (nothing, a short
    // or a long text), and leave a copy sharing the target's text alone.
    QString target = i % 3 == 0 ? QString() : QString(int(random() % 12), QChar('q'));
    const QString copy = i % 2 == 0 ? target : QString();
    const QString copyBefore(copy.constData(), copy.size());
    CutInto(target, text, p, n);
    ASSERT_EQ(target, Cut(text, p, n)) << text.toStdString() << " " << p << " " << n;
    ASSERT_EQ(target.isNull(), Cut(text, p, n).isNull());
    FitInto(target, text, n);
    ASSERT_EQ(target, Fit(text, n));
    ASSERT_EQ(copy, copyBefore);
  }
  QString self = "abcdef";
  Put(self, 3, 4, self);
  EXPECT_EQ(self, "ababcd");
}
