#pragma once
// Cell writers of the package grid: quantities, running metres and the average piece
// length, written into the active row only when there is something to show, coloured by
// their value; and the clearing of rows. Texts passed in are changed in the caller's
// variable (trimmed, formatted).
#include <QString>

namespace vek {

// A non-zero quantity into the active cell (WUTGBVTS_ShowNumberCell), back light cyan; a
// zero (or blank, or not a number) leaves the cell as it is.
void WUTGBVTS_ShowQuantity(QString& text);
// Running metres formatted with 6 integer digits and 1 decimal, then as a quantity.
void WUTGBVTS_ShowMetres(QString& text);
// The active column shown (a hidden one becomes 5.5 wide) and widened to the text, which is
// written right-aligned as the fitting trimmed it.
void WUTGBVTS_ShowNumberCell(QString& text);
// The average piece length in mm of the active row, from the pieces and metres cells, into
// the average column: 99 to 9999 right-aligned in 4 (light green for whole hundreds, else
// light red); above 9999 "++++", below 99 "----", no pieces four middle dots, on light red.
void WUTGBVTS_ShowAverageLength(short piecesColumn, short metresColumn, short averageColumn);
// The grid's row count := last row; unless the rows are cleared already (the frame's grid
// flag), every cell of rows first to last becomes white and empty.
void WUTGBVTS_ClearRows(short& firstRow, short& lastRow);

}  // namespace vek
