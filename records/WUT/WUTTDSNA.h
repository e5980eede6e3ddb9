#pragma once
// The size steps of the dimension normalisation (WUTLDSNA_NormaliseDimension), on WutDsna().
namespace vek {

// The actual thickness (42) takes the second alternative (52) when that lies less than 10
// mm from it (below included), else the first alternative (32) under the same rule; an
// alternative of 0 or below is never taken.
void WUTTDSNA_AdjustThickness();
// The same for the width: 47 from 57, else from 37.
void WUTTDSNA_AdjustWidth();
// While WutUfkd() holds the dimension's execution code: 22 := actual - nominal thickness
// (zero without a processing kind) as "nnn.n", 27 the same for the width. A negative
// difference leaves the field blank and sets 86 (87) to "J" unless the size kind is "S".
void WUTTDSNA_SetSizeDifferences();

}  // namespace vek
