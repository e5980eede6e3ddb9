// [OK] of the quantity and price step: the contract position completed, its index record
// written once, and for a call-off contract the call-off position numbered by the day of the
// year with its two index records; what [OK] and [ÅTER] hand over; a rate that cannot convert
// a needed price saving nothing.
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "tests/programs/VEK00209/QuantityPriceFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

using Fields = QList<QPair<int, QString>>;

// Adds to the shared fixture a way to compare stored records field by field, so a test can name a
// position and the text expected there instead of a whole fixed-width record.
class SavePositionTest : public QuantityPriceTest {
 protected:
  static QString Of(const QStringList& records, const QString& prefix) {
    for (const QString& r : records)
      if (r.startsWith(prefix)) return r;
    return QString();
  }
  // Each value is compared over its own length, so blanks inside an expected value count and must
  // match the stored padding. Position 1 is the first character of the record: its key starts
  // there.
  static void ExpectFields(const QString& record, const Fields& fields, const char* what) {
    SCOPED_TRACE(what);
    // A missing record reaches this point as an empty string. The assertion ends this helper only,
    // not the calling test, so the checks after the call still run.
    ASSERT_FALSE(record.isEmpty());
    for (const auto& [position, value] : fields)
      EXPECT_EQ(Cut(record, position, int(value.size())), value) << "at " << position;
  }
  QStringList Stored(const char* name) const { return StoredRecords(QemPath(name)); }
};

