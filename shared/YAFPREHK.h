#pragma once
// The customer's two unit codes (first and second, from the customer's extra record) with
// their unit texts, and their display on the main form beside the customer's code. The
// caller reads the customer and its extra record first, then passes the same four
// variables to both operations.
#include <QString>

namespace vek {

// A first code outside "0".."4" becomes "4" (PK), a second one "1" (LM), in the extra
// record's fields too; the codes and their texts ("ST", "LM", "M2", "M3", "PK") come back.
void YAFPREHK_UnitCodes(QString& firstUnitText, QString& secondUnitText, QString& firstUnitCode,
                        QString& secondUnitCode);
// LblFpkod (the customer's code), LblEhkod, LblAtenh, LblPskod and LblPsenh of the main form.
void YAFPREHK_ShowUnitCodes(const QString& firstUnitText, const QString& secondUnitText,
                            const QString& firstUnitCode, const QString& secondUnitCode);

}  // namespace vek
