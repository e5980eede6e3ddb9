#pragma once
// The amounts of one article line of a delivery specification, in the invoice currency and
// in the company's own currency.
namespace vek {

// Works on the article line in QemLsap() with the exchange rate (535) and tax code (527) of
// the specification head in QemLshd(). Line type (493) other than F, E, A becomes "N"; the
// price entry (478) is set by the prices. "E" (own price given): the currency price and
// the nets follow from the own price; "U" (currency price given): the other way round;
// "N": prices and nets stay. A price per several units (199 above 1) divides the amounts.
// Tax by the line's rate (182) unless the head's tax code is "0" or lower; the discount
// amounts are what the discount took off the nets; 278 is 0.00. Amounts are written in 14
// characters (10 integer digits, 2 decimals, minus position).
// Status 0 done; 1 the exchange rate is zero or blank: after the conversion's message the
// line is left exactly as it was.
void QEMSPTLS_ComputeArticleAmounts(short& status);

}  // namespace vek
