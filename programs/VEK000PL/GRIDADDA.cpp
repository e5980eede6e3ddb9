/*
 * Moves the listing's row counter on by one and makes that row the active one, so that the
 * caller's cell writes land in it.
 */
#include "programs/VEK000PL/GRIDADDA.h"

#include <QString>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/SpreadGrid.h"
#include "programs/VEK000PL/WUTGBVTS.h"

namespace vek {

void GRIDADDA_AddRow(short& rowCounter, short& rowsUsed, short& firstRow, short& highestRow) {
  if (rowCounter > 32765) AUTOMORE_StopAtRowLimit();
  // The counter is 16 bits: row 32,767 is the last a grid can number.
  if (rowCounter >= 32767) return;
  rowCounter = short(rowCounter + 1);
  rowsUsed = rowCounter;
  Frame().gridCleared = 0;
  // With highestRow 14, row 15 sets both bounds to 15, so WUTGBVTS_ClearRows gets that one row.
  if (rowCounter > highestRow) {
    firstRow = rowCounter;
    highestRow = rowCounter;
    WUTGBVTS_ClearRows(firstRow, highestRow);
  }
  SetMainLabel("LblIndex", QString::number(rowCounter));
  SpreadGrid* grid = MainGrid();
  if (!grid) return;
  grid->SetRow(rowCounter);
  grid->KeepResponsive();
}

}  // namespace vek
