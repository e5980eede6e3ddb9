#pragma once
// The unit price of the contract position in memory, by its price currency code.
#include <QString>

namespace vek {

// Code "U" gives the contract-currency price (217:10), "E" the own-currency price (240:10),
// anything else an empty price; status 0. A price unit other than ST, LM, M2, M3, PK is
// reported at level 2 and refused: empty price, status 1.
void QEMKTEHP_ContractPositionPrice(QString& price, const QString& priceCurrencyCode, short& status);

// Whether a price unit may price an invoice position.
bool IsAllowedPriceUnit(const QString& unit);

}  // namespace vek
