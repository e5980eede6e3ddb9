// SPARTBLT (blanks, padding, leading zeros, decimal comma, rounding) and
// SPARHTDM (numbers in fixed-width fields).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"
#include "tests/support/FrameFixture.h"

// Failures show the texts, not their bytes.

using namespace vek;
using vek::test::FrameTest;

namespace {

// Each operation run on its arguments and written as one line: the texts between square
// brackets, then the other out arguments.
QString Round(const QString& text, int decimals) {
  // Start values that no successful rounding gives: a result still "unchanged" shows that the
  // operation left its out argument alone, and -1 that it set no status.
  QString result = "unchanged";
  short status = -1;
  SPARTBLT_RoundDecimals(text, result, decimals, status);
  return "[" + result + "] status " + QString::number(status);
}

QString Format(QString text, short digits, int decimals, short sign) {
  SPARHTDM_FormatNumber(text, digits, decimals, sign);
  return QString("[%1] n%2 s%3").arg(text).arg(digits).arg(sign);
}

QString PadZeros(QString text, int width) {
  SPARTBLT_PadLeftZeros(text, width);
  return "[" + text + "]";
}
QString PadBlanks(QString text, int width) {
  SPARTBLT_PadLeftBlanks(text, width);
  return "[" + text + "]";
}
QString PadPoints(QString text, int width) {
  SPARTBLT_PadRightPoints(text, width);
  return "[" + text + "]";
}
// One character of the fill is used, its first: "5" filled with "xyz" to width 3 becomes "xx5".
QString PadBefore(QString text, const QString& fill, int width) {
  SPARTBLT_PadBefore(text, fill, width);
  return "[" + text + "]";
}
QString StripZeros(QString text) {
  // Starts at -1 so that a length of 0, as for "000", is seen to have been written.
  int length = -1;
  SPARTBLT_StripLeadingZeros(text, length);
  return "[" + text + "] length " + QString::number(length);
}

const QString kPb = "\r\n\r\n";
const QString kSep = QString::fromUtf8(" · ");

// length and width are passed as the message shows them, with a blank in the place of a minus: "
// 6" and " 5".
QString PadOverflow(const QString& side, const QString& fill, const QString& length, const QString& width) {
  return QString::fromUtf8("För TECKEN-utfyllnad ") + side +
         QString::fromUtf8(" har STRÄNGEN redan FLER tilllåtna TECKEN än TILL-delas!") + kPb + "Tecken: " + fill +
         kSep + QString::fromUtf8("Stränglängd:") + length + kSep + "Tilldelas:" + width;
}
// The numbers keep their sign place here too, so sign code 0 is passed as " 0" but -1 as "-1".
// text is the value as it stood when the check refused it, which can already be rounded: 99.96 at
// one decimal is reported as "100.0".
QString Parameter(const QString& digits, const QString& text, const QString& sign) {
  return QString::fromUtf8("Modulen SPARHTDM för FORMATERING får FELAKTIG parameter!") + kPb + "HelTal:" + digits +
         kSep + QString::fromUtf8("Sträng :") + text + kPb + "Tecken:" + sign + QString::fromUtf8("  (2/3 för minus)");
}
// sign is the code from before the change, while value is the rounded number in its short text, so
// -0.00005 appears as "-5E-05".
QString Negative(const QString& sign, const QString& value) {
  return QString::fromUtf8("Tilldelat VÄRDE för FORMATERING är NEGATIVT och TECKEN-koden") + sign +
         QString::fromUtf8(" ändras!") + kPb + QString::fromUtf8("Värde: ") + value;
}
// text is the caller's own, not normalised or shortened.
QString RoundFailed(const QString& text) {
  return QString::fromUtf8("Modulen SPARTBLT för AVRUNDNING kan EJ utföras!") + kPb + "IdString: " + text;
}

// One row of the table. The call is kept as a function so that it runs inside the loop, after the
// messages of the row before have been cleared, and not while the table is being built.
struct FormatCase {
  const char* example;
  std::function<QString()> run;
  QString expected;
  QString message = {};  // the one message shown, exact; empty: none
  // Compared only when a message is expected.
  int level = 0;
};

class FormatTest : public FrameTest {};

// The documented examples and edge cases, then cases chosen around them.
TEST_F(FormatTest, ExamplesAndEdgeCases) {
  // Rounding fits adding a half and rounding down: -2.5 becomes -2, and -1.26 at one decimal goes
  // from -12.6 to -12.1 to -13, so -1.3. A formatted field is as wide as its integer digits, plus
  // point and decimals if there are decimals, plus one place for the minus with sign code 2 or 3.
  // So 1234,5 with 5 digits and 2 decimals fills 5 + 1 + 2 = 8 places, one of them blank. For a
  // negative value, code 0 takes the minus from the integer digits, while code 1 widens the field.
  // Code 4 becomes 0 or 2 by the value's sign, with no warning.
  const FormatCase cases[] = {
      // SPARTBLT_RoundDecimals: the documented examples.
      {"round [12,345] 2", [] { return Round("12,345", 2); }, "[12.35] status 0"},
      {"round [1,005] 2 (100 x 1.005 below 100.5)", [] { return Round("1,005", 2); }, "[1] status 0"},
      {"round [0.5] 0", [] { return Round("0.5", 0); }, "[1] status 0"},
      {"round [0.25] 1", [] { return Round("0.25", 1); }, "[.3] status 0"},
      {"round [-0.04] 1", [] { return Round("-0.04", 1); }, "[0] status 0"},
      {"round [] 2", [] { return Round("", 2); }, "[0] status 0"},
      {"round [2.5] 0 (half up)", [] { return Round("2.5", 0); }, "[3] status 0"},
      {"round [-2.5] 0 (towards plus infinity)", [] { return Round("-2.5", 0); }, "[-2] status 0"},
      {"round [1 234,567] 2", [] { return Round("1 234,567", 2); }, "[1234.57] status 0"},
      // SPARTBLT_RoundDecimals: around them.
      {"round [-0.25] 1", [] { return Round("-0.25", 1); }, "[-.2] status 0"},
      {"round [-1.26] 1", [] { return Round("-1.26", 1); }, "[-1.3] status 0"},
      {"round [7.10] 2 (no trailing zeros)", [] { return Round("7.10", 2); }, "[7.1] status 0"},
      {"round [abc] 2", [] { return Round("abc", 2); }, "[0] status 0"},
      {"round [12kg] 0", [] { return Round("12kg", 0); }, "[12] status 0"},
      {"round [1234] -2", [] { return Round("1234", -2); }, "[1200] status 0"},
      {"round [12345678901234567] 0 (exponent form)", [] { return Round("12345678901234567", 0); },
       "[1.23456789012346E+16] status 0"},
      {"round [1E308] 10 (overflow)", [] { return Round("1E308", 10); }, "[unchanged] status 1",
       RoundFailed("1E308"), 3},
      {"round [1,5] 400 (overflow)", [] { return Round("1,5", 400); }, "[unchanged] status 1", RoundFailed("1,5"),
       3},

      // SPARTBLT_PadBefore / PadAfter.
      {"pad zeros [ 42] 5", [] { return PadZeros(" 42", 5); }, "[00042]"},
      {"pad zeros [123456] 5", [] { return PadZeros("123456", 5); }, "[123456]",
       PadOverflow(QString::fromUtf8("FÖRE"), "0", " 6", " 5"), 3},
      {"pad zeros [  12345] 5 (as long as the width)", [] { return PadZeros("  12345", 5); }, "[12345]"},
      {"pad points [AB  ] 5", [] { return PadPoints("AB  ", 5); }, "[AB...]"},
      {"pad points [  AB] 5 (leading blanks stay)", [] { return PadPoints("  AB", 5); }, "[  AB.]"},
      {"pad points [ABCDEF  ] 5", [] { return PadPoints("ABCDEF  ", 5); }, "[ABCDEF]",
       PadOverflow("EFTER", ".", " 6", " 5"), 3},
      {"pad blanks [  7] 4", [] { return PadBlanks("  7", 4); }, "[   7]"},
      {"pad blanks [] 3", [] { return PadBlanks("", 3); }, "[   ]"},
      {"pad blanks [7  ] 2 (trailing blanks count)", [] { return PadBlanks("7  ", 2); }, "[7  ]",
       PadOverflow(QString::fromUtf8("FÖRE"), " ", " 3", " 2"), 3},
      {"pad before [5] fill [xyz] 3", [] { return PadBefore("5", "xyz", 3); }, "[xx5]"},

      // SPARTBLT_StripLeadingZeros.
      {"strip zeros [0 07]", [] { return StripZeros("0 07"); }, "[7] length 1"},
      {"strip zeros [000]", [] { return StripZeros("000"); }, "[] length 0"},
      {"strip zeros [0.5]", [] { return StripZeros("0.5"); }, "[.5] length 2"},
      {"strip zeros [10 0]", [] { return StripZeros("10 0"); }, "[10 0] length 4"},

      // SPARHTDM_FormatNumber: the documented examples.
      {"format [1234,5] n5 d2 s0", [] { return Format("1234,5", 5, 2, 0); }, "[ 1234.50] n5 s0"},
      {"format [-12.3] n4 d1 s2", [] { return Format("-12.3", 4, 1, 2); }, "[  -12.3] n4 s2"},
      {"format [-12.3] n4 d1 s0", [] { return Format("-12.3", 4, 1, 0); }, "[ -12.3] n3 s2",
       Negative(" 0", "-12.3"), 2},
      {"format [0] n3 d0 s0", [] { return Format("0", 3, 0, 0); }, "[   ] n3 s0"},
      {"format [123456] n3 d0 s0", [] { return Format("123456", 3, 0, 0); }, "[123456] n3 s0",
       Parameter(" 3", "123456", " 0"), 3},
      {"format [12.5] n3 d1 s4 (positive)", [] { return Format("12.5", 3, 1, 4); }, "[ 12.5] n3 s0"},
      {"format [12.5] n0 d1 s0", [] { return Format("12.5", 0, 1, 0); }, "[12.5] n0 s0",
       Parameter(" 0", "12.5", " 0"), 3},
      // SPARHTDM_FormatNumber: around them.
      {"format [-7.5] n3 d1 s4 (negative)", [] { return Format("-7.5", 3, 1, 4); }, "[ -7.5] n2 s2"},
      {"format [-5] n2 d0 s1 (widens)", [] { return Format("-5", 2, 0, 1); }, "[ -5] n2 s2",
       Negative(" 1", "-5"), 2},
      {"format [12] n3 d2 s3", [] { return Format("12", 3, 2, 3); }, "[  12.00] n3 s3"},
      {"format [0] n3 d2 s0", [] { return Format("0", 3, 2, 0); }, "[  0.00] n3 s0"},
      {"format [] n2 d2 s0", [] { return Format("", 2, 2, 0); }, "[ 0.00] n2 s0"},
      {"format [,5] n1 d2 s0", [] { return Format(",5", 1, 2, 0); }, "[0.50] n1 s0"},
      {"format [-0.5] n2 d2 s2", [] { return Format("-0.5", 2, 2, 2); }, "[ -0.50] n2 s2"},
      {"format [ 42 ] n6 d0 s0", [] { return Format(" 42 ", 6, 0, 0); }, "[    42] n6 s0"},
      {"format [2.5] n1 d0 s0 (rounds half up)", [] { return Format("2.5", 1, 0, 0); }, "[3] n1 s0"},
      {"format [-0.04] n2 d1 s0 (rounds to zero: no warning)", [] { return Format("-0.04", 2, 1, 0); },
       "[ 0.0] n2 s0"},
      {"format [999] n3 d0 s0 (exactly the width)", [] { return Format("999", 3, 0, 0); }, "[999] n3 s0"},
      {"format [99.96] n2 d1 s0 (rounding adds a digit)", [] { return Format("99.96", 2, 1, 0); },
       "[99.96] n2 s0", Parameter(" 2", "100.0", " 0"), 3},
      {"format [-12] n3 d0 s0 (minus takes an integer digit)", [] { return Format("-12", 3, 0, 0); },
       "[-12] n2 s2", Negative(" 0", "-12"), 2},
      // A small positive value rounds to a text with a negative exponent (1E-05): still
      // no minus, so no warning and the field keeps its width.
      {"format [0.00001] n1 d5 s1 (1E-05 is positive)", [] { return Format("0.00001", 1, 5, 1); },
       "[0.00001] n1 s1"},
      {"format [0.00005] n1 d5 s0 (5E-05 is positive)", [] { return Format("0.00005", 1, 5, 0); },
       "[0.00005] n1 s0"},
      {"format [-0.00005] n1 d5 s1", [] { return Format("-0.00005", 1, 5, 1); }, "[-0.00005] n1 s2",
       Negative(" 1", "-5E-05"), 2},
      {"format [1E+16] n17 d0 s0", [] { return Format("1E+16", 17, 0, 0); }, "[10000000000000000] n17 s0"},
      {"format [12345678.9] n10 d2 s3", [] { return Format("12345678.9", 10, 2, 3); }, "[   12345678.90] n10 s3"},
      {"format [5] n3 d0 s5", [] { return Format("5", 3, 0, 5); }, "[5] n3 s5", Parameter(" 3", "5", " 5"), 3},
      {"format [5] n3 d0 s-1", [] { return Format("5", 3, 0, -1); }, "[5] n3 s-1", Parameter(" 3", "5", "-1"), 3},
      {"format [1E308] n3 d10 s0 (rounding fails)", [] { return Format("1E308", 3, 10, 0); }, "[1E308] n3 s0",
       RoundFailed("1E308"), 3},
  };

  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.example);
    // Without this the messages of earlier rows would still be counted, and every row after the
    // first warning would fail.
    dialogs::Clear();
    EXPECT_EQ(c.run(), c.expected);
    if (c.message.isEmpty()) {
      // The streamed text is evaluated only when the check fails, so first() is not called on an
      // empty list.
      EXPECT_TRUE(Shown().isEmpty()) << Shown().first().text.toStdString();
    } else {
      // Must be an ASSERT: it leaves the test before the lines below index a list that may be
      // empty.
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].kind, DialogKind::Message);
      EXPECT_EQ(Shown()[0].text, c.message);
      EXPECT_EQ(Shown()[0].level, c.level);
    }
  }
}

