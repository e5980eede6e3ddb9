// The length table: loaded into 45 slots row by row, its rule fields brought into range,
// and the messages for a missing table and for package code run without one.
#include <QString>
#include <gtest/gtest.h>
#include <iterator>

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;
using vek::test::Workstation;

namespace {

const QString kPath = Workstation::DataPath("\\WUT\\WUT-LFID.BTR");
constexpr short kChannel = 20;

// Row r of column c holds c r r 0 ("1010" .. "3150"): each slot shows where it came from.
QString Table(const QString& company) {
  // The ground is blank, so a position that no Put below fills is read as blanks. Positions passed
  // to Put count from 1.
  QString r(kLengthTableRecordLength, QChar(' '));
  Put(r, 1, 4, company + "0");
  Put(r, 5, 4, "9999");
  // Column c starts at 9 + 60(c-1) and its rows lie 4 apart. Row 7 of column 2 gets "2070" at 93,
  // and row 15 of column 3 ends at 188, right before the rule field at 189.
  for (int c = 1; c <= 3; ++c)
    for (int row = 1; row <= 15; ++row)
      Put(r, 9 + 60 * (c - 1) + 4 * (row - 1), 4, QString("%1%2").arg(c).arg(row * 10, 3, 10, QChar('0')));
  Put(r, 189, 1, "3");
  // Three one-character rule fields are set in one go: 190 becomes "2", 191 "L" and 192 "J".
  Put(r, 190, 4, "2LJ");
  // Four numbers of three characters at 220, 223, 226 and 229: 80, 100, 200 and 250. None equals
  // the default that the range test expects for its field, so a default cannot pass for a stored
  // value.
  Put(r, 220, 12, " 80100200250");
  return r;
}

class LengthTableTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
  }

  // The ASSERT leaves only this helper when the open fails; the test that called it runs on with
  // the failure recorded.
  void OpenWith(const QStringList& records) {
    ws->CreateDataFile(kPath, kLengthTableRecordLength, kLengthTableKeyLength, records);
    short status = 9;
    WUT_LFID_Open(kChannel, status);
    ASSERT_EQ(status, 0);
  }

  // Both out-values start as something the call must replace. The identity has to come back as "0"
  // even when the table is missing. EXPECT is used because a fatal assertion cannot stand in a
  // function that returns a value.
  short Read(const QString& company = "001") {
    LinkArea().companyCode = company;
    QString identity = "x";
    short status = 9;
    WUTLFTAB_ReadLengthTable(kChannel, identity, status);
    EXPECT_EQ(identity, "0");
    return status;
  }

  // k counts from 1, as the slots do.
  static QString SlotLength(int k) { return LengthSlots().Slot(k).length; }
};

TEST_F(LengthTableTest, ColumnsBecomeSlotsRowByRow) {
  QString stored = Table("001");
  // Position 33 is row 7 of column 1, and its slot is 3 * (7 - 1) + 1 = 19.
  Put(stored, 9 + 4 * 6, 4, "    ");  // row 7 of column 1: slot 19 not used
  OpenWith({stored});
  EXPECT_EQ(Read(), 0);
  EXPECT_TRUE(Shown().isEmpty());

  // Slot k comes from column (k-1) % 3 + 1 and row (k-1) / 3 + 1. For slot 43 that is column 1,
  // row 15, at 9 + 4 * 14 = 65.
  EXPECT_EQ(SlotLength(1), "1010");   // record 9
  EXPECT_EQ(SlotLength(2), "2010");   // record 69
  EXPECT_EQ(SlotLength(3), "3010");   // record 129
  EXPECT_EQ(SlotLength(4), "1020");   // record 13
  EXPECT_EQ(SlotLength(43), "1150");  // record 65
  EXPECT_EQ(SlotLength(44), "2150");  // record 125
  EXPECT_EQ(SlotLength(45), "3150");  // record 185
  EXPECT_EQ(SlotLength(19), "    ");  // copied as text
  for (int k = 1; k <= kLengthSlotCount; ++k) EXPECT_NE(SlotLength(k), "9999") << k;  // 5:4 is no slot
  EXPECT_EQ(WutLfid().tableIdentity, "0");
  EXPECT_EQ(WutLfid().shortPieceLimit, "9999");
  // The key is the company plus the table identity, "001" and "0", the first four characters of
  // the record.
  EXPECT_EQ(Channels()[kChannel].lastReadKey, "0010");
}

