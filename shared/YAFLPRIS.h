#pragma once
// The unit price a customer pays for the timber product of the current specification
// position (QemLspd(): species, quality, actual thickness and width, execution).
#include <QString>

namespace vek {

// An L/P customer ("J") of kind "R" (YafKund() 314, its associated customer read by
// YAFLKIXP) whose execution allows customer prices (flag "J") is priced from the associated
// customer's own price list on customerPriceChannel (YAF-PRIS.BTR): by length class (type
// "L": a fixed length above 0 finds its slot, else the slot as given), else the base price
// ("G"). Without such a price above 0 the wood price list on woodPriceChannel (WUT-PRIS.BTR)
// gives the price of the price class ("G", "1".."5"), or "0.00" with type "N", and the slot
// becomes "00". The price comes back as 10 characters (7 integer digits, 2 decimals).
// The customer record (discount, price switch) is left as it was.
void YAFLPRIS_PickCustomerPrice(short customerPriceChannel, short woodPriceChannel, const QString& priceList,
                                const QString& lpCode, const QString& customerPriceFlag, const QString& priceClass,
                                const QString& priceVariant, const QString& priceUnitCode, QString& priceType,
                                const QString& fixedLength, QString& lengthSlot, QString& price);

}  // namespace vek