TEST_F(FormatTest, NegativeWarningComesBeforeTheFormattedNumber) {
  StartForm();
  QString text = "-12.3";
  short digits = 4;
  short sign = 0;
  QString textDuringWarning;
  // The handler runs while the formatting call is still under way and reads the caller's own
  // variable, so it sees what text holds at the moment of the warning.
  dialogs::SetHandler([&](const ShownDialog&) {
    textDuringWarning = text;
    return -1;
  });
  SPARHTDM_FormatNumber(text, digits, 1, sign);
  EXPECT_EQ(textDuringWarning, "-12.3");  // the warning does not stop the formatting
  // With the digits down to 3 and the sign code now 2, the field is 3 + 1 + 1 + 1 = 6 places: one
  // blank and "-12.3".
  EXPECT_EQ(text, " -12.3");
}

TEST_F(FormatTest, NegativeValueWithoutRoomForItsMinus) {
  // Sign code 0: the minus takes an integer digit, so -123 no longer fits 3 digits.
  QString text = "-123";
  short digits = 3;
  short sign = 0;
  SPARHTDM_FormatNumber(text, digits, 0, sign);
  // The field is now 2 digits and a minus, 3 places, but "-123" needs 4. The text stays as it was,
  // while digits and sign keep their adapted values.
  EXPECT_EQ(text, "-123");
  EXPECT_EQ(digits, 2);
  EXPECT_EQ(sign, 2);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].text, Negative(" 0", "-123"));
  EXPECT_EQ(Shown()[0].level, 2);
  // The second message shows the codes after the change, 2 and 2, where the first showed the sign
  // code as it came in.
  EXPECT_EQ(Shown()[1].text, Parameter(" 2", "-123", " 2"));
  EXPECT_EQ(Shown()[1].level, 3);
}

