/*
 * Groups packages by product: one shared rule turns length and slot into four characters, and the
 * sort key puts them last.
 */
#include "records/QEM/QEMNLSSP.h"

#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {

QString SpecSumLengthPart(const QString& lengthField, QString& lengthSlot) {
  QString lengthPart(4, QChar(' '));
  if (YafKund().specByLength != "N" && SysFrtg().lengthSplit != "N") {
    const QString length = Fit(lengthField, 4);
    const double lengthValue = NumericValue(length);
    if (lengthValue > 45) {
      lengthPart = length;
    } else {
      // Only an empty slot is filled: length "0012" sets slot "12" and gives "0012", but with slot
      // "07" already there the result is "0007". With length and slot both zero the part stays
      // blank.
      if (lengthValue > 0 && NumericValue(lengthSlot) == 0) lengthSlot = length.right(2);
      if (NumericValue(lengthSlot) > 0) lengthPart = "00" + Fit(lengthSlot, 2);
    }
  }
  return lengthPart;
}

QString SpecSumLengthPart(DeliverySpecPositionRecord& p) { return SpecSumLengthPart(p.length, p.lengthSlot); }

void QEMNLSSP_BuildSortKey(QString& key) {
  DeliverySpecPositionRecord& p = QemLspd();
  const QString lengthPart = SpecSumLengthPart(p);
  key = Fit(p.species, 1) + Fit(p.quality, 2) + Fit(p.nominalThickness, 5) + Fit(p.nominalWidth, 5) +
        Fit(p.execution, 5) + Fit(p.moisture, 2) + Fit(p.unit, 2) + lengthPart;
}

}  // namespace vek
