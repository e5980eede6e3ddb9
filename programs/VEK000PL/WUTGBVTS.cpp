/*
 * Writes values into the active row of the frame's main grid and colours cells by value. Metres
 * pass through the quantity writer, which hands a non-zero value on to the number-cell writer. The
 * average is computed from the text of two cells, so those must be written before it. With no main
 * grid the functions return without doing anything.
 */
#include "programs/VEK000PL/WUTGBVTS.h"

#include <cmath>

#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "frame/SpreadGrid.h"
#include "platform/Numbers.h"
#include "programs/VEK000PL/GBCWIDTH.h"
#include "programs/VEK000PL/GridColors.h"

namespace vek {

using namespace VEK000PL;

namespace {

// metres / pieces x 1000, rounded down. A quotient that lies within rounding noise of a
// whole number is that number: 11.1 m over 3 pieces is 3700 mm, not 3699.
double AverageMillimetres(double metres, double pieces) {
  const double q = metres / pieces * 1000.0;
  const double nearest = std::round(q);
  // The tolerance grows with the quotient: near 3700 it is about 0.0000037, far below a real
  // fraction of a millimetre.
  if (std::fabs(q - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(q))) return nearest;
  return std::floor(q);
}

}  // namespace

void WUTGBVTS_ShowQuantity(QString& text) {
  SpreadGrid* grid = MainGrid();
  if (!grid) return;
  if (NumericValue(text) != 0) {
    WUTGBVTS_ShowNumberCell(text);
    grid->SetBackColor(kGridLightCyan);
  }
  grid->KeepResponsive();
}

void WUTGBVTS_ShowMetres(QString& text) {
  short integerDigits = 6;
  short signCode = 4;
  SPARHTDM_FormatNumber(text, integerDigits, 1, signCode);
  WUTGBVTS_ShowQuantity(text);
}

void WUTGBVTS_ShowNumberCell(QString& text) {
  SpreadGrid* grid = MainGrid();
  if (!grid) return;
  const short column = short(grid->Col());
  if (grid->ColWidth(column) == 0) grid->SetColWidth(column, 5.5);
  GBCWIDTH_FitColumn(text, column);
  grid->SetTypeHAlign(1);
  grid->SetText(text);
  grid->KeepResponsive();
}

void WUTGBVTS_ShowAverageLength(short piecesColumn, short metresColumn, short averageColumn) {
  SpreadGrid* grid = MainGrid();
  if (!grid) return;
  grid->SetCol(piecesColumn);
  const QString pieces = grid->Text();
  grid->SetCol(metresColumn);
  const QString metres = grid->Text();
  // The active column stays here afterwards; the active row is not changed.
  grid->SetCol(averageColumn);
  grid->SetTypeHAlign(1);
  const double pieceCount = NumericValue(pieces);
  if (pieceCount == 0) {
    grid->SetText(QString(4, QChar(0xB7)));
    grid->SetBackColor(kGridLightRed);
  } else {
    const double average = AverageMillimetres(NumericValue(metres), pieceCount);
    // The average is whole already, so 98.9 mm counts as 98 and shows dashes.
    if (average > 9999) {
      grid->SetText("++++");
      grid->SetBackColor(kGridLightRed);
    } else if (average >= 99) {
      QString shown = Str(average);
      SPARTBLT_PadLeftBlanks(shown, 4);
      grid->SetText(shown);
      // Whole hundreds are told by the text: 3700 is green, 3750 is red.
      grid->SetBackColor(shown.endsWith("00") ? kGridLightGreen : kGridLightRed);
    } else {
      grid->SetText("----");
      grid->SetBackColor(kGridLightRed);
    }
  }
  grid->KeepResponsive();
}

void WUTGBVTS_ClearRows(short& firstRow, short& lastRow) {
  SpreadGrid* grid = MainGrid();
  if (!grid) return;
  grid->SetMaxRows(lastRow);
  FrameState& f = Frame();
  // Once the flag is 1, a further call sets the row count and leaves the cells alone until the
  // flag is 0 again.
  if (f.gridCleared == 0) {
    f.gridCleared = 1;
    for (int row = firstRow; row <= lastRow; ++row) {
      grid->SetRow(row);
      for (int col = 1; col <= grid->MaxCols(); ++col) {
        grid->SetCol(col);
        grid->SetBackColor(kGridWhite);
        grid->SetText(QString());
      }
    }
  }
  grid->KeepResponsive();
}

}  // namespace vek
