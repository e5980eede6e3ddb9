#include "records/QEM/QEMNLSSP.h"

#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {
namespace {

// Numeric value of a field as the sort key reads it: blanks ignored, 0 when not a number.
double FieldValue(const QString& field) { return Val(QString(field).remove(QChar(' '))); }

}  // namespace

void QEMNLSSP_BuildSortKey(QString& key) {
  DeliverySpecPositionRecord& p = QemLspd();
  QString lengthPart(4, QChar(' '));
  if (YafKund().specByLength != "N" && SysFrtg().lengthSplit != "N") {
    const QString length = Fit(p.length, 4);
    const double lengthValue = FieldValue(length);
    if (lengthValue > 45) {
      lengthPart = length;
    } else {
      if (lengthValue > 0 && FieldValue(p.lengthSlot) == 0) p.lengthSlot = length.right(2);
      if (FieldValue(p.lengthSlot) > 0) lengthPart = "00" + Fit(p.lengthSlot, 2);
    }
  }
  key = Fit(p.species, 1) + Fit(p.quality, 2) + Fit(p.nominalThickness, 5) + Fit(p.nominalWidth, 5) +
        Fit(p.execution, 5) + Fit(p.moisture, 2) + Fit(p.unit, 2) + lengthPart;
}

}  // namespace vek