TEST_F(LengthTableTest, RuleFieldsOutsideTheirRangesTakeTheirDefaults) {
  struct Case {
    int pos, width;
    const char* stored;
    const char* used;
  };
  // Each row gives position, width, stored text and the text in use after the read. The numbers
  // are tried at and just beyond their limits: at 220 "150" stays while "151" and "  4" turn into
  // "  5". Letters must match in case, so "j" at 192 becomes "N".
  const Case cases[] = {
      {189, 1, " ", "3"},   {189, 1, "2", "3"},   {189, 1, "1", "1"},   {190, 1, "5", "3"},   {190, 1, " ", "3"},
      {190, 1, "4", "4"},   {191, 1, "X", "N"},   {191, 1, "g", "N"},   {191, 1, "B", "B"},   {192, 1, "j", "N"},
      {192, 1, "J", "J"},   {220, 3, "151", "  5"}, {220, 3, "  4", "  5"}, {220, 3, "150", "150"},
      {223, 3, "  9", "150"}, {223, 3, "151", "150"}, {223, 3, " 10", " 10"}, {226, 3, "301", "  9"},
      {226, 3, "   ", "  9"}, {226, 3, "  9", "  9"}, {229, 3, " 19", "300"}, {229, 3, "301", "300"},
      {229, 3, " 20", " 20"},
  };
  // One table per case, each under a company of its own.
  QStringList tables;
  // The 23 cases get companies 100 to 122, so the keys "1000" to "1220" are unique and stored in
  // ascending order.
  for (int i = 0; i < int(std::size(cases)); ++i) {
    QString stored = Table(QString("%1").arg(i + 100));
    Put(stored, cases[i].pos, cases[i].width, cases[i].stored);
    tables << stored;
  }
  OpenWith(tables);
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(QString("%1:%2 '%3'").arg(c.pos).arg(c.width).arg(c.stored).toStdString());
    ASSERT_EQ(Read(QString("%1").arg(i + 100)), 0);
    // The fields in use are laid back over a copy of the record image, so that one Cut by position
    // can check whichever field the case is about. A new position in the cases needs its own Put
    // here.
    QString record = WutLfid().image;
    Put(record, 189, 1, WutLfid().columnCount);
    Put(record, 190, 1, WutLfid().digit190);
    Put(record, 191, 1, WutLfid().code191);
    Put(record, 192, 1, WutLfid().flag192);
    Put(record, 220, 3, WutLfid().number220);
    Put(record, 223, 3, WutLfid().number223);
    Put(record, 226, 3, WutLfid().number226);
    Put(record, 229, 3, WutLfid().number229);
    EXPECT_EQ(Cut(record, c.pos, c.width), c.used);
    // The flag follows the corrected column count, not the stored one: a stored "2" is used as "3"
    // and so gives "J".
    EXPECT_EQ(WutLfid().threeColumns, WutLfid().columnCount == "1" ? "N" : "J");
  }
}

TEST_F(LengthTableTest, BoundsNameTheHighestSlotOfTheirLength) {
  QString stored = Table("001");
  // Position 137 is row 3 of column 3, which is slot 9.
  Put(stored, 129 + 4 * 2, 4, "1020");  // slot 9 holds the length of slot 4 too
  // The two bounds stand side by side, "1020" at 193 and "   0" at 197.
  Put(stored, 193, 8, "1020   0");
  OpenWith({stored});
  ASSERT_EQ(Read(), 0);
  // Slots 4 and 9 both match "1020" and the higher one must win; a search that stopped at the
  // first match would give 4.
  EXPECT_EQ(LengthSlots().lowerBoundSlot, 9);
  EXPECT_EQ(LengthSlots().upperBoundSlot, 0);  // 0 is no length
}

TEST_F(LengthTableTest, MissingTableIsReportedAndLeavesNoLengths) {
  OpenWith({Table("001")});
  // A good table is loaded first, so the zeros expected below must have replaced real lengths.
  ASSERT_EQ(Read(), 0);
  EXPECT_EQ(Read("002"), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Gällande LÄNGD-FÖRDELNINGS-tabell '0' finns EJ registrerad!\r\n\r\n"
                                                "Skall REGISTRERAS via WUT-V01 programmet!"));
  // The slots hold the text "0000" after a failed read, which differs from the four blanks of an
  // unused slot in a loaded table.
  for (int k = 1; k <= kLengthSlotCount; ++k) EXPECT_EQ(SlotLength(k), "0000") << k;
  // The table read before no longer counts as loaded.
  EXPECT_NE(WutLfid().tableIdentity, "0");
}

TEST_F(LengthTableTest, WrongChannelStopsTheProgram) {
  OpenWith({Table("001")});
  QString identity;
  short status = 9;
  // The file is open on channel 20; the call passes 21, the number the message must name.
  WUTLFTAB_ReadLengthTable(kChannel + 1, identity, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Kanal: 21 är FEL för WUT-LFID.BTR-registret!")));
  EXPECT_EQ(ended, 1);
}

TEST_F(LengthTableTest, PackageCodeWithoutTableStopsWithASupportReport) {
  // The report is called directly, with no table file created or read in this test.
  WUTLFTAB_StopWithoutLengthTable();
  ASSERT_FALSE(Shown().isEmpty());
  // This report has level 3, where a table missing for a company is shown with level 2.
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("För KONTROLL av PAKET finns EJ läst LÄNGD-tabell!"));
  EXPECT_EQ(ended, 1);
}

}  // namespace
