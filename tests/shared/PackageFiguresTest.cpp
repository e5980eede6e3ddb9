// Package figures from the length slots: totals, average and single length, the column
// tests, and volume and area with their refusals.
#include <QString>
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/DIMBM3M2.h"
#include "shared/WUTATATM.h"
#include "shared/WUTATLFA.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

namespace {

using Counts = QList<std::pair<int, QString>>;

// Fills the shared length slots with known lengths and counts, then compares the totals, column
// answers, volumes and areas worked out from them. Some routines return their result through
// arguments, while others read and write the shared package figures, so a test sets those fields
// just before the call. Lengths stay the same for every test and counts are replaced per case.
// Refused parameters are followed through both layers: the calculation reports and leaves the
// result, and the package figures format what the caller already had.
class PackageFiguresTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    // Slot k is 2900 + 100k mm long: slot 1 3000, slot 4 3300, slot 45 7400.
    for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(2900 + 100 * k);
    SetCounts({});
  }

  static void SetCounts(const Counts& counts) {
    // All slots are blanked first, so that no count from the case before takes part in the next
    // one.
    for (LengthSlot& s : LengthSlots().entries) s.count = "    ";
    for (const auto& [k, c] : counts) LengthSlots().Slot(k).count = c;
  }
};

// Metres are count times slot length: 2 x 3000 and 3 x 3300 mm make 15.90. With -1 in slot 7 the
// sum is 6.00 - 3.60 = 2.40, and that slot still counts as used and as the last one.
TEST_F(PackageFiguresTest, SlotTotals) {
  struct Case {
    Counts counts;
    QString pieces, metres, lastLength, lastSlot;
    short used;
  };
  const Case cases[] = {
      {{}, "      ", "    0.00", "", "  ", 0},
      {{{1, "2   "}, {4, "   3"}}, "     5", "   15.90", "3300", " 4", 2},
      {{{1, "   2"}, {7, "  -1"}}, "     1", "    2.40", "3600", " 7", 2},  // a negative count takes part
      {{{45, "9999"}}, "  9999", "73992.60", "7400", "45", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metres.toStdString());
    SetCounts(c.counts);
    // The start values cannot be mistaken for results, so an output that was never written shows
    // up, also for an empty package.
    QString pieces = "x", metres = "x", lastLength = "x", lastSlot = "x";
    short used = -1;
    WUTATATM_SumLengthSlots(pieces, metres, lastLength, lastSlot, used);
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(metres, c.metres);
    EXPECT_EQ(lastLength, c.lastLength);
    EXPECT_EQ(lastSlot, c.lastSlot);
    EXPECT_EQ(used, c.used);
  }
  EXPECT_TRUE(Shown().isEmpty());

  // Millimetres are divided by 1000 and set right-aligned in eight characters with two decimals.
  QString value = "24000";  // fixed length 2400 x 10 pieces
  short status = 9;
  WUTATATM_MillimetresToMetres(value, status);
  EXPECT_EQ(value, "   24.00");
  EXPECT_EQ(status, 0);
}

// No pieces at all also answers J for a single length, but with a blank value. Unlike in the
// totals, a negative count is passed over here, so slot 1 with 2 pieces stays the single length
// beside a -1 in slot 44.
TEST_F(PackageFiguresTest, SingleLengthAndColumnTests) {
  struct Case {
    Counts counts;
    QString single, value, second, third;
  };
  const Case cases[] = {
      {{}, "J", "    ", "N", "N"},
      {{{4, "   3"}}, "J", "3300", "N", "N"},
      {{{4, "   3"}, {5, "1"}}, "N", "    ", "J", "N"},
      {{{45, "   1"}}, "J", "7400", "N", "J"},
      {{{1, "   2"}, {44, "  -1"}}, "J", "3000", "N", "N"},  // a negative count holds no pieces
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toStdString() + c.second.toStdString() + c.third.toStdString());
    SetCounts(c.counts);
    QString answer;
    WUTATLFA_SingleLength(answer);
    EXPECT_EQ(answer, c.single);
    // The length itself comes back in the shared figures, while the J or N comes through the
    // argument.
    EXPECT_EQ(WUTATLFA_PackageFigures().singleLengthValue, c.value);
    WUTATLFA_HasSecondColumnCounts(answer);
    EXPECT_EQ(answer, c.second);
    WUTATLFA_HasThirdColumnCounts(answer);
    EXPECT_EQ(answer, c.third);
  }
}

