/*
 * Joins the position's fields at fixed widths, 1+5+5+2+5+2+2+4 = 26, so that a short value cannot
 * shift the fields after it.
 */
#include "records/QEM/QEMNFTSP.h"

#include "platform/FixedText.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_LSPD.h"

namespace vek {

void QEMNFTSP_BuildSpecSumKey(QString& key) {
  DeliverySpecPositionRecord& p = QemLspd();
  const QString lengthPart = SpecSumLengthPart(p);
  key = Fit(p.species, 1) + Fit(p.nominalThickness, 5) + Fit(p.nominalWidth, 5) + Fit(p.quality, 2) +
        Fit(p.execution, 5) + Fit(p.moisture, 2) + Fit(p.unit, 2) + lengthPart;
}

}  // namespace vek
