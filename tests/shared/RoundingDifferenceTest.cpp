// The rounding difference to whole units: halves towards plus infinity, a zero amount,
// and decimals outside 0 to 2.
#include <gtest/gtest.h>

#include "shared/AVRUNDAS.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

// The difference is what must be added to an amount to reach a whole unit: 1250.30 gives -.3, and
// -2.5 gives .5 because a half goes up to -2. The amount is first rounded to the given decimals,
// so 12.345 with one decimal counts as 12.3.
class RoundingDifferenceTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
};

TEST_F(RoundingDifferenceTest, DifferenceToWholeUnits) {
  const struct {
    const char* amount;
    short decimals;
    // Written without a leading zero. A zero or blank amount gives an empty text, but 0.004 gives
    // "0", so zero is judged before the rounding.
    const char* difference;
  } cases[] = {
      {"1250.30", 2, "-.3"},      {"   99.50", 2, ".5"},   {"-99.50", 2, ".5"},  {"-2.5", 2, ".5"},
      {"3.15", 2, "-.15"},        {"1000.00", 2, "0"},     {"0.004", 2, "0"},     {"12.345", 1, "-.3"},
      {"  1 234,56", 2, ".44"},   {"0", 2, ""},            {"    ", 2, ""},       {" 0.00", 0, ""},
  };
  for (const auto& c : cases) {
    QString difference = "?";
    short status = 9;
    AVRUNDAS_RoundAmount(c.amount, difference, c.decimals, status);
    EXPECT_EQ(status, 0) << c.amount;
    EXPECT_EQ(difference, c.difference) << c.amount;
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(RoundingDifferenceTest, DecimalsOutsideZeroToTwoAreRefused) {
  for (short decimals : {short(-1), short(3)}) {
    dialogs::Clear();
    QString difference = "?";
    short status = 0;
    AVRUNDAS_RoundAmount(" 12.5 0", difference, decimals, status);
    EXPECT_EQ(status, 1);
    // On refusal the amount comes back untouched, while the message shows it without blanks.
    EXPECT_EQ(difference, " 12.5 0");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen AVRUNDAS för AVRUNDNING får FELAKTIG parameter!\r\n\r\n"
                                                 "IdString: 12.50\r\n\r\nDecTal:") +
                                   (decimals < 0 ? "-1" : " 3"));
  }
}

}  // namespace
