#pragma once
// Colouring the active row of the package grid. Rows whose number ends in 0 are shaded and
// never marked; only white (or marked) cells change, coloured cells keep their colours.
namespace vek {

// White cells of the active row become marking lavender, unless the row number ends in 0.
void GRIDINIT_MarkRow();
// Marking lavender cells of the active row become white, unless the row number ends in 0.
void GRIDINIT_UnmarkRow();
// White cells of the active row become tenth-row grey, only when its number ends in 0.
void GRIDINIT_ShadeTenthRow();

}  // namespace vek
