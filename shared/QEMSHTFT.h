#pragma once
// The totals of the current invoice head, rebuilt from scratch whenever an invoice's lines
// change, in this order: read the head with its lock; QEMSHTFT_ClearTotals; every
// spec-sum line (QEMSHTFT_AddSpecSum); QEMBVVBP_LimitGoodsValue; every article line
// (QEMSHTFT_AddArticleLine); the currency abbreviation; QEMSHTFT_RoundTotals; write the
// head. A step with status 1 ends the rebuild and the head is not written.
#include <QString>

namespace vek {

// The eleven amounts and both rounding differences zero, both line counters blank; the
// goods value is left alone. Status 0.
void QEMSHTFT_ClearTotals(short& status);
// Adds the current InvoiceSpecSumRecord: nets less its third-price deductions, the
// deductions, VAT, discounts and rate difference, and counts the line. Status 0.
void QEMSHTFT_AddSpecSum(short& status);
// Adds the current InvoiceArticleLineRecord: nets, VAT, discounts, rate difference, and
// counts the line. Status 0.
void QEMSHTFT_AddArticleLine(short& status);
// Rounds the amount to pay to whole units: the rounding differences and both amounts to
// pay. In the company's own currency both differences are that of the own total; otherwise
// the invoice currency's is that of its total and the own one that of rate x it. Status 1
// when a rounding failed (the steps before it stay written).
void QEMSHTFT_RoundTotals(short& status);

}  // namespace vek
