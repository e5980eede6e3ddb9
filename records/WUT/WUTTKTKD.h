#pragma once
// The check of a quality code after it has been read.
namespace vek {

// Brings the fields of WutKtkd() into range, each on its own: 133 "J" unless J/N; 128 and 134
// "N" unless J/N; 129:2 and 131:2 take the quality code when their value lies below 0 or above
// 99; 127 becomes the company's 215 (SysFrtg() as the company reader leaves it) when it sorts
// above that or below "0"; 126 becomes "0" unless "0"-"9".
void WUTTKTKD_CheckRecord();

}  // namespace vek
