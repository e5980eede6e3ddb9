#pragma once
// Adding a row at the end of the package grid.
namespace vek {

// rowCounter + 1 becomes the active row (rowsUsed the same); past the highest row the grid
// grows by this one row, cleared. Above 32,765 rows the row limit stops the listing after
// this row; a grid at 32,767 rows takes no further row.
void GRIDADDA_AddRow(short& rowCounter, short& rowsUsed, short& firstRow, short& highestRow);

}  // namespace vek
