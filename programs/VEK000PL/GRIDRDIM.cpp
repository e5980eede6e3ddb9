/*
 * Writes the heading through the grid's active cell, so row 0 and the given column stay active
 * afterwards.
 */
#include "programs/VEK000PL/GRIDRDIM.h"

#include "frame/SpreadGrid.h"

namespace vek {

void GRIDRDIM_SetDimensionHeading(const QString& storeCode, short column) {
  SpreadGrid* grid = MainGrid();
  if (!grid) return;
  grid->SetCol(column);
  grid->SetRow(0);
  grid->SetTypeHAlign(2);
  grid->SetText(storeCode == "H" ? "Aktuell" : "Nominell");
  grid->KeepResponsive();
}

}  // namespace vek
