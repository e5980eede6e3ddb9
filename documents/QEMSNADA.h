#pragma once
// The dimension text and the dimension code that the product heading of a delivery note or
// specification prints for each product group. Both only compute texts.
//
// Read: the current position (QemLspd()), the company (SysFrtg(): 178 planing-store size,
// 179 code variant, 428 digits, 492 switch), the group's dimension (WutDsna()) and the
// customer (YafKund() 459).
#include <QString>

namespace vek {

// Thickness * width without ".0" and blanks: nominal, or for a planing-store position by
// the company's choice the actual size or both (nominal, middle dot, actual, when they
// differ). An actual size below 9 first takes the nominal one in the loaded position.
void QEMSNADA_DimensionText(QString& text);
// The code of the company's variant: X the first present of the three codes (none: the
// text stays as handed in), B the last digits of the first code, G the second code, V the
// third, any other the empty text.
void QEMSNADA_DimensionCode(QString& text);

}  // namespace vek
