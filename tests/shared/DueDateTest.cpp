// Due dates: years, months and days added to a date, the month-end rule, and refused dates.
#include <gtest/gtest.h>

#include "frame/Dialogs.h"
#include "shared/DIFFDATE.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

namespace {

class DueDateTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
};

TEST_F(DueDateTest, AddsYearsMonthsAndDaysWithMonthEndClamping) {
  struct Case { const char* date; const char* amount; short kind; const char* result; };
  const Case cases[] = {
      {"20240131", "1", 2, "20240229"},    // leap year: the last day of February
      {"20230131", "1", 2, "20230228"},
      {"2024-02-29", "1", 1, "20250228"},  // with dashes in, eight digits out
      {"20240229", "4", 1, "20280229"},
      {"20241215", "30", 3, "20250114"},   // across the turn of the year
      {"20240301", "-1", 3, "20240229"},
      {"20240331", "-1", 2, "20240229"},
      {"20240115", "030", 3, "20240214"},  // the credit-days field
      {"20240115", "0", 3, "20240115"},
      {"2024-01-15", "   ", 3, "20240115"},  // a blank amount is 0
      {"20240101", "2.5", 3, "20240103"},  // halves to the even whole number
      {"20240101", "3.5", 3, "20240105"},
      {"20240101", " 1 0", 3, "20240111"},  // blanks inside the amount are ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " + " + c.amount);
    QString date = c.date;
    short status = 9;
    DIFFDATE_AddToDate(date, c.amount, c.kind, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(date, c.result);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(DueDateTest, DateOrKindOfAnotherFormIsABadParameter) {
  struct Case { const char* date; short kind; const char* kindText; };
  const Case cases[] = {
      {"        ", 3, " 3"}, {"2024 0115", 3, " 3"}, {"20240115", 0, " 0"}, {"20240115", 4, " 4"},
      {"20240115", -2, "-2"}, {"2024011500", 3, " 3"}, {"202401", 3, " 3"}, {"", 3, " 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    dialogs::Clear();
    QString date = c.date;
    short status = 9;
    DIFFDATE_AddToDate(date, "30", c.kind, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(date, c.date);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen DIFFDATE för ADDERA får FELAKTIG parameter!\r\n\r\n"
                                                 "ItString: ") +
                                   c.date + "\r\n\r\nTypkod:" + c.kindText);
  }
}

TEST_F(DueDateTest, NoCalendarDateOrAResultOutOfRangeIsARuntimeReport) {
  struct Case { const char* date; const char* amount; short kind; const char* word; int shown; };
  const Case cases[] = {
      {"2024-13-01", "1", 2, "M", 1},
      {"20230229", "1", 3, "D", 1},
      {"2024-1-1XX", "1", 1, "YYYY", 1},
      {"99991231", "1", 3, "D", 1},      // past the year 9999
      {"20240101", "40000", 3, "D", 1},  // not a 16-bit amount
      {"2024-1-1", "1", 3, "D", 2},      // eight characters with dashes: the date message first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    dialogs::Clear();
    QString date = c.date;
    short status = 9;
    DIFFDATE_AddToDate(date, c.amount, c.kind, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(date, c.date);
    ASSERT_EQ(Shown().size(), c.shown);
    if (c.shown == 2) {
      EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Modulen AUTOLOAD för DATUM och TID får FELAKTIG")));
    }
    EXPECT_TRUE(ReportBody(Shown().last())
                    .startsWith(QString::fromUtf8("Modulen DIFFDATE med PARAMETER-kod [") + c.word +
                                QString::fromUtf8("] via DATEADD kan EJ utföras!\r\n\r\nProjekt: ")))
        << ReportBody(Shown().last()).toStdString();
  }
}

}  // namespace
