#pragma once
// The unit prices of one invoice position of a contract delivery, from the contract position
// (kind "K") or the call-off position (any other kind) in memory, with the exchange rate of
// the contract head or the call-off head in memory.
#include <QString>

namespace vek {

struct ContractDeliveryPrices {
  QString ownPrice;           // for 110:10, 7 integer digits and 2 decimals
  QString currencyPrice;      // for 76:10, the same form
  QString currencyPriceFlag;  // contract position's 227:1; for a call-off "J" on code "U", else "N"
  QString excessLimit;        // 371:3 or 377:3, "100" when the execution code's 356:1 is "N"
};

// Run after the execution code of the position has been read. An execution code whose
// 356:1 is "N" puts "100" into the position's limit in memory only. A refused price unit or a
// refused conversion (zero or blank rate, reported by the conversion) gives status 1: the
// caller writes nothing for that position.
void PriceContractDelivery(const QString& deliveryKind, const QString& priceCurrencyCode,
                           ContractDeliveryPrices& prices, short& status);

}  // namespace vek
