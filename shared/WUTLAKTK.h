#pragma once
// The quality-code pick list: the combo box CboKtkd of the main form filled from
// \WUT\WUT-KTKD.BTR, and a typed quality code looked up and shown there.
#include <QString>

namespace vek {

// Channel holds WUT-KTKD.BTR. Lists every quality code of the company in code order (mode
// 2: code and name, else the code); count = codes listed. None: the box disabled and light
// red and "För VAL av KVALITETSKODER finns EJ några ..." at level 2.
void WUTLAKTK_FillList(short channel, short displayMode, short& count);
// The code is cut, or "0"-filled on the left, to the company's quality-code width and
// comes back so; it is read with the read type (0, 1 with lock, 2 with [AvBryt] in the lock
// wait). Status 0 found and shown, 1 missing (reported, box emptied), 2 given up (box
// emptied). The box stays disabled and the focus texts locked: the caller takes over.
void WUTLAKTK_LookUpCode(short channel, short readType, short displayMode, QString& code, short& status);
// A box 3420 twips wide is kept; otherwise 2620 in mode 2, else 670.
void WUTLAKTK_SetListWidth(short displayMode);

}  // namespace vek
