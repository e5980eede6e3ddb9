#pragma once
// The wood price list's record of a product and dimension for the current customer.
#include <QString>

namespace vek {

// Reads company + price list + species + price type + the customer's price-unit code
// (YafXtra() 309, "1" outside "0".."4") + execution + quality + dimension (thickness and
// width, 10 characters) on the channel (WUT-PRIS.BTR; a wrong channel stops the program),
// without lock and without the frame's message. Found: WutPris() unpacked. Missing: WutPris()
// cleared, and with the company's price switch (429) "J" the level-2 message naming the
// dimension, product and price unit.
void QEMSKPEH_ReadWoodPrice(short channel, const QString& priceList, const QString& species,
                            const QString& execution, const QString& quality, const QString& dimension,
                            const QString& priceType);

}  // namespace vek
