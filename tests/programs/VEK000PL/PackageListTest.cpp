// The package stock query driven headless: start and refusals, the grid's layout, a row's
// texts and colours, the listing with its sort-index entries and limits, marking rows, and
// [STÄNG].
#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/Colors.h"
#include "programs/VEK000PL/GRIDADDA.h"
#include "programs/VEK000PL/GridColors.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/programs/VEK000PL/PackageListFixture.h"

using namespace vek;
using namespace vek::VEK000PL;
using vek::test::Package;
using vek::test::PackageListTest;
using vek::test::Puts;
using vek::test::RecordText;
using vek::test::ReportBody;
using vek::test::StoredRecords;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Shown at level 2; the program stays open after it.
const QString kNoPackages = U("Utförd LÄSNING gav INGA avsedda PAKET-poster!");
// Shown at level 3, when a row brings the counter to 32,767.
const QString kRowLimit = U("Utförd INDEXERING ger MAX och BEARBETNING avbryts!");

// The letter must match exactly, so a small m is refused like X or a blank. An accepted store
// shows its name and puts the focus on [STÄNG]; a refused one ends the program with one message.
TEST_F(PackageListTest, StoreCodeNamesTheStoreOrIsRefused) {
  struct Case {
    const char* store;
    const char* name;  // empty: refused
  };
  for (const Case& c : {Case{"M", "MELLANLAGER"}, Case{"F", "FÄRDIGLAGER"}, Case{"H", "HYVELLAGRET"},
                        Case{"m", ""}, Case{"X", ""}, Case{" ", ""}}) {
    SCOPED_TRACE(c.store);
    // The cases share one test, so the frame state, the dialogs and the end count of the case
    // before are cleared by hand.
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK000PL");
    dialogs::Clear();
    ended = 0;
    // Only F gets its own package. For H the package lies in store M, so its list is empty, which
    // does not end the program either.
    Packages(c.store == QString("F") ? "F" : "M", {Package("000101", "    ")});
    MASTER& m = Start(c.store);
    // The hand-over file is gone after the start, whether the store was accepted or refused.
    EXPECT_FALSE(ws->Exists("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT"));
    if (*c.name) {
      EXPECT_EQ(ended, 0);
      EXPECT_EQ(m.RubNamn->text(), U(c.name));
      EXPECT_EQ(m.RubText->text(), U(" Fråga PaketLager!"));
      EXPECT_EQ(m.LblFtgid->text(), "001");
      EXPECT_EQ(m.LblKmkod->text(), "J");
      EXPECT_EQ(BackColor(m.LblKmkod), color::kGreen);
      EXPECT_EQ(ForeColor(m.LblKmkod), color::kWhite);
      EXPECT_EQ(m.focusWidget(), m.CmdExit);
      EXPECT_EQ(StatusText(), U("Tryck [STÄNG] för AVSLUTA programmet!"));
    } else {
      EXPECT_EQ(ended, 1);
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].level, 3);
      EXPECT_EQ(ReportBody(Shown()[0]), U("Lästa PARAMETRAR från 'VEK000VP' till 'VEK000PL' är EJ riktiga!"));
      EXPECT_EQ(m.RubNamn->text(), "XXX");
    }
    Frame().master = nullptr;
    form.reset();
  }
}

