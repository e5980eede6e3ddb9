#pragma once
// The money of timber invoices: the third prices of an invoice position and the nets,
// third-price deductions, VAT amounts and exchange-rate difference of a summed invoice line,
// in own currency and in the invoice currency. The rule compares a share (the package
// percent of a position, the line's second quantity x 100 / quantity) with the limit percent
// of the contract or customer: above it, a third of the unit price is taken off.
#include <QString>

namespace vek {

// On the current invoice position (QemFtpd()): when the share is above the limit, the third
// prices 120:10 = own price / 3 and 87:10 = currency price / 3, else 0.00 in both; 97:1 "J"
// when the own third is not zero; 73:3 the limit. A limit outside 0-100: the level-3
// parameter message, status 1, nothing written.
void QEMKFBPB_SetExcessPrices(const double& share, const double& limit, short& status);

// On the current invoice line (QemFtsp()), with the invoice head (QemFthd()) for VAT percent
// and rate: the nets (discount off), the line's share (second quantity x 100 / quantity to
// two decimals, 0 without a quantity; given back in share), the deductions (built up by
// QEMKFBPB_AddExcessAmounts while the share is above the limit, back to 0.00 otherwise),
// the VAT on the nets less the deductions and the rate difference in own currency. A zero
// rate (the currency's or the head's), a limit outside 0-100 or a discount above 100: the
// level-3 parameter message, status 1, nothing written and the share untouched.
void QEMKFBPB_CalcSpecSumAmounts(const QString& rate, double& share, const double& limit, const double& discount,
                                 short& status);

// Adds the third of the current position (QemFtpd() 139:9 x the line's unit price / 3),
// less the discount, to the line's deductions 85:14 and 99:14; each package's third is
// reduced once, when it is added. Status 0.
void QEMKFBPB_AddExcessAmounts(const double& discount, short& status);

}  // namespace vek
