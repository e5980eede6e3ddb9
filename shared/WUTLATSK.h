#pragma once
// The species pick list: the combo box CboTskd of the main form filled with the company's
// letter species from \WUT\WUT-TSKD.BTR, and a typed species looked up there. A digit species
// stands for the letter species its record names.
#include <QString>

namespace vek {

// Channel holds WUT-TSKD.BTR. Lists the letter species of the company in code order (mode 2:
// code and name, else the code); count = species listed. None: the box disabled and light red
// and "För VAL av TRÄSLAG finns EJ några ..." at level 2.
void WUTLATSK_FillList(short channel, short displayMode, short& count);
// The code is cut to the company's species width, upper-cased and blank-filled, then read with
// the read type; a digit species is followed to the species it stands for. Status 0: the code
// comes back as the species found and its entry is shown; 1 missing (also a reference to a
// missing species, or a ring of references: reported, box emptied); 2 given up in a lock wait.
// The box stays disabled and the focus texts locked: the caller takes over.
void WUTLATSK_LookUpCode(short channel, short readType, short displayMode, QString& code, short& status);
// A box 2565 twips wide is kept; otherwise 1875 in mode 2, else 520.
void WUTLATSK_SetListWidth(short displayMode);

}  // namespace vek
