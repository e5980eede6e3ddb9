#pragma once
// The price numbers of a contract's positions. A contract's price records are never kept
// up to date one by one: a caller deletes them all and assigns the numbers again,
// position by position in position order.
#include <QString>

namespace vek {

// Gives the contract position in QemKtpd() its price number within the product: an
// existing record of the same price-unit code, price text and price unit is reused (its use
// count raised), else the next number ("0" for an unpriced position). The number also goes
// into the position's price number field (not written). Status 0 done; 1 failed, also when
// a tenth distinct price leaves no number (reported at level 3).
void QEMSKTVP_AssignPriceNumber(short channel, QString& number, short& status);

// Deletes every price record of the contract in QemKthd(). Status 0 done, 1 failed.
void QEMSKTVP_DeleteContractPrices(short channel, short& status);

}  // namespace vek