TEST_F(FormatTest, ReportNegativeSignAdaptsDigitsAndSignCode) {
  short digits = 5;
  short sign = 0;
  // Code 0 has no place for a minus, so one of the 5 integer digits is given up for it.
  SPARHTDM_ReportNegativeSign("-1", digits, sign);
  EXPECT_EQ(digits, 4);
  EXPECT_EQ(sign, 2);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, Negative(" 0", "-1"));
  EXPECT_EQ(Shown()[0].level, 2);

  // Both are changed by the call and must be set again. With code 1 the digits stay at 5, since
  // the field grows by the minus instead; the sign code ends as 2 either way.
  digits = 5;
  sign = 1;
  SPARHTDM_ReportNegativeSign("-1", digits, sign);
  EXPECT_EQ(digits, 5);
  EXPECT_EQ(sign, 2);
}

TEST_F(FormatTest, ReportPadOverflowText) {
  // The width comes before the length in the call, but the message shows them the other way round:
  // length 6, then width 5.
  SPARTBLT_ReportPadOverflow("0", QString::fromUtf8("FÖRE"), 5, 6);
  ASSERT_EQ(Shown().size(), 1);
  // Written out in full and not built with PadOverflow, so that an error in that helper cannot
  // hide the same error in the message.
  EXPECT_EQ(Shown()[0].text,
            QString::fromUtf8("För TECKEN-utfyllnad FÖRE har STRÄNGEN redan FLER tilllåtna TECKEN än TILL-delas!"
                              "\r\n\r\nTecken: 0 · Stränglängd: 6 · Tilldelas: 5"));
  EXPECT_EQ(Shown()[0].level, 3);
}

