#pragma once
// The length table loader: reads the company's length table (WUT_LFID) once at program
// start, brings its rule fields into range and lays its lengths out as the program's 45
// length slots. Slot 3(r-1)+c holds row r of length column c, so slots 1, 2, 3 are row 1
// of the three columns. Package code run without a loaded table stops the program.
#include <QString>
#include <array>

#include "records/WUT/PackageRecord.h"

namespace vek {

struct LengthSlot {
  QString length;  // 4 characters, mm as the table stores it; "0000" when cleared
  QString count;   // 4 characters, pieces of the package prepared last
};

struct LengthSlotTable {
  std::array<LengthSlot, kLengthSlotCount> entries;  // slot k in entries[k - 1]
  short lowerBoundSlot = 0;  // highest slot whose length equals the table's lower bound, 0 none
  short upperBoundSlot = 0;  // the same for the upper bound
  // Slot k, 1 to 45.
  LengthSlot& Slot(int k) { return entries[k - 1]; }
  const LengthSlot& Slot(int k) const { return entries[k - 1]; }
};

// The length slots of this program.
LengthSlotTable& LengthSlots();

// Checks that the channel holds WUT-LFID.BTR (else the program stops), clears the slots,
// tableIdentity := "0", reads company + "0" without a lock and without the front end's
// messages. Missing: the level-2 message that the table is not registered, status 1, every
// slot length "0000". Found: unpacks, brings the rule fields into range, builds the slots
// and notes the bound slots, status 0.
void WUTLFTAB_ReadLengthTable(short channel, QString& tableIdentity, short& status);
// Slot lengths from the three columns of the table in memory, copied as text.
void WUTLFTAB_BuildLengthSlots();
// Slot lengths 1 to 45 := "0000" and no bound slots; the counts stay.
void WUTLFTAB_ClearLengthSlots();
// Support report that no length table is loaded, then the emergency stop.
void WUTLFTAB_StopWithoutLengthTable();

}  // namespace vek
