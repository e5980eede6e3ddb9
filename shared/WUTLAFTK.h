#pragma once
// The moisture-code pick list: the combo box CboFtkd of the main form filled from
// \WUT\WUT-FTKD.BTR, and a typed moisture code looked up and shown there.
#include <QString>

namespace vek {

// Channel holds WUT-FTKD.BTR. Lists every moisture code of the company in code order (mode
// 2: code and text, mode 3: counted only, else the code); count = codes found. None: the
// box disabled and light red and "För VAL av FUKT-TORK-KODER finns EJ några ..." at level 2.
void WUTLAFTK_FillList(short channel, short displayMode, short& count);
// As WUTLAKTK_LookUpCode, with the company's moisture-code width.
void WUTLAFTK_LookUpCode(short channel, short readType, short displayMode, QString& code, short& status);
// A box 3645 twips wide is kept; otherwise 2770 in mode 2, else 670.
void WUTLAFTK_SetListWidth(short displayMode);

}  // namespace vek