TEST_F(SavePositionTest, WhatOkWritesWhere) {
  const QString blank10(10, QChar(' '));
  const QString zero14 = "          0.00";
  struct Row {
    const char* what;
    QDate today;
    QString quantity, price, discount, total;
    Fields position;      // besides those every save writes
    QString callOffKey;   // empty: no call-off records
    Fields callOff;
  };
  // The rate is 2.0000. A unit price of 150 is therefore stored as 150.00 with 75.00 in the
  // contract currency, and a total of 1000 as 1000.00 with 2000.00 beside it. The call-off key
  // ends in the day of the year: 1 February is 31 + 1 = 032, and 31 December of a leap year is
  // 366. The quantity, price, discount and total fields stand six positions further on in the
  // call-off record than in the position record (199 and 205, 217 and 223).
  const Row rows[] = {
      {"a unit price, call-offs", QDate(2022, 10, 19), "7.1", "150", "1.5", "",
       {{199, "      7.1"}, {217, "     75.00"}, {240, "    150.00"}, {250, " 1.50"}, {255, zero14},
        {269, zero14}, {436, "E"}},
       "001A004500003001292",
       {{205, "      7.1"}, {223, "     75.00"}, {246, "    150.00"}, {256, " 1.50"}, {261, zero14},
        {275, zero14}, {478, "E"}, {499, "20221019"}}},
      {"no unit price: a total", QDate(2022, 10, 19), "7.1", "0", "", "1000",
       {{217, blank10}, {240, "      0.00"}, {250, " 0.00"}, {255, "       1000.00"}, {269, "       2000.00"},
        {436, "N"}},
       "001A004500003001292",
       {{223, blank10}, {246, "      0.00"}, {261, "       1000.00"}, {275, "       2000.00"}, {478, "N"}}},
      {"1 February", QDate(2024, 2, 1), "7.1", "150", "", "", {{495, "AB  20240201"}}, "001A004500003001032",
       {{499, "20240201"}}},
      {"31 December of a leap year", QDate(2024, 12, 31), "7.1", "150", "", "", {}, "001A004500003001366", {}},
      {"no call-offs", QDate(2022, 10, 19), "7.1", "150", "", "", {{199, "      7.1"}}, "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    // The count of ended steps runs on from row to row. Without the reset the second row would see
    // 2 where 1 is expected.
    ended = 0;
    // The clock is set before the step starts, because the call-off position number is taken from
    // the day and is already there once the window is up.
    SetFixedNow(QDateTime(row.today, QTime(9, 0)));
    StepData s;
    s.callOffCode = row.callOffKey.isEmpty() ? "N" : "J";
    VEK00209::MASTER& m = StartWith(s);
    Enter(m, row.quantity, row.price, row.discount, row.total);
    // Focus on [OK] shows that the whole entry was accepted. Stopping here prints the messages
    // shown, instead of a row of missing records further down.
    ASSERT_TRUE(m.CmdKlar->hasFocus()) << Texts().join('|').toStdString();
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(WrittenProgram(), "VEK00201");
    const QString date = row.today.toString("yyyyMMdd");

    // Read once after the save. The index and call-off checks below cut some of their expected
    // values out of this record, so they test agreement between the files and not only fixed
    // texts.
    const QString p = StoredPosition();
    ExpectFields(p,
                 {{1, kPositionKey},
                  {14, kNominalProduct},
                  {197, "31"},
                  {208, "M3"},
                  {214, "3M3"},
                  {227, "N"},
                  {353, "0"},
                  {371, "100"},
                  {446, "D"},
                  {487, "Q7"},
                  {495, "AB  " + date}},
                 "position");
    ExpectFields(p, row.position, "position, this row");

    // One index record, under the position's own product.
    const QStringList index = Stored("QEM-KTPI.BTR");
    ASSERT_EQ(index.size(), 1);
    // The key is 001, the 20 characters of the product, then K with contract 004500 and position
    // 003: 33 characters, so position 34 is the first one after it.
    ExpectFields(index[0],
                 {{1, "001" + kNominalProduct + "K004500003"}, {34, "D"}, {35, Cut(p, 493, 1)}, {50, "AB  " + date}},
                 "index");

    const QStringList callOffs = Stored("QEM-ARPD.BTR");
    // With code N the three call-off files must stay empty, and the parameter holds the contract
    // number with blanks where the call-off number would stand. This branch needs its own Close,
    // since it skips the one at the end of the loop.
    if (row.callOffKey.isEmpty()) {
      EXPECT_TRUE(callOffs.isEmpty());
      EXPECT_TRUE(Stored("QEM-ARPI.BTR").isEmpty());
      EXPECT_TRUE(Stored("QEM-ARSN.BTR").isEmpty());
      EXPECT_EQ(WrittenParameter(), Fit("004500", 60));
      Close();
      continue;
    }
    ASSERT_EQ(callOffs.size(), 1);
    const QString a = callOffs[0];
    // The key takes 19 characters, so the product follows at 20. The 32 characters at 40 must
    // equal those at 34 in the position record. The text at 234 runs together EU, the seven
    // characters of the rate and the currency code.
    ExpectFields(a,
                 {{1, row.callOffKey},
                  {20, kNominalProduct},
                  {40, Cut(p, 34, 32)},
                  {72, Fit(U8("SÅGAT"), 25)},
                  {197, "125.00"},
                  {203, "31"},
                  {214, "M3"},
                  {220, "3M3"},
                  {233, "N"},
                  {234, "EU 2.0000EUR"},
                  {359, "07 "},
                  {365, "J20221101044100APS"},
                  {383, Cut(p, 493, 1)},
                  {392, "N"},
                  {422, "N"},
                  {428, "NNNNNN"},
                  {451, "D"},
                  {479, "N"},
                  {492, "Q7N"},
                  {495, "AB  " + date}},
                 "call-off position");
    ExpectFields(a, row.callOff, "call-off position, this row");
    // Both index records keyed by the position's product.
    const QString callOffPosition = row.callOffKey.right(3);
    // value(0) gives an empty string when the file has no record, so a missing index record fails
    // inside ExpectFields instead of reading past the end of the list.
    ExpectFields(Stored("QEM-ARPI.BTR").value(0),
                 {{1, "001" + kNominalProduct + "A004500003001" + callOffPosition}, {40, "D"}, {43, "AB  " + date}},
                 "call-off index");
    // Here the call-off number 001 comes before the contract position 003. In the key of the
    // call-off position itself they stand the other way round, 003 and then 001.
    ExpectFields(Stored("QEM-ARSN.BTR").value(0), {{1, "001A004500001003" + callOffPosition}, {22, "AB  " + date}},
                 "order index");
    EXPECT_EQ(WrittenParameter(), Fit("004500001", 60));
    Close();
  }
}

TEST_F(SavePositionTest, ASecondSaveTheSameDayUpdatesAndFindsTheCallOffPosition) {
  // The date does not change between the two saves, so both arrive at call-off position 292 and
  // the second one meets a key that already exists.
  StepData s;
  // The index record of the position as the contract selection's repair makes it.
  s.positionIndex = {RecordText(kContractPositionIndexRecordLength,
                                {{1, "001" + kNominalProduct + "K004500003"}, {34, "S"}, {36, "KEPT"}})};
  VEK00209::MASTER& first = StartWith(s);
  Enter(first, "7.1", "150");
  Click(first.CmdKlar);
  ASSERT_EQ(ended, 1);
  ASSERT_EQ(Stored("QEM-ARPD.BTR").size(), 1);
  Close();

  // The same position again the same day: updated, the call-off position found.
  VEK00209::MASTER& second = StartStep();
  // This start lays out no new step data: the records of the first save are still in the files,
  // which is what makes the second save an update.
  Enter(second, "8.5", "160");
  Click(second.CmdKlar);
  // The count was not reset after the first save, so 2 means that the second one ended the step as
  // well, in spite of the message about the existing key.
  EXPECT_EQ(ended, 2);
  ASSERT_EQ(Shown().size(), 1) << Texts().join('|').toStdString();
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(Shown()[0].text.startsWith(U8("Angiven DATA-nyckel FINNS redan SKAPAD som DATABAS-nyckel!")))
      << Shown()[0].text.toStdString();
  EXPECT_EQ(Cut(StoredPosition(), 199, 9), "      8.5");
  // The call-off position of the first save keeps its quantity.
  const QStringList callOffs = Stored("QEM-ARPD.BTR");
  ASSERT_EQ(callOffs.size(), 1);
  EXPECT_EQ(Cut(callOffs[0], 1, 19), "001A004500003001292");
  EXPECT_EQ(Cut(callOffs[0], 205, 9), "      7.1");
  EXPECT_EQ(Stored("QEM-ARPI.BTR").size(), 1);
  EXPECT_EQ(Stored("QEM-ARSN.BTR").size(), 1);
  // The repair's record was updated, not joined by a second one.
  const QStringList index = Stored("QEM-KTPI.BTR");
  ASSERT_EQ(index.size(), 1) << index.join('|').toStdString();
  // The S at position 34 has become D, so the save did write this record. KEPT at 36 is still
  // there, so the rest of the stored record was carried over and not blanked.
  EXPECT_EQ(Cut(index[0], 34, 1), "D");
  EXPECT_EQ(Cut(index[0], 36, 4), "KEPT");
  EXPECT_EQ(WrittenProgram(), "VEK00201");
}

TEST_F(SavePositionTest, OkHandsOverContractAndCallOffToTheSpecification) {
  for (const char* code : {"J", "N"}) {
    SCOPED_TRACE(code);
    ended = 0;
    StepData s;
    s.callOffCode = code;
    VEK00209::MASTER& m = StartWith(s);
    Enter(m, "5", "150");
    Click(m.CmdKlar);
    ASSERT_EQ(ended, 1);
    const bool callOffs = QString(code) == "J";
    EXPECT_EQ(WrittenProgram(), "VEK00201");
    // The call-off number takes the three places after the contract number. Without call-offs
    // those places are blank, so the next program still gets a parameter of 60 characters.
    EXPECT_EQ(WrittenParameter(), Fit(callOffs ? "004500001" : "004500   ", 60));
    EXPECT_EQ(WrittenLine4Text(), "");
    EXPECT_EQ(WrittenFreeText(), "");
    EXPECT_EQ(Column64(), code);
    EXPECT_TRUE(Ran("VEK00201"));
    Close();
  }
}

TEST_F(SavePositionTest, AterDeletesThePositionAndGoesBackToThePackagingStep) {
  // The window's close box: the closing question answered [Ja] leaves the way [ÅTER] does.
  VEK00209::MASTER& m = StartWith(StepData());
  Pad(m, "5");
  // The answer has to be waiting before close() is called, because the closing question is asked
  // during that call.
  dialogs::PushAnswer(dialogs::kYes);
  m.close();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(StoredPosition().isEmpty()) << Texts().join('|').toStdString();
  EXPECT_EQ(WrittenProgram(), "VEK00208");
  // Contract 004500, call-off 001 and position 003 go back together, while [OK] leaves the
  // position out. The packaging step also gets the product line and the units with the decimals
  // code, which are empty after [OK].
  EXPECT_EQ(WrittenParameter(), Fit("004500001003", 60));
  EXPECT_EQ(WrittenLine4Text(), kStepProduct);
  EXPECT_EQ(WrittenFreeText(), "M3M31");
  EXPECT_EQ(Column64(), "J");
}

// A rate of zero cannot convert what the position needs: the conversion's message, and [OK]
// then saves nothing; [ÅTER] is the way out.
TEST_F(SavePositionTest, ARateThatCannotConvertSavesNothing) {
  struct Row {
    const char* what;
    QString rate, price, total;
    QStringList messages;
  };
  // A unit price fails in two conversions and gives two messages. With the blank rate and a price
  // of 0, the warning about the zero price comes first, and the total then fails in one
  // conversion.
  const Row rows[] = {
      {"a unit price", " 0.0000", "150", "",
       {"Modulen SYSOREVP för EGETPRIS", "Modulen SYSOREVP för VALUTAPRIS"}},
      {"a total", "       ", "0", "1000",
       {"Angivet PRIS för PRIS-enhet", "Modulen SYSOREVP för EGETPRIS"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    ended = 0;
    StepData s;
    s.rate = row.rate;
    VEK00209::MASTER& m = StartWith(s);
    // Taken after the start and before any entry. The start itself may change the position, and
    // only what entry and [OK] do to it is under test here.
    const QString before = StoredPosition();
    Enter(m, "5", row.price, "", row.total);
    ASSERT_TRUE(m.CmdKlar->hasFocus()) << Texts().join('|').toStdString();
    // The count is asserted before the loop, which reads Shown() by index and would otherwise run
    // past its end when a message is missing.
    ASSERT_EQ(Shown().size(), row.messages.size()) << Texts().join('|').toStdString();
    for (int i = 0; i < row.messages.size(); ++i)
      EXPECT_TRUE(Shown()[i].text.startsWith(row.messages[i])) << Shown()[i].text.toStdString();
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(StoredPosition(), before);
    EXPECT_TRUE(Stored("QEM-KTPI.BTR").isEmpty());
    EXPECT_TRUE(Stored("QEM-ARPD.BTR").isEmpty());
    // After the refused save the only way on is [ÅTER]: it is enabled and has the focus, while
    // [OK] is disabled and cannot be tried again.
    EXPECT_TRUE(m.CmdExit->isEnabled());
    EXPECT_TRUE(m.CmdExit->hasFocus());
    EXPECT_FALSE(m.CmdKlar->isEnabled());
    Click(m.CmdExit);
    EXPECT_EQ(ended, 1);
    // The refused save left the position as it was. It is [ÅTER] that deletes it, just as when the
    // step is left before anything was saved.
    EXPECT_TRUE(StoredPosition().isEmpty());
    EXPECT_EQ(WrittenProgram(), "VEK00208");
    Close();
  }
}

}  // namespace
