#pragma once
// The amounts of an invoice article line in both currencies, worked out before the line is
// written: from the unit price given in one currency (price source "E" own, "U" invoice
// currency) or, without unit prices, from the one net given ("N"). Works on the
// current InvoiceArticleLineRecord with the current invoice head's rate and VAT code.
#include <QString>

namespace vek {

// Fills the other unit price, both nets, both VAT amounts, both discount amounts and the
// rate difference (zero), each as 10 integer digits and 2 decimals. Status 0 done. Status 1
// when the head's rate is zero or blank, so that a price cannot be converted (after the
// conversion's message): the line is then left exactly as it came, price included, and the
// caller must not write it.
void QEMSPTKF_CalcArticleAmounts(short& status);
// A line without unit prices: the net not given from the one given (the invoice-currency net
// from the own-currency net, or the own-currency net from the invoice-currency net) at the
// head's rate. Status 1 when the conversion was refused (nothing changed), else 0.
void QEMSPTKF_ConvertAmountOnly(short& status);

}  // namespace vek
