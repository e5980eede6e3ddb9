#pragma once
// The execution-code pick list: the combo box CboUfkd of the main form filled with the
// execution codes of one species from \WUT\WUT-UFKD.BTR, and a typed code looked up there.
#include <QString>

namespace vek {

// Channel holds WUT-UFKD.BTR. Lists the codes of the company and species that pass both
// filters (filter 1: "N" only codes whose 335:1 is "N", "J" only the others; filter 2: "P"
// only codes with customer prices, 451:1 "J"; anything else keeps all), in code order; count
// = codes listed. Species and filters come back normalised. A call with the same species,
// filters and mode as the last fill that listed codes keeps the list and its count without
// reading. None: the box disabled and light red and "För VAL av UTFÖRANDE ..." at level 2.
void WUTLAUFK_FillList(short channel, short displayMode, QString& species, QString& filter1, QString& filter2,
                       short& count);
// As WUTLAKTK_LookUpCode for species + execution code; both come back normalised.
void WUTLAUFK_LookUpCode(short channel, short readType, short displayMode, QString& species, QString& code,
                         short& status);
// A box 6750 twips wide is kept; otherwise 5020 in mode 2, else 1120.
void WUTLAUFK_SetListWidth(short displayMode);
// Species: cut to the company's species width, upper case, blank-filled on the right.
// Code: cut to the execution width, blanks removed, upper case, "0"-filled on the left.
// Filter: empty or blank becomes "*".
void WUTLAUFK_NormaliseKey(QString& species, QString& code, QString& filter);

}  // namespace vek
