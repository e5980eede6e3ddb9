#pragma once
// The width in twips of a label that shows a given number of characters.
#include <QtGlobal>

namespace vek {

// Count 0 to 20: width := 0 for 0, else the table's width. Any other count: the level-3
// message and the width is left as it was.
void SPARDFTB_WidthFromCount(short count, short& width);

}  // namespace vek
