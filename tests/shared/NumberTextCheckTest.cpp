// The check of an amount box's text as the user types it, and a percentage taken off an
// amount.
#include <gtest/gtest.h>

#include "shared/PROCENTS.h"
#include "shared/TESTHTDM.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

// Runs typed amounts through the text check and then amounts through the percentage deduction. The
// check reports in two ways, by a status and by an error box, and the tests compare both. Its
// text, digit count and sign code are passed as variables because it may rewrite them, so each
// case works on fresh copies or deliberately carries the values on. The fixture adds nothing of
// its own to the frame's.
class NumberTextCheckTest : public FrameTest {};

// One typed text with its limits. As the cases show, sign code 0 takes no sign, 1 takes a plus, 2
// demands a minus and 3 takes a minus.
struct Case {
  const char* text;
  short digits;
  short decimals;
  short sign;
  // Refused: the box's first line; accepted: empty.
  const char* refusal;
  // Left empty, the second line of the box is not compared.
  const char* second = "";
};

// Where a text breaks several rules the first one decides: "+5" under code 2 is refused for its
// plus, not for the missing minus.
TEST_F(NumberTextCheckTest, RulesInOrder) {
  const Case cases[] = {
      {"", 3, 2, 0, ""},
      {"12.5", 3, 2, 0, ""},
      {"1234", 3, 2, 0, "Angivet HELTAL har FLER än 3 siffor!", "Felaktiga HELTALS-siffror!"},
      {"-123", 3, 0, 3, ""},
      {"+123", 3, 0, 1, "Angivet HELTAL har FLER än 3 siffor!"},  // a plus takes a digit's place
      {"+12", 3, 0, 1, ""},
      {"+5", 3, 0, 0, "Angivet PLUS-tecken EJ tillåtet!", "Avser POSITIVA tal!"},
      {"+5", 3, 0, 2, "Angivet PLUS-tecken EJ tillåtet!"},
      {"-5", 3, 0, 1, "Angivet MINUS-tecken EJ tillåtet!", "Avser NEGATIVA tal!"},
      {"5", 3, 0, 2, "Endast NEGATIVT angivet TAL accepteras!", "Felaktigt POSITIVT tal!"},
      {"1.5", 3, 0, 0, "Angiven DECIMAL är EJ tillåten!", "Avser DECIMAL-position!"},
      {"1.2.3", 3, 2, 0, "Angiven SPECIAL-tecken [ . ] är EJ tillåtet!", "Inga DUBLETTER tillåts!"},
      {"++1", 3, 2, 1, "Angiven SPECIAL-tecken [ + ] är EJ tillåtet!"},
      {"--1", 3, 2, 3, "Angiven SPECIAL-tecken [ - ] är EJ tillåtet!"},
      {"1.234", 3, 2, 0, "Angivna DECIMALER har FLER än 2 siffor!", "Felaktiga DECIMAL-siffror!"},
      {"-", 3, 2, 3, ""},  // still typing
      {"+", 3, 2, 1, ""},
      {".5", 3, 2, 0, "Angivet TECKEN-värde [ . ] är EJ tillåtet!", "Endast NUMERISK tillåts!"},
      {"x5", 3, 2, 0, "Angivet TECKEN-värde [ x ] är EJ tillåtet!"},
      // Later characters: only digits and the point, a sign only in front, blanks only around.
      {"1x5", 3, 2, 0, "Angivet TECKEN-värde [ x ] är EJ tillåtet!", "Endast NUMERISK tillåts!"},
      {"12-", 3, 2, 3, "Angivet TECKEN-värde [ - ] är EJ tillåtet!"},
      {"1 2", 3, 2, 0, "Angivet TECKEN-värde [   ] är EJ tillåtet!"},
      {"  -12.5", 3, 2, 3, ""},
      {"  1.50", 3, 2, 0, ""},        // as the number formatting writes it into the box
      {"     12345.50", 11, 2, 0, ""},
      {"12.5  ", 3, 2, 0, ""},
      {"  .5", 3, 2, 0, ""},
      {"12.", 3, 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs::Clear();
    QString text = c.text;
    short digits = c.digits;
    short sign = c.sign;
    // Neither outcome is 9, so a call that forgot to set the status would fail the test.
    short status = 9;
    TESTHTDM_CheckNumberText(text, digits, c.decimals, sign, status);
    // An accepted text must also stay silent, so the box list is checked before going on to the
    // next case.
    if (QString(c.refusal).isEmpty()) {
      EXPECT_EQ(status, 0);
      EXPECT_TRUE(Shown().isEmpty());
      continue;
    }
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    const ShownDialog& d = Shown()[0];
    EXPECT_EQ(d.kind, DialogKind::Box);
    EXPECT_EQ(d.title, "Felmeddelande");
    // A blank line parts the rule that was broken from its explanation, so exactly two pieces are
    // expected.
    const QStringList lines = d.text.split("\r\n\r\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString::fromUtf8(c.refusal));
    if (*c.second) {
      EXPECT_EQ(lines[1], QString::fromUtf8(c.second));
    }
  }
}

TEST_F(NumberTextCheckTest, CommaBecomesAPointAndSignCodeFourDecides) {
  QString text = "12,5";
  short digits = 3;
  short sign = 0;
  short status = 9;
  TESTHTDM_CheckNumberText(text, digits, 2, sign, status);
  EXPECT_EQ(status, 0);
  // The point is written back into the caller's text, not just used while checking.
  EXPECT_EQ(text, "12.5");

  text = "-5";
  sign = 4;
  TESTHTDM_CheckNumberText(text, digits, 2, sign, status);
  EXPECT_EQ(status, 0);
  // Code 4 is settled by the text itself: the minus uses up one of the three digits, leaving 2,
  // and the code becomes 2.
  EXPECT_EQ(digits, 2);
  EXPECT_EQ(sign, 2);

  text = "-";
  // The last call rewrote both values, so they are set again. Otherwise code 4 would not be
  // tested.
  digits = 3;
  sign = 4;
  TESTHTDM_CheckNumberText(text, digits, 2, sign, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(digits, 2);
  EXPECT_EQ(sign, 2);

  // On the way to -0.5 the minus stays allowed.
  for (const char* typed : {"-0", "-0,", "-0.5", " -0"}) {
    // A value of zero so far must not count as positive here, or the user could never type on to
    // -0.5.
    text = typed;
    digits = 3;
    sign = 4;
    TESTHTDM_CheckNumberText(text, digits, 2, sign, status);
    EXPECT_EQ(status, 0) << typed;
    EXPECT_EQ(sign, 2) << typed;
  }

  text = "5";
  digits = 3;
  sign = 4;
  TESTHTDM_CheckNumberText(text, digits, 2, sign, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(digits, 3);
  // Without a minus code 4 turns into 0 and the digit count stays 3.
  EXPECT_EQ(sign, 0);
  EXPECT_TRUE(Shown().isEmpty());

  // The minus costs a digit: -123 no longer fits three digits under code 4.
  text = "-123";
  // The digit count is still 3 from the case before. The minus lowers it to 2, and 123 has three
  // digits.
  sign = 4;
  TESTHTDM_CheckNumberText(text, digits, 0, sign, status);
  EXPECT_EQ(status, 1);
}

TEST_F(NumberTextCheckTest, BadParameters) {
  // A digit count of 0 and sign codes on either side of 0 to 4 are refused by the same message,
  // before the text matters.
  for (const auto& [digits0, sign0] : {std::pair<short, short>{0, 0}, {3, 5}, {3, -1}}) {
    dialogs::Clear();
    QString text = "12";
    short digits = digits0;
    short sign = sign0;
    short status = 9;
    TESTHTDM_CheckNumberText(text, digits, 2, sign, status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_TRUE(Shown()[0].text.startsWith(
        QString::fromUtf8("Modulen TESTHTDM för KONTROLL får FELAKTIG parameter!\r\n\r\nTdString: 12\r\nHelTal:")));
    EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("  (0 är ej tillåtet)")));
  }
}

TEST_F(NumberTextCheckTest, PercentTakenOffAnAmount) {
  struct PercentCase {
    const char* amount;
    const char* percent;
    const char* result;
  };
  // 2,5 percent of 1000 is 25, which leaves 975. Blanks and a decimal comma are accepted, an empty
  // percent takes nothing off, and a negative amount moves towards zero: -80 less 25 percent is
  // -60.
  const PercentCase cases[] = {
      {"1000", "2,5", "975"},
      {" 1 000,00", " 10 ", "900"},
      {"199.99", "0", "199.99"},
      {"100", "", "100"},
      {"-80", "25", "-60"},
  };
  for (const PercentCase& c : cases) {
    QString result = "x";
    short status = 9;
    PROCENTS_DeductPercent(result, c.amount, c.percent, status);
    EXPECT_EQ(result, c.result) << c.amount << " " << c.percent;
    EXPECT_EQ(status, 0);
  }
  // Blanks inside the text go as well as those around it.
  QString text = " 1 2 ";
  short status = 9;
  PROCENTS_FinishResult(text, status);
  EXPECT_EQ(text, "12");
  EXPECT_EQ(status, 0);
}

}  // namespace
