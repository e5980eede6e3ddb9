// Postal code and town out of a postal line, and the GS1 check digit of article numbers and GLNs.
#include <gtest/gtest.h>

#include "shared/GLNCHECK.h"
#include "shared/SPARPOST.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

// Literal texts go to two functions, and what these write through their reference arguments is
// compared. The tables preset those outputs to values no row expects, so an output left untouched
// shows up. Splitting runs without a form, while the check digit can put up a message and so has a
// fixture that starts one.
TEST(PostalLineTest, SplitsAsOneTable) {
  struct Case {
    const char* line;
    short status;
    const char* code;
    const char* town;
  };
  // Only five digits make a code: "123 45" closes up to 12345, "1234" does not. Status 0 does not
  // promise a code, as "STAD" and the empty line show.
  const Case cases[] = {
      {"123 45 STAD               ", 0, "12345", "STAD"},
      {"12345 STAD", 0, "12345", "STAD"},
      {"STOCKHOLM                ", 1, "", "STOCKHOLM                "},  // whole line, blanks and all
      {"1234 STAD", 1, "", "1234 STAD"},
      {"12 3 STAD", 1, "", "12 3 STAD"},
      {"STAD", 0, "", "STAD"},
      {"", 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    QString code = "x", town = "x";
    short status = 9;
    SPARPOST_SplitPostalLine(c.line, code, town, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(town, c.town);
  }
}

class CheckDigitTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
};

TEST_F(CheckDigitTest, DigitsAsOneTable) {
  struct Case {
    const char* text;
    const char* digit;
  };
  // Weights run 1, 3, 1, 3 from the left: 400638133393 gives 20 + 3 x 23 = 89, and 1 is missing to
  // 90. A blank is dropped before counting, and the letter A counts as 0: 17 + 3 x 9 = 44 gives 6.
  for (const Case& c : {Case{"400638133393", "1"}, Case{"590123412345", "7"}, Case{"000000000000", "0"},
                        Case{"7312345 00012", "0"}, Case{"73123450001A", "6"}}) {
    SCOPED_TRACE(c.text);
    QString digit;
    short status = 9;
    GLNCHECK_CheckDigit(c.text, digit, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(digit, c.digit);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(CheckDigitTest, ElevenDigitsAreRefusedAndEmptyChangesNothing) {
  QString digit = "9";
  short status = 5;
  // Blanks alone count as empty, and the caller's old digit and status both survive.
  GLNCHECK_CheckDigit("   ", digit, status);
  EXPECT_EQ(digit, "9");
  EXPECT_EQ(status, 5);
  GLNCHECK_CheckDigit("40063813339", digit, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(digit, "9");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("För BERÄKNING av GLN till CHECK-summa SAKNAS dess 12 siffror!\r\n\r\n"
                                               "GLN-kod: 40063813339"));
}

}  // namespace
