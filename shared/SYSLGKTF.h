#pragma once
// The colours of the main form's goods-requirement field `TxtGkrav` by its code.
namespace vek {

// Blank: black on light grey; "N": white on dark red; "0": black on pale blue-grey; any other
// code black on light yellow.
void SYSLGKTF_ColourGoodsField();

}  // namespace vek
