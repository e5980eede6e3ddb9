#pragma once
// The country and currency codes ("VK" shipping codes) in the country selection's combo box
// CboLkod: the list of them, and one typed code checked against the file and shown.
// Display mode: 0 nothing shown (check only), 1 the code alone, any other the code, a blank and
// the 20-character name.
#include <QString>

namespace vek {

// Lists every "VK" code after "VK00" in key order, "EU" left out; the box's text stays as it
// was. No code: the level-2 message. The channel holds MOF-DATA.BTR.
void MOFKODER_FillCodeList(short channel, short mode, short& number);

// validated := the first two characters of code in upper case. Status 0 when usable (a code
// without exchange rate after a warning), 1 refused: too short (support report), "EU", or not
// in the file (its message, the box emptied). The box is left disabled and light yellow with
// the focus-text lock on; the caller enables it and clears the lock.
void MOFKODER_CheckCurrencyCode(short channel, short mode, const QString& code, QString& validated, short& status);

}  // namespace vek
