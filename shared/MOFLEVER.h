#pragma once
// The delivery-term and delivery-mode lists of a delivery-details form (`CboVill`, `CboSatt`
// of the main form) from the shipping-code register in the customer's language, and the lookup
// of one code into its field.
#include <QString>

namespace vek {

// The entry that stands for any term or mode: "0", a blank, "VALFRITT", padded to 22.
QString MOFLEVER_AnyEntry();
// On the channel (MOF-DATA.BTR): each list holds the VALFRITT entry, then every "LV"/"LS" +
// language code above "0" in key order. A list without codes of the language gives the level-2
// message naming MOF-V05 or MOF-V06 and the language. Texts the fields show are kept.
void MOFLEVER_FillTermsAndModes(short channel, const QString& language);
// The field shown as accepted (disabled, light yellow) and the focus-text lock raised (the
// caller lowers it); the code (upper-cased, one character; given back so) looked up: found, the
// field shows code, blank and name, status 0; missing, the register's message, the field
// empty, status 1.
void MOFLEVER_ReadDeliveryTerm(short channel, const QString& language, QString& code, short& status);
void MOFLEVER_ReadDeliveryMode(short channel, const QString& language, QString& code, short& status);

}  // namespace vek
