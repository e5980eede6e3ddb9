#pragma once
// The unit price of the call-off position in memory, by its price currency code.
#include <QString>

namespace vek {

// Code "U" gives the contract-currency price (223:10), "E" the own-currency price (246:10),
// anything else an empty price; status 0. A price unit other than ST, LM, M2, M3, PK is
// reported at level 2 and refused: empty price, status 1.
void QEMAREHP_CallOffPositionPrice(QString& price, const QString& priceCurrencyCode, short& status);

}  // namespace vek
