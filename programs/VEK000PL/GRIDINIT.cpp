/*
 * Recolours the active row cell by cell, comparing exact colour numbers, so the caller must have
 * set the row first.
 */
#include "programs/VEK000PL/GRIDINIT.h"

#include <QtGlobal>

#include "frame/SpreadGrid.h"
#include "programs/VEK000PL/GridColors.h"

namespace vek {

using namespace VEK000PL;

namespace {

bool TenthRow(const SpreadGrid& grid) { return grid.Row() % 10 == 0; }

// The active column is left at the last one, so a caller that goes on writing cells must set its
// column again.
void Recolour(SpreadGrid& grid, quint32 from, quint32 to) {
  for (int col = 1; col <= grid.MaxCols(); ++col) {
    grid.SetCol(col);
    if (grid.BackColor() == from) grid.SetBackColor(to);
  }
  grid.KeepResponsive();
}

}  // namespace

void GRIDINIT_MarkRow() {
  SpreadGrid* grid = MainGrid();
  if (grid && !TenthRow(*grid)) Recolour(*grid, kGridWhite, kGridMarked);
}

void GRIDINIT_UnmarkRow() {
  SpreadGrid* grid = MainGrid();
  if (grid && !TenthRow(*grid)) Recolour(*grid, kGridMarked, kGridWhite);
}

void GRIDINIT_ShadeTenthRow() {
  SpreadGrid* grid = MainGrid();
  if (grid && TenthRow(*grid)) Recolour(*grid, kGridWhite, kGridTenthRow);
}

}  // namespace vek
