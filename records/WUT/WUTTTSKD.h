#pragma once
// The check of a species just read: switches and numbers into their allowed forms, in
// memory only, without messages (the file is never written back).
namespace vek {

// Works on WutTskd(): 85 "J" unless J/N; 127, 126, 130, 128 "N" unless J/N; 129 "E" while
// 128 is "N", else "T" or "F" kept and anything else "E"; each of the five numbers from 131
// " 0.00" when its value is not above zero, a positive one keeps its text as stored.
void WUTTTSKD_NormaliseSpeciesCode();

}  // namespace vek
