#pragma once
// The price of a package for a customer delivery: the customer's own price list when both
// the execution code and the customer allow customer prices, else the wood price list.
#include <QString>

namespace vek {

// The two keys the lookup reads, built by the caller for the current package.
struct PriceLookupKeys {
  QString customerPrice;  // YAF-PRIS.BTR; empty: there is no customer price to read
  QString woodPrice;      // WUT-PRIS.BTR
};

PriceLookupKeys& QemlprisKeys();

// With customerPriceFlag and executionFlag both "J" the customer price record is read (no
// lock, no message) and its price for the length picked; a price above 0 is the result.
// Otherwise the wood price record (cleared when missing) gives the price of the price class
// (the customer-price flag standing for the customer's own for that choice), and the length
// slot is empty. The price comes back as 7 integer digits, point, 2 decimals; "N" as type
// when there is none. The channels must hold YAF-PRIS.BTR and WUT-PRIS.BTR (else the
// program stops and nothing comes back).
void QEMLPRIS_ReadPrice(short customerPriceChannel, short woodPriceChannel, const QString& customerPriceFlag,
                        const QString& executionFlag, QString& priceType, const QString& length,
                        QString& lengthSlot, const QString& priceClass, QString& price);

}  // namespace vek