TEST_F(PackageListTest, NoLengthTableEndsAfterItsMessage) {
  // The file is made again without records, so it opens but the record for table 0 is not found.
  QFile::remove(ws->Host(test::Workstation::DataPath("\\WUT\\WUT-LFID.BTR")));
  ws->CreateDataFile(test::Workstation::DataPath("\\WUT\\WUT-LFID.BTR"), 337, 4);
  Packages("M", {Package("000101", "    ")});
  Start("M");
  EXPECT_EQ(ended, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Gällande LÄNGD-FÖRDELNINGS-tabell '0' finns EJ registrerad!")))
      << Shown()[0].text.toStdString();
  // Ending from within the start still closes the channel.
  EXPECT_EQ(Channels()[2].open, 0);
}

TEST_F(PackageListTest, HeadingsWidthsAndAlignmentsByStoreAndAreaSwitch) {
  // One column as it is laid out before any package is listed; width 0 means hidden.
  struct Column {
    const char* heading;
    double width;
    short alignment;
  };
  // Store M with the area column; the differences of the other cases are checked below.
  const Column expected[27] = {
      {"Paket", 10.6, 1}, {"T", 3.0, 2},      {"Kv", 4.4, 2},    {"Nominell", 18.5, 2}, {"Ufkod", 9.0, 2},
      {"Fk", 4.4, 2},     {"mm", 0, 1},       {"Antal", 9.0, 1}, {"m3", 9.0, 1},        {"m2", 10.6, 1},
      {"Lm", 10.6, 1},    {"Mdl", 7.2, 1},    {"L", 3.0, 2},     {"F", 3.0, 2},         {"L", 3.0, 2},
      {"K.t-nr", 0, 2},   {"Avr", 0, 2},      {"Res", 0, 2},     {"Lager", 0, 1},       {"", 0, 1},
      {"", 0, 1},         {"Paket", 10.6, 1}, {"Sf", 7.2, 1},    {"Va", 4.4, 2},        {"Order", 10.6, 1},
      {"Utförande", 43.4, 0}, {"Variant", 0, 0}};
  struct Case {
    const char* store;
    const char* s347;
    const char* dimension;
  };
  // The first case is the table as it stands. H changes only the heading of column 4 from nominal
  // to actual, and N or X at 347 takes away the heading and width of column 10.
  for (const Case& c : {Case{"M", "J", "Nominell"}, Case{"H", "J", "Aktuell"}, Case{"M", "N", "Nominell"},
                        Case{"F", "X", "Nominell"}}) {
    SCOPED_TRACE(std::string(c.store) + " 347:" + c.s347);
    WriteCompany("N", c.s347);
    Packages(c.store, {});  // nothing in stock: the grid stays as laid out
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK000PL");
    MASTER& m = Start(c.store);
    EXPECT_EQ(m.LblKmkod->text(), "N");
    EXPECT_EQ(BackColor(m.LblKmkod), color::kDarkRed);
    // A switch other than J or N reads as N.
    const bool area = QString(c.s347) == "J";
    SpreadGrid& g = *m.GridBox;
    ASSERT_EQ(g.MaxCols(), 27);
    for (int col = 1; col <= 27; ++col) {
      SCOPED_TRACE(col);
      // The table counts from 0, the grid's columns from 1.
      const Column& e = expected[col - 1];
      QString heading = U(e.heading);
      double width = e.width;
      if (col == 4) heading = c.dimension;
      if (col == 10 && !area) {
        heading.clear();
        width = 0;
      }
      EXPECT_EQ(g.Cell(col, 0).text, heading);
      EXPECT_DOUBLE_EQ(g.ColWidth(col), width);
      // The Qt view counts its columns from 0, hence col - 1 here and below.
      EXPECT_EQ(g.isColumnHidden(col - 1), width == 0);
      // Qt gives a hidden column the width 0, so the pixel width is compared only where the column
      // shows.
      if (width > 0) {
        EXPECT_EQ(g.columnWidth(col - 1), g.PixelWidth(width));
      }
      // Columns without a heading are not held to an alignment.
      if (!heading.isEmpty()) {
        EXPECT_EQ(g.Cell(col, 0).alignment, e.alignment);
      }
      // The heading is kept as cell row 0 and also given out by the model, and the two must agree.
      EXPECT_EQ(g.model()->headerData(col - 1, Qt::Horizontal).toString(), heading);
    }
    Frame().master = nullptr;
    form.reset();
  }
}

TEST_F(PackageListTest, RowTextsAlignmentsAndColours) {
  Packages("M", {
      // Row 1: everything filled, fixed length, contract, flags J/N.
      Package("000101", "A   ", {{421, "3600"}, {440, "K00042"}, {446, "007"}, {449, "X123"}, {68, "LAG01"},
                                 {467, "J"}}),
      // Row 2: the same number, another suffix, marked 466 J, no volume, blank contract.
      Package("000101", "B   ", {{466, "J"}, {383, " 0.000"}, {187, "?"}}),
      // Row 3: execution without variants.
      Package("000102", "    ", {{58, "00100"}}),
  });
  MASTER& m = Start("M");
  // Stops here if a row is missing, as the checks below read rows 1 to 3.
  ASSERT_EQ(m.RowCounter(), 3);
  EXPECT_EQ(m.LblIndex->text(), "3");
  EXPECT_TRUE(m.GridBox->isEnabled());

  struct Expect {
    int col;
    const char* text;
    short alignment;
    quint32 back;
    quint32 fore;
  };
  const quint32 W = kGridWhite, Bk = kGridBlack;
  // Most texts come trimmed from the record, such as "120" from "   120". Column 12 is worked out:
  // 540.00 m over 120 pieces is 4500. Columns 26 and 27 come from the lookup files and keep their
  // blanks, to 25 and 12 characters.
  const Expect row1[] = {
      {1, "000101", 0, kGridLightYellow, kGridBlue},
      {2, "F", 2, W, Bk},
      {3, "02", 2, W, Bk},
      {4, " 25  *100  ", 2, W, Bk},
      {5, "SKU12", 2, W, Bk},
      {6, "18", 2, W, Bk},
      {7, "3600", 1, kGridLightGrey, Bk},
      {8, "120", 1, kGridLightCyan, Bk},
      {9, "1.350", 1, kGridLightCyan, Bk},
      {10, "30.00", 1, kGridLightCyan, Bk},
      {11, "540.0", 1, kGridLightCyan, Bk},
      {12, "4500", 1, kGridLightGreen, Bk},
      {13, "M", 2, kGridLightCyan, Bk},
      {14, "J", 2, W, kGridGreen},
      {15, "J", 2, W, kGridGreen},
      {16, "K00042", 2, kGridLightRed, Bk},
      {17, "007", 2, kGridLightRed, Bk},
      {18, "X123", 2, kGridLightRed, Bk},
      {19, "LAG01", 1, W, Bk},
      {20, "", 0, W, Bk},
      {21, "", 0, W, Bk},
      {22, "000101", 2, kGridLightYellow, kGridBlue},
      {23, "A   ", 2, kGridLightGrey, Bk},
      {24, "VA", 2, kGridLightGrey, Bk},
      {25, "000123", 2, W, Bk},
      {26, "Hyvlat SKU               ", 0, W, Bk},
      {27, "Fasadpanel  ", 0, W, Bk},
  };
  for (const Expect& e : row1) {
    SCOPED_TRACE(e.col);
    EXPECT_EQ(Text(e.col, 1), U(e.text));
    EXPECT_EQ(Cell(e.col, 1).alignment, e.alignment);
    EXPECT_EQ(Cell(e.col, 1).backColor, e.back);
    EXPECT_EQ(Cell(e.col, 1).foreColor, e.fore);
  }
  // Row 2: the repeated number in black on light red, the zero volume left white and empty,
  // a flag other than J/N in the cell's own colour, grey where the contract is blank.
  EXPECT_EQ(Cell(1, 2).foreColor, kGridBlack);
  // The number is compared without its suffix, so B after A of 000101 counts as a repeat. Columns
  // 1 and 22 both show the number and change together.
  EXPECT_EQ(Cell(1, 2).backColor, kGridLightRed);
  EXPECT_EQ(Cell(22, 2).backColor, kGridLightRed);
  EXPECT_EQ(Cell(22, 2).foreColor, kGridBlack);
  EXPECT_EQ(Text(9, 2), "");
  EXPECT_EQ(Cell(9, 2).backColor, W);
  EXPECT_EQ(Text(14, 2), "?");
  EXPECT_EQ(Cell(14, 2).foreColor, kGridBlack);
  // Column 15 follows the flag at 467, which is N here; the J at 466 does not show in it.
  EXPECT_EQ(Text(15, 2), "N");
  EXPECT_EQ(Cell(15, 2).foreColor, kGridDarkRed);
  for (int col : {16, 17, 18}) {
    EXPECT_EQ(Text(col, 2), "");
    EXPECT_EQ(Cell(col, 2).backColor, kGridLightGrey);
  }
  // The fixed length keeps its four blanks, while a blank store place in column 19 becomes an
  // empty text.
  EXPECT_EQ(Text(7, 2), "    ");  // the stored fixed length, on grey
  EXPECT_EQ(Cell(7, 2).backColor, kGridLightGrey);
  EXPECT_EQ(Text(19, 2), "");
  EXPECT_EQ(Text(27, 2), "Fasadpanel  ");
  // Row 3: a new number in blue; no variants, no variant name.
  EXPECT_EQ(Cell(1, 3).foreColor, kGridBlue);
  // A name shorter than the column's 25 characters is filled up with blanks.
  EXPECT_EQ(Text(26, 3), Fit(U("Sågat"), 25));
  EXPECT_EQ(Text(27, 3), "");

  // The columns hidden at the start have been widened once a value came.
  const SpreadGrid& g = *m.GridBox;
  // Row 1 alone has most of these values. One filled cell is enough to open the column for the
  // whole list.
  for (const auto& [col, width] : {std::pair{7, 7.2}, {16, 10.6}, {17, 6.0}, {18, 7.2}, {19, 9.0}, {27, 18.7}}) {
    EXPECT_DOUBLE_EQ(g.ColWidth(col), width) << col;
    EXPECT_FALSE(g.isColumnHidden(col - 1)) << col;
  }
  // Column 20 never gets a value and so stays hidden.
  EXPECT_TRUE(g.isColumnHidden(20 - 1));
}

TEST_F(PackageListTest, PlaningStoreShowsActualDimensionsAndHiddenColumnsStayHidden) {
  // The record keeps its nominal 25x100 and gets the actual 22x100, so the 22 shown below proves
  // which pair was read.
  Packages("H", {Package("000201", "    ", {{48, "022.0"}, {53, "100.0"}})});
  MASTER& m = Start("H");
  EXPECT_EQ(Text(4, 1), " 22  *100  ");
  EXPECT_EQ(Text(13, 1), "H");
  // No fixed length, contract or store value anywhere: the columns stay hidden.
  for (int col : {7, 16, 17, 18, 19}) EXPECT_DOUBLE_EQ(m.GridBox->ColWidth(col), 0) << col;
  // The blank contract is coloured even though its column is hidden.
  EXPECT_EQ(Cell(16, 1).backColor, kGridLightGrey);
}

TEST_F(PackageListTest, AreaColumnOnlyWithTheCompanySwitch) {
  // The package still holds 30.00 m2, but with the switch at N the value is neither written nor
  // allowed to open the column.
  WriteCompany("J", "N");
  Packages("M", {Package("000101", "    ")});
  MASTER& m = Start("M");
  EXPECT_EQ(Text(10, 1), "");
  EXPECT_EQ(Cell(10, 1).backColor, kGridWhite);
  EXPECT_DOUBLE_EQ(m.GridBox->ColWidth(10), 0);
}

TEST_F(PackageListTest, ListsTheCompanysPackagesInStockInKeyOrderAndCompletesTheSortIndex) {
  // The 33 characters of the key are company, species, quality, execution, the two nominal sizes,
  // moisture, number and suffix. At 65 stand a signature and a date that the query would not write
  // itself, so a rewritten entry would show.
  const QString existing = RecordText(kPackageSortIndexRecordLength,
                                      {{1, "001F02SKU12025.0100.018000103    "}, {65, "GAML20200202"}});
  QFile::remove(ws->Host(test::IndexFile("F")));
  ws->CreateDataFile(test::IndexFile("F"), kPackageSortIndexRecordLength, kPackageSortIndexKeyLength, {existing});
  // Given out of key order. Of the seven packages four are listed: a specification number, an
  // unregistered species and another company each keep one out, while an unregistered execution
  // does not.
  Packages("F", {
      Package("000104", "    "),
      Package("000101", "    "),
      Package("000102", "    ", {{425, "000777"}}),  // delivered: not in stock
      Package("000103", "    "),                      // has its entry already
      Package("000105", "    ", {{35, "Q"}}),         // species not registered
      Package("000106", "    ", {{58, "ZZZ99"}}),     // execution not registered
      Package("000101", "    ", {}, "002"),           // another company
  });
  MASTER& m = Start("F");
  EXPECT_TRUE(Shown().isEmpty()) << Shown()[0].text.toStdString();
  ASSERT_EQ(m.RowCounter(), 4);
  QStringList listed;
  for (int row = 1; row <= 4; ++row) listed << Text(1, row);
  EXPECT_EQ(listed, (QStringList{"000101", "000103", "000104", "000106"}));
  // The row is listed with this word in place of the execution's name.
  EXPECT_EQ(Text(26, 4), "SAKNAS");
  EXPECT_EQ(Text(27, 4), "");  // no variant lookup for an unregistered execution

  // Entries made for the packages listed, the old one kept as it was; nothing else written.
  QStringList keys;
  const QStringList entries = StoredRecords(test::IndexFile("F"));
  for (const QString& e : entries) keys << e.left(33);
  // The order is that of the index key, so SKU12 comes before ZZZ99 whatever the package number.
  EXPECT_EQ(keys, (QStringList{"001F02SKU12025.0100.018000101    ", "001F02SKU12025.0100.018000103    ",
                               "001F02SKU12025.0100.018000104    ", "001F02ZZZ99025.0100.018000106    "}));
  EXPECT_TRUE(entries.contains(existing));
  // Index 64 is position 65 of the record. The new entry has a blank signature, not the AB of the
  // hand-over.
  EXPECT_EQ(entries[0].mid(64, 12), "    20221019");
  EXPECT_TRUE(StoredRecords(test::IndexFile("M")).isEmpty());

  // A second run inserts nothing.
  Frame().master = nullptr;
  form.reset();
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK000PL");
  Start("F");
  EXPECT_EQ(form->RowCounter(), 4);
  // Whole records are compared, so an entry written again with other contents would fail as well.
  EXPECT_EQ(StoredRecords(test::IndexFile("F")), entries);
}

// The read finds no entry, so the query inserts one and meets the key that is already there. It
// must take that as done: the package is listed, no message comes and the other program's entry
// stays.
TEST_F(PackageListTest, EntryInsertedMeanwhileByAnotherProgramCountsAsPresent) {
  const QString theirs = RecordText(kPackageSortIndexRecordLength,
                                    {{1, "001F02SKU12025.0100.018000101    "}, {65, "BERT20221019"}});
  QFile::remove(ws->Host(test::IndexFile("M")));
  ws->CreateDataFile(test::IndexFile("M"), kPackageSortIndexRecordLength, kPackageSortIndexKeyLength, {theirs});
  Packages("M", {Package("000101", "    ")});
  // The sort-index read looks before the other program's insert.
  bool first = true;
  // Answers the first Get on channel 4 with status 4, key not found, and lets the other calls pass
  // with 0.
  test::FaultyEngine engine([&first](const std::string& call) {
    if (call == "Get" && first && CallBlock().channel == 4) {
      first = false;
      return short(4);
    }
    return short(0);
  });
  MASTER& m = Start("M");
  // Proves that the read was made and got the false answer; without it the test could pass on an
  // ordinary read.
  EXPECT_FALSE(first);
  EXPECT_EQ(m.RowCounter(), 1);
  EXPECT_TRUE(Shown().isEmpty());
  // The signature BERT shows that the entry was neither replaced nor doubled.
  EXPECT_EQ(StoredRecords(test::IndexFile("M")), QStringList{theirs});
}

// The grid starts with 14 rows and grows only when a package needs one more, so 14 packages must
// not leave an empty row at the end.
TEST_F(PackageListTest, FourteenRowsStayTheFifteenthAddsOneRow) {
  QStringList fourteen;
  for (int i = 1; i <= 14; ++i) fourteen << Package(QString("%1").arg(i, 6, 10, QChar('0')), "    ");
  Packages("M", fourteen);
  MASTER& m = Start("M");
  EXPECT_EQ(m.RowCounter(), 14);
  EXPECT_EQ(m.GridBox->MaxRows(), 14);
  // The row count Qt sees must follow the grid's own.
  EXPECT_EQ(m.GridBox->model()->rowCount(), 14);

  Frame().master = nullptr;
  form.reset();
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK000PL");
  // The store is replaced before the second start, since the form reads it while loading.
  Packages("M", fourteen + QStringList{Package("000015", "    ")});
  MASTER& n = Start("M");
  EXPECT_EQ(n.RowCounter(), 15);
  EXPECT_EQ(n.GridBox->MaxRows(), 15);
  EXPECT_EQ(n.GridBox->model()->rowCount(), 15);
  EXPECT_EQ(Text(1, 15), "000015");
  EXPECT_EQ(n.LblIndex->text(), "15");
  // Row 10 is shaded where it would be white.
  EXPECT_EQ(Cell(2, 10).backColor, kGridTenthRow);
  // Shading takes only white cells, so the yellow of column 1 stays in row 10 as well.
  EXPECT_EQ(Cell(1, 10).backColor, kGridLightYellow);
  EXPECT_EQ(Cell(2, 9).backColor, kGridWhite);
}

TEST_F(PackageListTest, NothingInStockLeavesFourteenWhiteRowsAndADisabledGrid) {
  // One package is linked to a specification, the other belongs to company 002.
  Packages("M", {Package("000101", "    ", {{425, "000001"}}), Package("000101", "    ", {}, "002")});
  MASTER& m = Start("M");
  // An empty store is no failure: the program stays open until [STÄNG], which the end of the test
  // clicks.
  EXPECT_EQ(ended, 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kNoPackages);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_FALSE(m.GridBox->isEnabled());
  EXPECT_EQ(m.GridBox->MaxRows(), 14);
  for (int row = 1; row <= 14; ++row)
    for (int col = 1; col <= 27; ++col) {
      EXPECT_EQ(Text(col, row), "");
      EXPECT_EQ(Cell(col, row).backColor, kGridWhite);
    }
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
}

// Row numbers are short, and 32,767 is the highest value a short can hold. The listing must
// therefore stop at that row instead of counting on.
TEST_F(PackageListTest, RowLimitStopsTheListingOnceAfterItsRow) {
  Packages("M", {Package("000101", "    "), Package("000102", "    "), Package("000103", "    ")});
  MASTER& m = Start("M");
  ASSERT_EQ(m.RowCounter(), 3);
  // The listing again, as if 32,765 rows were listed before: rows 32,766 and 32,767 come,
  // the limit message once, and the third package is never read.
  m.SetRowCounter(32765);
  // Starts at 9 so that the 0 below must come from the listing, which ends normally although it
  // was cut off.
  short status = 9;
  m.VEK000PL_ListMlPackages(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(m.RowCounter(), 32767);
  EXPECT_EQ(m.RowsUsed(), 32767);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kRowLimit);
  EXPECT_EQ(Shown()[0].level, 3);
  // The second package got the last row, so the message came after its row was filled and not in
  // its place.
  EXPECT_EQ(Text(1, 32767), "000102");
  EXPECT_EQ(m.GridBox->MaxRows(), 32767);
  // This flag is set once the limit has been reached.
  EXPECT_EQ(Frame().abortFlag, 1);

  // A grid full to the last row takes no further row and shows no second message.
  short rows = 32767, used = 32767, first = 32767, highest = 32767;
  GRIDADDA_AddRow(rows, used, first, highest);
  EXPECT_EQ(rows, 32767);
  EXPECT_EQ(Shown().size(), 1);
}

TEST_F(PackageListTest, AddRowNearTheLimitShowsTheMessageOnlyAboveIt) {
  Packages("M", {Package("000101", "    ")});
  // The form is needed only because GRIDADDA_AddRow works on the grid of the started form.
  MASTER& m = Start("M");
  (void)m;
  short used = 0, first = 1, highest = 32767;
  // The grid gets all its rows beforehand, so the two calls need only count.
  m.GridBox->SetMaxRows(32767);
  short rows = 32765;
  // Goes from 32,765 to 32,766 without a message; the second call reaches 32,767 and shows it.
  GRIDADDA_AddRow(rows, used, first, highest);
  EXPECT_EQ(rows, 32766);
  EXPECT_TRUE(Shown().isEmpty());
  GRIDADDA_AddRow(rows, used, first, highest);
  EXPECT_EQ(rows, 32767);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kRowLimit);
}

