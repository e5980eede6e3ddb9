#pragma once
// The heading of the package grid's dimension column.
#include <QString>

namespace vek {

// Row 0 of the column, centred: "Aktuell" for the planing store "H", else "Nominell".
void GRIDRDIM_SetDimensionHeading(const QString& storeCode, short column);

}  // namespace vek
