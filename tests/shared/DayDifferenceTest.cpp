// Days between two dates: both date forms, the sign, clamping at 9999, refused dates.
#include <gtest/gtest.h>

#include "frame/Dialogs.h"
#include "shared/DIFFDATE.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

namespace {

// Calls DIFFDATE_DaysBetween with tables of date pairs and checks the status, the day text and the
// dialogs raised. The loops preset the day text and the status before each call, so a wrongly
// changed or an untouched output can be told apart. Dialogs pile up in the list that Shown()
// returns, so dialogs::Clear() has to run before a call whose dialogs are to be counted afresh.
class DayDifferenceTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
};

TEST_F(DayDifferenceTest, CountsCalendarDaysInEitherFormWithTheSign) {
  struct Case { const char* from; const char* to; const char* days; };
  // The pairs around the end of February tell a real calendar from fixed month lengths: 28
  // February to 1 March is 2 days in 2024, which has a 29th, and 1 day in 2023. Swapping the dates
  // only turns the sign, 30 to -30.
  const Case cases[] = {
      {"20221019", "20221118", "30"},     {"2022-10-19", "2022-11-18", "30"}, {"20221019", "2022-11-18", "30"},
      {"20221118", "20221019", "-30"},    {"20221019", "20221019", "0"},      {"20240228", "20240301", "2"},
      {"20230228", "20230301", "1"},      {"19991231", "20000101", "1"},      {"20220720", "20221018", "90"},
      {"20220719", "20221018", "91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
    QString days = "x";
    short status = 9;
    DIFFDATE_DaysBetween(c.from, c.to, days, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(days, c.days);
  }
  // One check after the loop covers every pair, because nothing clears the list in between.
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(DayDifferenceTest, TenThousandDaysOrMoreAreClampedWithAMessage) {
  QString days;
  short status = 9;
  DIFFDATE_DaysBetween("19000101", "1927-05-20", days, status);  // 10000 days
  EXPECT_EQ(status, 0);
  EXPECT_EQ(days, "9999");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Utförd DATUM-differens '1900-01-01' och '1927-05-20' avrundas!\r\n\r\n"
                                               "Uträknat antal dagar: 10000\r\n\r\nAvrundas till: 9999"));
  dialogs::Clear();
  DIFFDATE_DaysBetween("1927-05-20", "19000101", days, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(days, "-9999");
  ASSERT_EQ(Shown().size(), 1);
  // The number has a sign column: a blank before 10000 in the text above, a minus here, so no
  // blank follows the colon.
  EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("Uträknat antal dagar:-10000")));
  // The largest difference that still fits is clamped, not refused.
  dialogs::Clear();
  DIFFDATE_DaysBetween("19000101", "19890918", days, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(days, "9999");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains(QString::fromUtf8("Uträknat antal dagar: 32767")));
  dialogs::Clear();
  DIFFDATE_DaysBetween("20221019", "20221019", days, status);
  EXPECT_EQ(days, "0");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(DayDifferenceTest, BlankOrMisshapenDateIsABadParameterAndLeavesTheDays) {
  struct Case { const char* from; const char* to; };
  // Besides blank and empty dates, the table has slashes for dashes, nine digits, seven digits and
  // a blank inside eight characters. One bad date is enough, on either side.
  const Case cases[] = {
      {"        ", "20221019"}, {"20221019", "        "}, {"2022/10/19", "20221019"},
      {"202210191", "20221019"}, {"20221019", "2022101"}, {"", "20221019"}, {"2022 1019", "20221019"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("[") + c.from + "] [" + c.to + "]");
    dialogs::Clear();
    QString days = "17";
    short status = 9;
    DIFFDATE_DaysBetween(c.from, c.to, days, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(days, "17");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen DIFFDATE för DIFFERENS får FELAKTIG parameter!\r\n\r\n"
                                                 "DatumNr1: ") +
                                   c.from + "\r\n\r\nDatumNr2: " + c.to);
  }
}

TEST_F(DayDifferenceTest, NoCalendarDateOrADifferenceBeyondSixteenBitsIsARuntimeReport) {
  struct Case { const char* from; const char* to; };
  // These dates have an accepted form, so they get past the parameter check and fail later with
  // another message. 1800 to 1900 is 36,524 days, and 19890919 lies one day past the 32,767 that
  // still fit.
  const Case cases[] = {{"20230229", "20230301"}, {"2022-13-01", "20221019"}, {"18000101", "19000101"},
                        {"19000101", "19890919"}};  // 32,768 days
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    dialogs::Clear();
    QString days = "17";
    short status = 9;
    DIFFDATE_DaysBetween(c.from, c.to, days, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(days, "17");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(ReportBody(Shown()[0])
                    .startsWith(QString::fromUtf8("Modulen DIFFDATE med PARAMETER-kod [D] via DATEDIFF kan EJ utföras!")))
        << ReportBody(Shown()[0]).toStdString();
  }
}

}  // namespace