class PackageListClickTest : public PackageListTest {
 protected:
  // Clicks the middle of a cell as a user would. The cell is scrolled into view first, because
  // visualRect gives viewport coordinates and a click outside the viewport would miss it.
  void Click(int col, int row) {
    SpreadGrid& g = *form->GridBox;
    g.Flush();
    const QModelIndex index = g.model()->index(row - 1, col - 1);
    g.scrollTo(index);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(index).center());
  }
};

TEST_F(PackageListClickTest, ClickMarksWhiteCellsSecondClickUnmarksColumnOneOnlyKeepsTheText) {
  QStringList packages;
  // 21 packages, so that row 20, a shaded one, is a filled row inside the list.
  for (int i = 1; i <= 21; ++i) packages << Package(QString("%1").arg(i, 6, 10, QChar('0')), "    ");
  Packages("M", packages);
  MASTER& m = Start("M");
  ASSERT_EQ(m.RowCounter(), 21);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  const SpreadGrid& g = *m.GridBox;

  // The background colours of one row from column 1 to 27, for comparing whole rows before and
  // after a click.
  auto backs = [&g](int row) {
    QList<quint32> b;
    for (int col = 1; col <= 27; ++col) b << g.Cell(col, row).backColor;
    return b;
  };
  const QList<quint32> before = backs(2);
  Click(2, 2);
  EXPECT_EQ(m.SavedCellText(), "F");
  // A click on the grid hands the focus back to [STÄNG].
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  for (int col = 1; col <= 27; ++col) {
    // Only white cells take the mark; coloured ones keep their meaning.
    const quint32 expected = before[col - 1] == kGridWhite ? kGridMarked : before[col - 1];
    EXPECT_EQ(g.Cell(col, 2).backColor, expected) << col;
  }
  EXPECT_EQ(g.Cell(1, 2).backColor, kGridLightYellow);
  EXPECT_EQ(g.Cell(8, 2).backColor, kGridLightCyan);
  // Rows 2 and 3 hold the same kind of package, so the colours of row 2 before the click serve for
  // row 3 too.
  EXPECT_EQ(backs(3), before);  // other rows untouched

  // The second click hits another column of the same row and still takes the mark away, so the
  // mark belongs to the row.
  Click(5, 2);
  EXPECT_EQ(backs(2), before);

  // Column 1 keeps the text of the cell but marks nothing.
  Click(1, 3);
  EXPECT_EQ(m.SavedCellText(), "000003");
  EXPECT_EQ(backs(3), before);

  // Row 20 is shaded and never marked.
  EXPECT_EQ(g.Cell(2, 20).backColor, kGridTenthRow);
  const QList<quint32> shaded = backs(20);
  Click(3, 20);
  EXPECT_EQ(backs(20), shaded);
  // The text is kept even where the row cannot be marked.
  EXPECT_EQ(m.SavedCellText(), "02");

  // Typing changes no cell.
  const QString text = g.Cell(2, 4).text;
  Click(2, 4);
  // The click has moved the focus to [STÄNG], so it is set back for the keys to reach the grid.
  m.GridBox->setFocus();
  QTest::keyClicks(m.GridBox, "XYZ");
  QTest::keyClick(m.GridBox, Qt::Key_Return);
  QTest::keyClick(m.GridBox, Qt::Key_F2);
  QTest::keyClicks(m.GridBox, "9");
  EXPECT_EQ(g.Cell(2, 4).text, text);
  for (int row = 1; row <= 21; ++row)
    for (int col = 1; col <= 27; ++col) EXPECT_FALSE(g.Cell(col, row).text.contains("XYZ"));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PackageListTest, GridFocusHintAndStangEndsHandingNothingOver) {
  Packages("M", {Package("000101", "    ")});
  MASTER& m = Start("M");
  m.GridBox->setFocus();
  // Called directly, so the hint does not depend on Qt delivering a focus event in a headless run.
  m.GridBox_GotFocus();
  EXPECT_EQ(StatusText(), U("Markera RADEN för MARKERING av VISADE uppgifter!"));
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  // The start used up the hand-over file, and leaving must not write a new one.
  EXPECT_FALSE(ws->Exists("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT"));
  for (short channel = 1; channel <= 11; ++channel) EXPECT_EQ(Channels()[channel].open, 0) << channel;
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
