#pragma once
// Normalises the user-signature record after every read or clear.
namespace vek {

// Every flag that is neither J nor N gets its default (J for 89 and 142, N for the rest);
// then a user without 200 (N) has 121:8 blank and 129, 130 N.
void SYSTSIGN_NormaliseSignature();

}  // namespace vek