TEST_F(FormatTest, ParameterMessageText) {
  QString text = "123456";
  short digits = 3;
  short sign = 0;
  SPARHTDM_FormatNumber(text, digits, 0, sign);
  ASSERT_EQ(Shown().size(), 1);
  // Spelled out for the same reason as the pad message: it checks the text independently of
  // Parameter.
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen SPARHTDM för FORMATERING får FELAKTIG parameter!\r\n\r\n"
                                               "HelTal: 3 · Sträng :123456\r\n\r\nTecken: 0  (2/3 för minus)"));
}

TEST_F(FormatTest, RoundingFailureLeavesResultAsItWas) {
  QString result = "42";
  short status = 0;
  // 1e300 times 10 to the power 20 is beyond the largest double, about 1.8E308, so the rounding
  // cannot be done.
  SPARTBLT_RoundDecimals("1e300", result, 20, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(result, "42");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen SPARTBLT för AVRUNDNING kan EJ utföras!\r\n\r\nIdString: 1e300"));
  EXPECT_EQ(Shown()[0].level, 3);

  // A later success resets the status.
  SPARTBLT_RoundDecimals("1", result, 0, status);
  // The same status variable held 1 from the failure, so the success must write 0 itself.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(result, "1");
}

// Plain tests without the frame fixture: these text operations are called with no form and no
// settings set up.
TEST(FormatPlainTest, BlanksTrimAndDecimalComma) {
  QString result = "old";
  int length = -1;
  // The source is separate from the result here, whereas the trims below change their text in
  // place. Blanks inside the text go too, not just those at the ends.
  SPARTBLT_StripBlanks(" 1 2  3 ", result, length);
  EXPECT_EQ(result, "123");
  EXPECT_EQ(length, 3);
  SPARTBLT_StripBlanks("   ", result, length);
  EXPECT_EQ(result, "");
  EXPECT_EQ(length, 0);

  QString text = "  a b  ";
  SPARTBLT_TrimLeft(text, length);
  EXPECT_EQ(text, "a b  ");
  // The length is that of the trimmed text: 7 characters less the 2 blanks on the one side.
  EXPECT_EQ(length, 5);
  text = "  a b  ";
  SPARTBLT_TrimRight(text, length);
  EXPECT_EQ(text, "  a b");
  EXPECT_EQ(length, 5);

  // Only the space character is a blank.
  text = "\t a\t";
  SPARTBLT_TrimLeft(text, length);
  EXPECT_EQ(text, "\t a\t");
  SPARTBLT_TrimRight(text, length);
  EXPECT_EQ(text, "\t a\t");
  // The tabs at both ends shield the blank between them, so all 4 characters remain.
  EXPECT_EQ(length, 4);

  text = " 1 234,5 ";
  // Blanks are removed as well as the comma changed, so a number with grouped thousands becomes
  // one that can be read.
  SPARTBLT_NormaliseDecimal(text);
  EXPECT_EQ(text, "1234.5");
  text = "1,2,3";
  SPARTBLT_NormaliseDecimal(text);
  // Every comma becomes a point; whether the outcome is a number is not checked.
  EXPECT_EQ(text, "1.2.3");
}

TEST(FormatPlainTest, NullsStrippedAndLeadingZerosBlanked) {
  int length = -1;
  // Put together from pieces because a C string literal would end at its first null. One null lies
  // inside the text and two at the end, and all three must go.
  QString text = QString("ab") + QChar(0) + "c" + QChar(0) + QChar(0);
  SPARTBLT_StripNulls(text, length);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(length, 3);

  struct Case {
    const char* in;
    const char* out;
  };
  // Only the leading zeros; zeros after the first other character stay.
  for (const Case& c : {Case{"00050", "   50"}, Case{"00000", "     "}, Case{"10200", "10200"},
                        Case{"0 070", "  070"}, Case{"", ""}}) {
    text = c.in;
    // "0 070" becomes two blanks and "070": the run of zeros ends at the blank, so the zero behind
    // it stays. StripLeadingZeros differs, as it turns "0 07" into "7".
    SPARTBLT_LeadingZerosToBlanks(text, length);
    EXPECT_EQ(text, c.out) << c.in;
    // Zeros are replaced one for one, so the length stays that of the input, also when all of it
    // was zeros.
    EXPECT_EQ(length, int(qstrlen(c.in)));
  }
}

}  // namespace

