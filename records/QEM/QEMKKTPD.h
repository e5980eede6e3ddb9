#pragma once
// The contract recomputation: brings one contract up to date from its positions (price
// numbers, codes, currency, prices, amounts, remaining and called-off quantities, delivery
// status of every position and of the head). Run when a contract's state may have changed.
#include <QString>

namespace vek {

// The caller has read and unpacked the contract head (QemKthd()) and has contract heads,
// contract positions, call-off positions and contract prices open on the four channels.
// Status 0 done; 1 failed (after the message of the failed step): records already
// written stay written, the head is not written and the pass's locks are released.
void QEMKKTPD_UpdateContract(short headChannel, short positionChannel, short callOffChannel, short priceChannel,
                             short& status);

// Delivery status of the contract position in QemKtpd(); one is added to exactly one of
// the counters (complete for "K").
void QEMKKTPD_SetPositionStatus(short& completeCount, short& otherCount);

// Two-digit codes: two NULs become "00", then a first or second character that is not a
// digit becomes "0" ("  " -> "00", " 5" -> "05", "A1" -> "01").
void QEMKKTPD_CleanCode(QString& code);

// The status rule both recomputations share: "N", "P" or "K" for a position with the
// delivered, ordered and remaining quantities and its quantity-unit code; stored is kept
// where the rule sets nothing (a negative delivery that completes nothing).
// anyDeliveryCompletes: the contract head says any delivery completes a position.
QString QEMKKTPD_StatusFor(double delivered, double ordered, double remaining, const QString& unitCode,
                           bool anyDeliveryCompletes, const QString& stored);

// Remaining quantity text: quantity - delivered in 9 characters with the decimals digit.
QString QEMKKTPD_QuantityText(double value, const QString& decimalsDigit);

}  // namespace vek
