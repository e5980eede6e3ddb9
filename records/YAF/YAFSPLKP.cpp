/*
 * Walks the slots upwards from 1 and returns at the first match, so "00" survives only a full
 * miss.
 */
#include "records/YAF/YAFSPLKP.h"

#include "records/WUT/WUTLFTAB.h"

namespace vek {

void YAFSPLKP_FindLengthSlot(const QString& length, QString& slot) {
  slot = "00";
  for (int i = 1; i <= kLengthSlotCount; ++i) {
    if (LengthSlots().Slot(i).length == length) {
      slot = QString::number(i).rightJustified(2, QChar('0'));
      return;
    }
  }
}

}  // namespace vek
