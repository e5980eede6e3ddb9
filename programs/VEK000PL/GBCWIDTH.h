#pragma once
// Widening a column of the package grid to a text.
#include <QString>

namespace vek {

// The text is trimmed on both sides and freed of NUL characters (the caller sees it so);
// the column grows to the width the text needs, never shrinks. A width the grid refuses
// gives the runtime report with the column's present width.
void GBCWIDTH_FitColumn(QString& text, short column);

}  // namespace vek