// SPARHTDM works on plain characters and takes the rounded text as the value's short text;
// what it writes stays what its first form wrote (kept here as the reference), over many
// values, widths, decimals and sign codes.
namespace {

// Formats a value with a fixed number of decimals by working on the digits of its short text, not
// on the double. The point is moved by the exponent, the digits are cut and rounded, and the sign
// is put back last. 5E-05 with 5 decimals: digits "5", integer length 1 - 5 = -4, so four zeros go
// in front, giving "00005" with no integer part, and the result is "0.00005".
QString ReferencePattern(double value, int decimals) {
  QString s = NumText(value);
  bool negative = false;
  if (s.startsWith('-')) {
    negative = true;
    // The rest works on digits alone, so the minus must be off before the exponent and point are
    // looked for.
    s.remove(0, 1);
  }
  int exponent = 0;
  const qsizetype e = s.indexOf('E');
  if (e >= 0) {
    // toInt accepts the plus sign, so "+16" from "1E+16" reads as 16.
    exponent = s.mid(e + 1).toInt();
    s.truncate(e);
  }
  QString digits;
  qsizetype intLength = 0;
  const qsizetype point = s.indexOf('.');
  if (point < 0) {
    digits = s;
    intLength = s.size();
  } else {
    digits = s.left(point) + s.mid(point + 1);
    intLength = point;
  }
  // Can now be negative or larger than the number of digits; the two steps below add the zeros
  // that make it a valid cut again.
  intLength += exponent;
  if (intLength < 0) {
    digits.prepend(QString(-intLength, QChar('0')));
    intLength = 0;
  }
  // 1E+16 has the single digit "1" and an integer length of 17, so 16 zeros are added.
  if (intLength > digits.size()) digits.append(QString(intLength - digits.size(), QChar('0')));
  QString kept = digits.left(intLength + decimals);
  const QString rest = digits.mid(intLength + decimals);
  qsizetype keptInt = intLength;
  // Missing decimals are filled with zeros: 12.5 at 2 decimals becomes "1250".
  if (kept.size() < intLength + decimals) kept.append(QString(intLength + decimals - kept.size(), QChar('0')));
  // The first digit cut off decides alone. The sign is off, so a half goes away from zero here.
  if (!rest.isEmpty() && rest[0] >= '5') {
    const qsizetype before = kept.size();
    qsizetype i = kept.size() - 1;
    // Carries the one from the right through any nines. 99.96 at one decimal keeps "999" and cuts
    // "6"; all three turn to 0, i falls below 0 and a "1" goes in front, giving "1000".
    for (; i >= 0; --i) {
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        kept[i] = QChar(kept[i].unicode() + 1);
        break;
      }
    }
    if (i < 0) kept.prepend('1');
    // Grows by one only when a digit was put in front, so that "1000" is split as "100" and "0",
    // not as "10" and "00".
    keptInt += kept.size() - before;
  }
  QString intPart = kept.left(keptInt);
  const QString decPart = kept.mid(keptInt);
  while (!intPart.isEmpty() && intPart[0] == '0') intPart.remove(0, 1);
  // Without decimals a zero stays empty, which gives the all-blank field that the table expects
  // for 0 with 3 digits.
  if (intPart.isEmpty() && decimals > 0) intPart = "0";
  // Judged on the rounded digits, so that -0.04 at one decimal becomes "0.0" without a minus.
  bool zero = true;
  for (const QChar c : kept)
    if (c != '0') zero = false;
  QString f = intPart;
  if (decimals > 0) f += "." + decPart;
  if (negative && !zero) f.prepend('-');
  return f;
}