// Metres per piece are given as four digits of millimetres: 42.50 m on 10 pieces is 4250. No
// pieces gives 0000 instead of a division by zero, and 10.00 m on one piece would be 10000, which
// is held at 9999.
TEST_F(PackageFiguresTest, AverageLength) {
  struct Case {
    const char *pieces, *metres, *average;
  };
  const Case cases[] = {
      {"     0", "   10.00", "0000"}, {"      ", "   10.00", "0000"}, {"    10", "   42.50", "4250"},
      {"     4", "    3.40", "0850"}, {"     3", "   10.00", "3333"}, {"     1", "   10.00", "9999"},
      {"     8", "    9.00", "1125"},
  };
  PackageFigures& f = WUTATLFA_PackageFigures();
  for (const Case& c : cases) {
    f.packagePieces = c.pieces;
    f.packageMetres = c.metres;
    WUTATLFA_AverageLength();
    EXPECT_EQ(f.averageLengthValue, c.average) << c.pieces << " on " << c.metres;
  }
}

// The ratio is actual over nominal section, and 1 when the nominal one is 0. It is handed back
// without being applied to the value: 200 less 10 percent is 180, and a negative percent leaves
// 200 alone.
TEST_F(PackageFiguresTest, RatioAndDeduct) {
  struct Case {
    qint32 nominal, actual;
    double value, percent, ratio, after;
  };
  const Case cases[] = {
      {0, 2000, 200, 0, 1, 200},          {2200, 2200, 200, 10, 1, 180},
      {2200, 1900, 200, -5, 1900.0 / 2200, 200}, {5000, 4500, 50, 100, 0.9, 0},
  };
  for (const Case& c : cases) {
    WUTATLFA_PackageFigures().nominalSection = c.nominal;
    WUTATLFA_PackageFigures().actualSection = c.actual;
    // No case has a ratio of -1, so the value proves that the call wrote one.
    double value = c.value, ratio = -1;
    WUTATLFA_RatioAndDeduct(value, ratio, c.percent);
    EXPECT_DOUBLE_EQ(ratio, c.ratio);
    EXPECT_DOUBLE_EQ(value, c.after);
  }
}

