// The package grid's cell writers and column fitting on a bare form with a grid: quantities,
// metres and average lengths by value, the width table, and a width the grid refuses.
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "frame/SpreadGrid.h"
#include "programs/VEK000PL/GBCWIDTH.h"
#include "programs/VEK000PL/GBLENGTH.h"
#include "programs/VEK000PL/GRIDINIT.h"
#include "programs/VEK000PL/GridColors.h"
#include "programs/VEK000PL/WUTGBVTS.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using namespace vek::VEK000PL;
using vek::test::FrameTest;
using vek::test::ReportBody;
using vek::test::TestForm;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The least the cell writers need: a form with a grid named GridBox, as wide as the package list.
// The writers get no grid as an argument and work on the current row and column of this one.
class GridForm : public TestForm {
 public:
  GridForm() {
    grid = new SpreadGrid(this);
    grid->setObjectName("GridBox");
    grid->SetMaxCols(27);
    grid->SetMaxRows(14);
  }
  SpreadGrid* grid;
};

class GridCellTest : public FrameTest {
 protected:
  // The grid's address is taken before the form is moved into StartForm, which keeps it for the
  // test. Row 1 is chosen because the writers use the current row.
  void SetUp() override {
    FrameTest::SetUp();
    auto own = std::make_unique<GridForm>();
    grid = own->grid;
    StartForm(std::move(own));
    grid->SetRow(1);
  }
  SpreadGrid* grid = nullptr;
};

// The average is metres times 1000 divided by pieces, cut to a whole number: 245.6 m over 120
// pieces is 2046.67 and shows 2046. Green falls on the whole hundreds (4500, 900, 3700) and red on
// the rest, so 950 is red. 98 is too short and gives dashes, 10000 does not fit four characters
// and gives plus signs.
TEST_F(GridCellTest, AverageLengthByPiecesAndMetres) {
  struct Case {
    const char* pieces;
    const char* metres;
    const char* shown;
    quint32 back;
  };
  // Shown when there is no average, with pieces zero, empty or not a number. The table marks these
  // cases with an empty text.
  const QString dots(4, QChar(0xB7));
  const Case cases[] = {
      {"120", "540.0", "4500", kGridLightGreen},
      {"120", "245.6", "2046", kGridLightRed},
      {"10", "9.5", " 950", kGridLightRed},
      {"10", "9.0", " 900", kGridLightGreen},
      {"100", "9.8", "----", kGridLightRed},   // 98
      {"1", "10.0", "++++", kGridLightRed},    // 10000
      {"1", "9.999", "9999", kGridLightRed},
      {"100", "9.9", "  99", kGridLightRed},
      {"3", "11.1", "3700", kGridLightGreen},  // whole, whatever the binary fractions say
      {"0", "540.0", "", kGridLightRed},
      {"", "540.0", "", kGridLightRed},
      {"abc", "", "", kGridLightRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pieces) + " / " + c.metres);
    grid->SetCol(8);
    grid->SetText(c.pieces);
    grid->SetCol(11);
    grid->SetText(c.metres);
    // Reads pieces from column 8 and metres from 11, writes to 12 and leaves 12 as the current
    // column.
    WUTGBVTS_ShowAverageLength(8, 11, 12);
    const GridCell& cell = grid->Cell(12, 1);
    EXPECT_EQ(cell.text, *c.shown ? U(c.shown) : dots);
    EXPECT_EQ(cell.backColor, c.back);
    EXPECT_EQ(cell.alignment, 1);
    EXPECT_EQ(grid->Col(), 12);
  }
}

// A text that is blank, zero or no number leaves the cell alone. Otherwise the trimmed text is
// written and the column widened if the width table asks for more: 9 characters need 11, so a
// column hidden at 0 first opens to 5.5 and then grows to 11.
TEST_F(GridCellTest, QuantityOnlyWhenNotZeroWideningItsColumn) {
  struct Case {
    const char* text;
    double widthBefore;
    const char* shown;  // empty: the cell stays white and empty
    double widthAfter;
  };
  const Case cases[] = {
      {"   120", 9.0, "120", 9.0},
      {"     0", 9.0, "", 9.0},
      {"      ", 9.0, "", 9.0},
      {"x12", 9.0, "", 9.0},
      {"123456789.12", 9.0, "123456789.12", 14.3},  // 12 characters
      {"  7", 0, "7", 5.5},                          // hidden: first 5.5, the text needs less
      {"1234567.1", 0, "1234567.1", 11},             // hidden, then widened by the table
      {"12", 20, "12", 20},                          // columns never shrink
  };
  // Each case gets a column of its own, so that no earlier text or colour spoils the check for a
  // white, empty cell. The eight cases use 8 to 15.
  short col = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    grid->SetColWidth(col, c.widthBefore);
    grid->SetCol(col);
    QString text = c.text;
    WUTGBVTS_ShowQuantity(text);
    const GridCell& cell = grid->Cell(col, 1);
    EXPECT_EQ(cell.text, U(c.shown));
    EXPECT_EQ(cell.backColor, *c.shown ? kGridLightCyan : kGridWhite);
    EXPECT_DOUBLE_EQ(grid->ColWidth(col), c.widthAfter);
    if (*c.shown) {
      EXPECT_EQ(text, U(c.shown));  // the caller sees the trimmed text
      EXPECT_EQ(cell.alignment, 1);
    }
    ++col;
    if (col > 27) col = 8;
  }
}