// The first form's steps 5 to 7 (steps 1 to 4 are unchanged), on a value already rounded.
QString ReferenceFormat(const QString& rounded, short n, int decimals, short s) {
  QString f = ReferencePattern(Val(rounded), decimals);
  SPARTBLT_NormaliseDecimal(f);
  // The field width: integer digits, point, decimals and a place for the minus. 12 digits with 2
  // decimals and sign code 2 make 12 + 1 + 2 + 1 = 16.
  const int w = n + (decimals > 0 ? 1 : 0) + decimals + ((s == 2 || s == 3) ? 1 : 0);
  // "too wide" is a marker for the caller, not a formatted text.
  return f.size() <= w ? QString(w - f.size(), QChar(' ')) + f : QString("too wide");
}

}  // namespace

TEST_F(FrameTest, FormatNumberWritesWhatItsFirstFormWrote) {
  // A fixed seed, so a failing value comes back on the next run.
  std::mt19937_64 random(1218);
  int compared = 0;
  for (int i = 0; i < 60000; ++i) {
    double value = 0;
    // Four kinds of value in turn: thousandths up to a million either way, sevenths with endless
    // decimals, powers of two scaled from very large to very small, and thirds of either sign.
    switch (i % 4) {
      case 0: value = double(qint64(random() % 2000000001ULL) - 1000000000) / 1000.0; break;
      case 1: value = double(qint64(random() % 20000001ULL) - 10000000) / 7.0; break;
      case 2: value = std::ldexp(double(random() >> 11), -int(random() % 70)); break;
      default: value = double(random() % 100000) / 3.0 * ((random() & 1) ? -1 : 1); break;
    }
    const int decimals = int(random() % 5);
    const short sign = short(2 + random() % 2);  // a minus position: no negative-value message
    QString rounded;
    short status = 0;
    // The reference expects a value that is already rounded, so the rounding is done here and
    // checked on its own. FormatNumber below gets the unrounded text and has to round it itself.
    SPARTBLT_RoundDecimals(NumText(value), rounded, decimals, status);
    ASSERT_EQ(status, 0);
    // The short text round trip the formatter relies on.
    ASSERT_EQ(NumText(Val(rounded)), rounded) << rounded.toStdString();
    const QString expected = ReferenceFormat(rounded, 12, decimals, sign);
    // Some values from the third kind have up to 16 integer digits and do not fit 12. FormatNumber
    // would show a parameter message for them, which the last check of the test forbids.
    if (expected == "too wide") continue;
    QString text = NumText(value);
    // Set anew for each value because the call can change both.
    short digits = 12;
    short code = sign;
    SPARHTDM_FormatNumber(text, digits, decimals, code);
    ASSERT_EQ(text, expected) << value << " " << decimals;
    ++compared;
  }
  // Guards against a run that passes because nearly all its values were skipped as too wide.
  EXPECT_GT(compared, 40000);
  EXPECT_TRUE(Shown().isEmpty());
}