// Volume and area straight from the calculation and as the package figures write them.
TEST_F(PackageFiguresTest, VolumeAndArea) {
  // Selects the routine for a case, so that one table covers the bare calculation and the
  // formatted figures.
  enum Via { kVolume, kArea, kPieceVolume, kPieceArea };
  // Thickness and width are in millimetres. The unit says how the length is given: the cases use 1
  // for metres, 2 for decimetres, 3 for centimetres and 4 for millimetres.
  struct Case {
    Via via;
    const char *thickness, *width, *length, *count, *split;
    short unit;
    const char *allowance, *result, *splitAfter;
  };
  // 0.050 x 0.150 x 4.2 m x 10 pieces is .315. Split D halves it, S takes a tenth off, and J
  // halves it too but comes back as D. A zero length or an empty count gives an empty result,
  // while a zero thickness gives 0.
  const Case cases[] = {
      {kVolume, "50", "150", "4.2", "10", "N", 1, "", ".315", "N"},
      {kVolume, "50", "150", "4.2", "10", "D", 1, "", ".1575", "D"},
      {kVolume, "50", "150", "4.2", "10", "S", 1, "", ".2835", "S"},
      {kVolume, "50", "150", "4.2", "10", "J", 1, "", ".1575", "D"},
      {kVolume, "50", "150", "4200", "10", "N", 4, "", ".315", "N"},
      {kVolume, "50", "150", "420", "10", "7", 3, "", ".315", "7"},
      {kVolume, " 50  ", "1 50", " 4.2", " 10", "N", 1, "", ".315", "N"},  // blanks anywhere are ignored
      {kVolume, "50", "150", "0", "10", "N", 1, "", "", "N"},
      {kVolume, "50", "150", "4.2", "", "N", 1, "", "", "N"},
      {kVolume, "0", "150", "4.2", "10", "N", 1, "", "0", "N"},
      {kArea, "", "120", "42.5", "1", "", 1, "", "5.1", ""},
      {kArea, "", "120", "425", "1", "", 2, "", "5.1", ""},
      {kArea, "", "120", "0", "1", "", 1, "", "", ""},
      {kPieceVolume, "50", "150", "1000.00", "", "N", 0, "", " 7.500", "N"},
      {kPieceVolume, "50", "150", "1000.00", "", "S", 0, "", " 6.750", "S"},
      {kPieceVolume, "50", "150", "1000.00", "", "J", 0, "", " 3.750", "D"},
      {kPieceVolume, " 22.0", "100.0", "   24.00", "", "N", 0, "", " 0.053", "N"},
      {kPieceVolume, "50", "150", "    0.00", "", "N", 0, "", " 0.000", "N"},
      {kPieceVolume, "100", "200", "6000.00", "", "N", 0, "", "120", "N"},  // from 100 up as it is
      {kPieceArea, "", "125", "42.5", "", "", 0, "5", "  5.10", ""},
      {kPieceArea, "", "125", "42.5", "", "", 0, " ", "  5.31", ""},
      {kPieceArea, "", "125", "42.5", "", "", 0, "A", "  5.31", ""},
      {kPieceArea, "", "125", "    0.00", "", "", 0, "0", "  0.00", ""},
      {kPieceArea, "", "1000", "1500", "", "", 0, "0", "1500", ""},  // from 1000 up as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2x%3 on %4 split '%5'").arg(c.via).arg(c.thickness, c.width, c.length, c.split).toStdString());
    QString result = "untouched";
    // The split code needs a variable of its own, since the volume routines may change it.
    QString split = c.split;
    short status = 9;
    switch (c.via) {
      case kVolume:
        DIMBM3M2_Volume(c.thickness, c.width, result, c.length, c.count, split, c.unit, status);
        EXPECT_EQ(status, 0);
        break;
      case kArea:
        DIMBM3M2_Area(c.width, result, c.length, c.count, c.unit, status);
        EXPECT_EQ(status, 0);
        break;
      case kPieceVolume:
        WUTATLFA_PieceVolume(c.thickness, c.width, c.length, result, split);
        break;
      case kPieceArea:
        // The allowance is read from the shared record and taken off the width: 125 - 5 = 120 mm
        // on 42.5 m is 5.10.
        WutUfkd().widthAllowance = c.allowance;
        WUTATLFA_PieceArea(c.width, c.length, result);
        // A blank or a letter is replaced by 0 in the record itself, which the caller will see
        // afterwards.
        EXPECT_EQ(WutUfkd().widthAllowance, c.allowance == QString("5") ? "5" : "0");
        break;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(split, c.splitAfter);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PackageFiguresTest, RefusedVolumeAndAreaAreReportedAndLeaveTheResult) {
  const QString kubik = QString::fromUtf8("Modulen DIMVOLYM för BERÄKNING av KUBIK får FELAKTIG parameter!\r\n\r\n");
  struct Case {
    const char* split;
    short unit;
    const char *message, *splitAfter;
  };
  // With unit 0 the split J comes back unchanged. Had the split been handled before the unit was
  // refused, it would have become D.
  const Case cases[] = {
      {" ", 1, "Dimension: 50*150\r\n\r\nLängd: 4.2 · Antal: 10\r\n\r\nKlyvs:   · Enhet: 1", " "},
      {"X", 1, "Dimension: 50*150\r\n\r\nLängd: 4.2 · Antal: 10\r\n\r\nKlyvs: X · Enhet: 1", "X"},
      {"J", 0, "Dimension: 50*150\r\n\r\nLängd: 4.2 · Antal: 10\r\n\r\nKlyvs: J · Enhet: 0", "J"},  // unit first
      {"N", 5, "Dimension: 50*150\r\n\r\nLängd: 4.2 · Antal: 10\r\n\r\nKlyvs: N · Enhet: 5", "N"},
  };
  for (const Case& c : cases) {
    dialogs::Clear();
    QString volume = "untouched";
    QString split = c.split;
    short status = 9;
    DIMBM3M2_Volume("50", "150", volume, "4.2", "10", split, c.unit, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(volume, "untouched");
    EXPECT_EQ(split, c.splitAfter);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text, kubik + QString::fromUtf8(c.message));
  }

  dialogs::Clear();
  QString area = "untouched";
  short status = 9;
  DIMBM3M2_Area("120", area, "42.5", "1", 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(area, "untouched");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen DIMVOLYM för BERÄKNING av KVADRAT får FELAKTIG parameter!\r\n\r\n"
                                                "Bredd: 120 · Längd: 42.5 · Antal: 1\r\n\r\nEnhet: 0"));

  // The package volume keeps what the caller had, in its own form.
  dialogs::Clear();
  // The refused calculation leaves 1.5 in place, and it then gets the usual three decimals. The
  // box comes from the calculation alone, so there is just one.
  QString volume = "1.5";
  QString split = "X";
  WUTATLFA_PieceVolume("50", "150", "1000.00", volume, split);
  EXPECT_EQ(volume, " 1.500");
  EXPECT_EQ(Shown().size(), 1);
}

TEST_F(PackageFiguresTest, OverflowIsACalculationError) {
  QString volume = "untouched";
  QString split = "N";
  short status = 9;
  // 1E200 times 1E200 is beyond the range of a double, so the product is reported as an error and
  // not stored as a volume.
  DIMBM3M2_Volume("1E200", "1E200", volume, "1", "1", split, 1, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(volume, "untouched");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(ReportBody(Shown()[0]).startsWith(
      QString::fromUtf8("Avsedd BERÄKNING av DIVISION kan EJ utföras!\r\n\r\nModulen: DIMVOLY")))
      << Shown()[0].text.toStdString();
}

}  // namespace
