#pragma once
// The column width a text of 1 to 49 characters needs in the package grid.
#include <QString>

namespace vek {

// width := the width for the text's length; an empty text or one of more than 49
// characters leaves the width as given.
void GBLENGTH_WidthForLength(const QString& text, double& width);

}  // namespace vek
