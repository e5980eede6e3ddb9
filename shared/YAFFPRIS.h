#pragma once
// The invoice customer's three freight prices on the main form (LblFpris_1 .. LblFpris_3),
// from the current customer extra record, so the user sees whether a freight price applies
// before going on to the article lines.
namespace vek {

// Each price as stored (four characters, blanks kept); grey back colour for a price of 0,
// white for one above 0, and the colour left as it was for anything below 0.
void YAFFPRIS_ShowFreightPrices();

}  // namespace vek