// The value is rounded before it is tested for zero: 0.04 becomes 0.0 and the cell stays empty,
// while 12345.67 shows as 12345.7.
TEST_F(GridCellTest, MetresFormattedWithOneDecimal) {
  struct Case {
    const char* text;
    const char* shown;
  };
  for (const Case& c : {Case{"  540.00", "540.0"}, Case{"    0.04", ""}, Case{"12345.67", "12345.7"},
                        Case{"", ""}}) {
    SCOPED_TRACE(c.text);
    grid->SetCol(11);
    // All cases share column 11, so the text of the case before must go first.
    grid->SetText(QString());
    grid->SetColWidth(11, 10.6);
    QString text = c.text;
    WUTGBVTS_ShowMetres(text);
    EXPECT_EQ(grid->Cell(11, 1).text, U(c.shown));
  }
}

TEST_F(GridCellTest, WidthTableAndFitting) {
  struct Case {
    int length;
    double width;
  };
  for (const Case& c : {Case{1, 2}, Case{4, 5.5}, Case{9, 11}, Case{12, 14.3}, Case{25, 28.7}, Case{43, 49},
                        Case{49, 55.7}}) {
    // No entry of the table is negative, so a call that left the width alone would show.
    double width = -1;
    GBLENGTH_WidthForLength(QString(c.length, QChar('x')), width);
    EXPECT_DOUBLE_EQ(width, c.width) << c.length;
  }
  // Lengths outside 1 to 49 have no entry, and the caller's width stays as it was.
  for (int length : {0, 50}) {
    double width = 7.5;
    GBLENGTH_WidthForLength(QString(length, QChar('x')), width);
    EXPECT_DOUBLE_EQ(width, 7.5) << length;
  }

  // Blanks and NULs do not count; a text of 50 characters never widens.
  grid->SetColWidth(5, 3);
  // The NUL is added as a character because a C string would end at it. Three characters remain,
  // which widens the column from 3 to 4.2.
  QString text = QString("  ab") + QChar(0) + "c  ";
  GBCWIDTH_FitColumn(text, 5);
  EXPECT_EQ(text, "abc");
  EXPECT_DOUBLE_EQ(grid->ColWidth(5), 4.2);
  text = QString(50, QChar('x'));
  GBCWIDTH_FitColumn(text, 5);
  EXPECT_DOUBLE_EQ(grid->ColWidth(5), 4.2);
  EXPECT_TRUE(Shown().isEmpty());
}

// The column comes in as an argument, and 28 does not exist. The refusal gives one message of
// level 3, yet the caller still gets its text trimmed and can go on to write it.
TEST_F(GridCellTest, WidthTheGridRefusesIsReportedAndTheCellStillWritten) {
  grid->SetCol(28);  // beyond the grid's 27 columns
  QString text = " 12345 ";
  GBCWIDTH_FitColumn(text, 28);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(ReportBody(Shown()[0])
                  .startsWith(U("Modulen GBCWITDH för TILLDELA avsedd LÄNGD för BOXEN kan EJ utföras!\r\n\r\n"
                                "Aktuell FÄLT-längd: 0\r\n\r\nProjekt: ")))
      << ReportBody(Shown()[0]).toStdString();
  EXPECT_EQ(text, "12345");
}

// The background colour is the only record of a mark. Marking turns white into the marked colour
// and unmarking turns that back into white, so a yellow cell passes through both unchanged.
TEST_F(GridCellTest, MarkingChangesOnlyWhiteOrMarkedCellsAndNeverRowsEndingInZero) {
  grid->SetRow(3);
  grid->SetCol(1);
  grid->SetBackColor(kGridLightYellow);
  GRIDINIT_MarkRow();
  EXPECT_EQ(grid->Cell(1, 3).backColor, kGridLightYellow);
  for (int col = 2; col <= 27; ++col) EXPECT_EQ(grid->Cell(col, 3).backColor, kGridMarked) << col;
  GRIDINIT_ShadeTenthRow();  // not a tenth row
  EXPECT_EQ(grid->Cell(2, 3).backColor, kGridMarked);
  GRIDINIT_UnmarkRow();
  for (int col = 2; col <= 27; ++col) EXPECT_EQ(grid->Cell(col, 3).backColor, kGridWhite) << col;

  grid->SetRow(10);
  GRIDINIT_MarkRow();
  EXPECT_EQ(grid->Cell(2, 10).backColor, kGridWhite);
  // Shading recolours white cells just as marking does, but only in tenth rows. Since the shade is
  // neither white nor the marked colour, unmarking leaves it.
  GRIDINIT_ShadeTenthRow();
  for (int col = 1; col <= 27; ++col) EXPECT_EQ(grid->Cell(col, 10).backColor, kGridTenthRow) << col;
  GRIDINIT_UnmarkRow();
  EXPECT_EQ(grid->Cell(2, 10).backColor, kGridTenthRow);
}

}  // namespace
