// Week numbers around the turns of the years, weekdays and days of the year, and the digit
// strings that count numbers up.
#include <gtest/gtest.h>

#include "frame/Dialogs.h"
#include "shared/ADDANMMR.h"
#include "shared/WEEKDAYS.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

namespace {

class WeekDaysTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
};

// A week belongs to the year that holds at least four of its days. Monday 30 December 2024 shares
// its week with Thursday 2 January 2025, so it gets week 01 and "202501". The other way round the
// year is not moved: 1 January 2021 lies in week 53 but gives "202153", so these strings do not
// sort by date around New Year.
TEST_F(WeekDaysTest, WeekByTheFirstFourDaysRule) {
  // date, week, year with week (an early-January date keeps its own year)
  struct Case { const char* date; const char* week; const char* yearWeek; };
  const Case cases[] = {
      {"20241230", "01", "202501"}, {"20241229", "52", "202452"}, {"20240101", "01", "202401"},
      {"20201231", "53", "202053"}, {"20210101", "53", "202153"}, {"20210103", "53", "202153"},
      {"20210104", "01", "202101"}, {"20220101", "52", "202252"}, {"20220103", "01", "202201"},
      {"20230101", "52", "202352"}, {"20230102", "01", "202301"}, {"20251229", "01", "202601"},
      {"20261231", "53", "202653"}, {"20270101", "53", "202753"}, {"20191230", "01", "202001"},
      {"20081229", "01", "200901"}, {"20000229", "09", "200009"},
  };
  for (const Case& c : cases) {
    const QString digits = c.date;
    const QString dashed = digits.left(4) + "-" + digits.mid(4, 2) + "-" + digits.mid(6, 2);
    // Both spellings must give the same result, and dateWithWeek holds the date without dashes in
    // either case: "2024-12-30" ends as "2024123001".
    for (const QString& date : {digits, dashed}) {
      SCOPED_TRACE(date.toStdString());
      // Values that no correct result has show whether the call really set both outputs.
      QString week = "xx";
      short status = 9;
      WEEKDAYS_WeekOfDate(date, week, status);
      EXPECT_EQ(status, 0);
      EXPECT_EQ(week, c.week);
      EXPECT_EQ(WeekDays().dateWithWeek, digits + c.week);
      EXPECT_EQ(WeekDays().yearWithWeek, c.yearWeek);
    }
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(WeekDaysTest, DateOfAnotherFormIsABadParameter) {
  // These fail on their form before any calendar is asked: blanks among the digits, seven or nine
  // digits, slashes in place of dashes, and an empty string. A failure gives week "00", not the
  // value passed in.
  for (const char* date : {"2024 230", "2024-12- 1", "2024123", "202412301", "2024/12/30", ""}) {
    SCOPED_TRACE(date);
    dialogs::Clear();
    QString week = "xx";
    short status = 9;
    WEEKDAYS_WeekOfDate(date, week, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(week, "00");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text,
              QString::fromUtf8("Modulen WEEKDAYS för VECKAN får FELAKTIG parameter!\r\n\r\nIdString: ") + date);
  }
}

TEST_F(WeekDaysTest, NoCalendarDateIsARuntimeReport) {
  // Each of these has an accepted length and shape, letters included, and fails later, when it is
  // turned into a date: month 13, 29 February outside a leap year, and no digits at all. That is
  // why a runtime report is expected here and not the parameter message.
  for (const char* date : {"20241332", "2023-02-29", "abcdefgh"}) {
    SCOPED_TRACE(date);
    dialogs::Clear();
    QString week = "xx";
    short status = 9;
    WEEKDAYS_WeekOfDate(date, week, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(week, "00");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_TRUE(ReportBody(Shown()[0])
                    .startsWith(QString::fromUtf8(
                        "Modulen WEEKDAYS med PARAMETER-kod [WW] via DATEPART kan EJ utföras!\r\n\r\nProjekt: ")))
        << ReportBody(Shown()[0]).toStdString();
  }
}

// Weekdays count from 1 for Monday to 7 for Sunday. The day of the year counts from 1: 1 February
// is 31 + 1 = 32, and 2 March 2024 is 31 + 29 + 2 = 62 because of the leap day.
TEST_F(WeekDaysTest, WeekdayAndDayOfTheYear) {
  // date, name, number, day of the year; status and message level (0: none)
  struct Case {
    const char* date;
    const char* name;
    short number;
    short day;
    short status;
    int level;
    const char* message;
  };
  const Case cases[] = {
      {"20240101", "MÅNDAG", 1, 1, 0, 0, ""},
      {"2024-01-01", "MÅNDAG", 1, 1, 0, 0, ""},
      {"20240201", "TORSDAG", 4, 32, 0, 0, ""},
      {"2024-12-31", "TISDAG", 2, 366, 0, 0, ""},
      {"20231231", "SÖNDAG", 7, 365, 0, 0, ""},
      {"20240302", "LÖRDAG", 6, 62, 0, 0, ""},
      // Blanks only: nothing to tell, and nothing changed.
      {"        ", "", 9, 99, 0, 0, ""},
      {"2024/01/01", "", 9, 99, 1, 3, "Modulen WEEKDAYS för VECKODAGEN får FELAKTIG parameter!\r\n\r\nIdString: 2024/01/01"},
      {"2024 101", "", 9, 99, 1, 3, "Modulen WEEKDAYS för VECKODAGEN får FELAKTIG parameter!\r\n\r\nIdString: 2024 101"},
      {"202401011", "", 9, 99, 1, 3, "Modulen WEEKDAYS för VECKODAGEN får FELAKTIG parameter!\r\n\r\nIdString: 202401011"},
      {"2023-02-29", "", 9, 99, 1, 3, "Modulen WEEKDAYS för '2023-02-29' via WEEKDAY kan EJ utföras!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    dialogs::Clear();
    // The day of the year is shared state and not an output argument, so it is set to 99 before
    // each row. Rows that expect 99 and number 9 show that blank or refused dates leave both
    // alone, while the name is emptied in those rows too.
    WEEKDAYS_DayOfYear() = 99;
    QString name = "x";
    short number = 9;
    short status = 9;
    WEEKDAYS_WeekdayOfDate(c.date, name, number, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(name, QString::fromUtf8(c.name));
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(WEEKDAYS_DayOfYear(), c.day);
    if (c.level == 0) {
      EXPECT_TRUE(Shown().isEmpty());
      continue;
    }
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, c.level);
    // The table mixes plain messages and runtime reports, so the expected beginning may match
    // either the shown text or the body of a report.
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8(c.message)) ||
                ReportBody(Shown()[0]).startsWith(QString::fromUtf8(c.message)))
        << Shown()[0].text.toStdString();
  }
}

// The result has exactly the given length: "12" in length 4 becomes "0013", and 99 + 1 in length 2
// keeps the last two digits, "00". Empty, blank or non-numeric text counts as zero, so "AB" in
// length 3 gives "001".
TEST_F(WeekDaysTest, NumberStringIsCountedUpAndWrapsToZeros) {
  struct Case { const char* before; short length; const char* after; };
  const Case cases[] = {
      {"000123", 6, "000124"}, {"", 4, "0001"},   {"999999", 6, "000000"}, {"99", 2, "00"},
      {"41", 2, "42"},         {"9", 1, "0"},     {"12", 4, "0013"},       {"AB", 3, "001"},
      {"2024", 4, "2025"},     {"999999999", 9, "000000000"},               {"   ", 3, "001"},
  };
  for (const Case& c : cases) {
    QString text = c.before;
    ADDANMMR_AddToNumberString(text, c.length, 1);
    EXPECT_EQ(text, c.after) << c.before << "/" << c.length;
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// Unlike the plain count above, the series never gives out 000000: 999999 goes straight to 000001.
// A blank counter starts the series at 000001.
TEST_F(WeekDaysTest, SixDigitSeriesSkipsZerosWhenItWraps) {
  const struct {
    const char* counter;
    const char* next;
  } cases[] = {{"000041", "000042"}, {"999998", "999999"}, {"999999", "000001"}, {"000000", "000001"},
               {"      ", "000001"}};
  for (const auto& c : cases) EXPECT_EQ(ADDANMMR_NextSeriesNumber(c.counter), c.next) << c.counter;
  EXPECT_TRUE(Shown().isEmpty());
}

// Refused are a text longer than its length, the lengths 0 and 10 (9 is still accepted above), and
// the steps 2 and -1. The text is then replaced by as many zeros as the length says, so length 0
// leaves it empty.
TEST_F(WeekDaysTest, BadArgumentsGiveTheMessageAndZeros) {
  // In the tail a number keeps a place for its sign, blank when it is not negative: "Talet: 1" but
  // "Talet:-1". The double blank after "TotLen:" comes about in the same way.
  struct Case { const char* before; short length; short number; const char* after; const char* tail; };
  const Case cases[] = {
      {"12345", 4, 1, "0000", "AnString: 12345\r\n\r\nTotLen:  4\r\n\r\nTalet: 1"},
      {"1", 0, 1, "", "AnString: 1\r\n\r\nTotLen:  0\r\n\r\nTalet: 1"},
      {"1", 10, 1, "0000000000", "AnString: 1\r\n\r\nTotLen:  10\r\n\r\nTalet: 1"},
      {"1", 3, 2, "000", "AnString: 1\r\n\r\nTotLen:  3\r\n\r\nTalet: 2"},
      {"1", 3, -1, "000", "AnString: 1\r\n\r\nTotLen:  3\r\n\r\nTalet:-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    dialogs::Clear();
    QString text = c.before;
    ADDANMMR_AddToNumberString(text, c.length, c.number);
    EXPECT_EQ(text, c.after);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text,
              QString::fromUtf8("Modulen ADDANMMR för ADDERA får FELAKTIG parameter!\r\n\r\n") + c.tail);
  }
}

}  // namespace
