#pragma once
// Totals of the program's length slots (WUTLFTAB's LengthSlots): pieces and running metres
// of the package whose counts stand in the slots.
#include <QString>

namespace vek {

// Over slots 1 to 45 with a count other than 0 (negative counts too): pieces := sum of the
// counts, right-aligned in 6; metres := sum of count x slot length / 1000, "nnnnn.nn"
// right-aligned in 8; last length := the length text of the highest such slot, last slot
// := its number right-aligned in 2; used slots := how many there are. Without counts the
// pieces are 6 blanks, the metres 0.00, the last length empty and the last slot 2 blanks.
void WUTATATM_SumLengthSlots(QString& pieces, QString& metres, QString& lastLength, QString& lastSlot,
                             short& usedSlots);
// value := value / 1000 as "nnnnn.nn" right-aligned in 8; status 0.
void WUTATATM_MillimetresToMetres(QString& value, short& status);

}  // namespace vek
