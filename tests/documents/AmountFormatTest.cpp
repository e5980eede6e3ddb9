// Amounts as the invoice prints them (SPARFTET): grouped by thousands, the caller's
// decimal mark, right-aligned in the integer width plus the text's point and decimals.
#include <gtest/gtest.h>

#include "documents/SPARFTET.h"
#include "frame/FrameState.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

namespace {

// Blanks are written "·" in the table.
QString Blanks(const char* dotted) { return QString::fromUtf8(dotted).replace(QChar(0xB7), QChar(' ')); }

// Message paragraphs are parted by CR LF twice. The expected texts are matched character for
// character, so a bare line feed here would fail them.
const QString kPb = "\r\n\r\n";

// The message for an amount longer than its field. For 12345678901234.00 at width 16 the grouped
// text 12.345.678.901.234:00 has 21 characters, while the field has 16 + 1 + 2 = 19. The amount is
// still returned in full, with status 0.
QString PadOverflow(int length, int width) {
  return QString::fromUtf8(
             "För TECKEN-utfyllnad FÖRE har STRÄNGEN redan FLER tilllåtna TECKEN än TILL-delas!\r\n\r\nTecken:   · "
             "Stränglängd: ") +
         QString::number(length) + QString::fromUtf8(" · Tilldelas: ") + QString::number(width);
}

class AmountFormatTest : public FrameTest {};

TEST_F(AmountFormatTest, WorkedResultsAndEdgeCases) {
  // Two rows stretch the rule. 1.2.3 has the value 1.2, but three characters follow its first
  // point, so it prints three decimals, 1:200. 0.1234567891234 reserves 2 + 1 + 13 = 16 characters
  // yet shows nine decimals, and blanks fill the rest.
  struct Case {
    const char* number;
    short width;
    const char* mark;
    const char* result;      // "·" for blanks
    const char* normalised;  // the number text afterwards
    QString message = {};    // the one message shown (level 3), exact; empty: none
  } cases[] = {
      {"···1234.50", 14, ":", "·········1.234:50", "1234.50"},
      {"·1·234,50", 14, ":", "·········1.234:50", "1234.50"},
      {"-1234567.00", 14, ":", "····-1.234.567:00", "-1234567.00"},
      {"0.5", 14, ":", "·············0:5", "0.5"},
      {"123", 14, ":", "···········123", "123"},
      {"123.", 14, ":", "············123", "123."},
      {"1.2.3", 14, ":", "·············1:200", "1.2.3"},
      {"12345678901234.00", 16, ":", "12.345.678.901.234:00", "12345678901234.00", PadOverflow(21, 19)},
      {"···1234.50", 14, ",", "·········1.234,50", "1234.50"},
      {"", 14, ":", "·············0", ""},
      {"·····", 14, ":", "·············0", ""},
      // Around them: decimals of the text, not of the value; groups; the sign.
      {"12.5", 6, ":", "····12:5", "12.5"},
      {"12.50", 6, ":", "····12:50", "12.50"},
      {"-123456.7", 9, ":", "·-123.456:7", "-123456.7"},
      {"-12", 4, ":", "·-12", "-12"},
      {"-999", 8, ":", "····-999", "-999"},
      {"1000000", 16, ":", "·······1.000.000", "1000000"},
      {"-0.00", 4, ":", "···0:00", "-0.00"},
      {"-0.05", 4, ":", "··-0:05", "-0.05"},
      {"0.1234567891234", 2, ":", "·····0:123456789", "0.1234567891234"},
      {"12abc", 4, ":", "··12", "12abc"},
      {"12e3", 4, ":", "··12", "12e3"},  // no exponent: the number ends at the letter
      {"+7", 2, ":", "·7", "+7"},
      {"12,5", 4, ",", "··12,5", "12.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + std::to_string(c.width) + " " + c.mark);
    // Messages pile up between calls, so without this a row would also see those of the rows
    // before it.
    dialogs::Clear();
    QString number = Blanks(c.number);
    // The start values here and in status are ones the formatter never returns in these rows, so
    // an output it fails to set shows up.
    QString result = "untouched";
    short status = 9;
    SPARFTET_FormatAmount(number, result, c.mark, c.width, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(result, Blanks(c.result));
    // The number is an in-out parameter: blanks are dropped and a decimal comma becomes a point,
    // but trailing letters as in 12abc stay.
    EXPECT_EQ(number, c.normalised);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty());
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, c.message);
      EXPECT_EQ(Shown()[0].level, 3);
    }
  }
}

// The point is refused as a decimal mark because it already parts the thousands. An empty mark is
// refused too, and the message then ends right after its caption.
TEST_F(AmountFormatTest, AnotherDecimalMarkIsRefusedWithTheParameterMessage) {
  for (const char* mark : {";", ".", ""}) {
    SCOPED_TRACE(mark);
    dialogs::Clear();
    QString number = " 1 234,50";
    QString result = "untouched";
    short status = 9;
    SPARFTET_FormatAmount(number, result, mark, 14, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(result, "untouched");
    EXPECT_EQ(number, " 1 234,50");  // not even normalised
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen SPARFTET för FORMATERING får FELAKTIG parameter!") + kPb +
                                   QString::fromUtf8("Värde: 1 234,50") + kPb + "HelTal: 14" + kPb + "Tecken: " +
                                   mark);
  }
}

TEST_F(AmountFormatTest, AValueThatCannotBeWrittenGivesTheSupportReport) {
  StartForm();
  // More digits than a floating value holds.
  const QString digits = "1" + QString(400, QChar('0')) + ".00";
  // A separate copy goes in, since the formatter may rewrite it; digits itself is needed for the
  // expected report. Its 401 integer digits exceed the largest double, about 1.8e308.
  QString number = digits;
  QString result = "untouched";
  short status = 9;
  SPARFTET_FormatAmount(number, result, ":", 16, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(result, "untouched");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  // Only the start of the report is compared. DecTal is 2 because two characters follow the point
  // in the text.
  EXPECT_TRUE(ReportBody(Shown()[0])
                  .startsWith(QString::fromUtf8("Modulen SPARFTET för FORMATERING av FLYTTAL kan EJ utföras!") + kPb +
                              QString::fromUtf8("Värde:") + digits + kPb + "HelTal: 16" + kPb + "DecTal: 2"))
      << ReportBody(Shown()[0]).toStdString();
}

}  // namespace
