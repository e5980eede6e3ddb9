#pragma once
// The amount of an article line worked out on the invoice article program's main form:
// quantity x unit price, per price-per quantity, less the discount. Reads the form's text
// boxes TxtEhat (quantity), TxtLfat (length, mm), TxtEgap (own-currency price), TxtUlap
// (invoice-currency price), TxtPpat (price-per quantity) and TxtRbtt (discount percent),
// the current ArticleRecord (unit 181:2, running-metre flag 472:1) and the company's
// currency (372:2).
#include <QString>

namespace vek {

// With the calculated-amount flag "J": amount := the plain decimal text of the line amount,
// status 0. Pieces of an article priced by running metre with a length count as pieces x
// length / 1000; the invoice currency's price is used unless the invoice is in the
// company's own currency. Status 1, amount untouched, when quantity x price does not fit 10
// integer digits and 2 decimals (after the check's message), or when the currency code is
// not 2 characters or the flag not 1 (level-3 parameter message). Another flag: the empty
// amount, status 0.
void QEMAPBPB_CalcLineAmount(QString& amount, const QString& invoiceCurrencyCode, const QString& calculatedFlag,
                             short& status);

}  // namespace vek
