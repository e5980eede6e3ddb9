#pragma once
// The price of the wood price list for a customer's price class.
#include <QString>

namespace vek {

// Price and type of WutPris() for the class (the customer's 297:1; YafKund() gives the
// customer's price flag 422 and percentage 325). Without own prices (422 not "J") a class
// outside "0"-"5" counts as "0"; a class price clears the percentage (" 0.00"), the base
// price keeps it, formatted " 2.50". Class "0" takes the base price (type "G"), "1"-"5"
// their class price (type "1"-"5"); a missing price falls back on the base price, and
// without one the price is "0.00" with type "N". A customer with own prices never keeps the
// percentage; a class of such a customer outside "0"-"5" gives no price ("0.00", "N") after a
// level-2 message naming the class. The price has no blanks.
void QEMSEHKP_PickClassPrice(QString& priceClass, QString& priceType, QString& price);

}  // namespace vek
