/*
 * Rebuilds the totals in the unpacked invoice head from the invoice's lines. Clearing comes first,
 * then each line's amounts are added to the head, and rounding comes last because it works on the
 * finished nets and taxes. The totals live as formatted text in the head record itself, so each
 * step reads a field as a number, adds and writes it back.
 */
#include "shared/QEMSHTFT.h"

#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_FRTG.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "shared/AVRUNDAS.h"

namespace vek {
namespace {

// Written through the formatter: 10 integer digits (2 for the rounding differences), 2
// decimals and a place for a minus.
QString Formatted(double value, short integerDigits) {
  // Formatting after every addition keeps each stored total at two decimals, so binary remainders
  // do not build up from line to line.
  QString text = NumText(value);
  short signCode = 3;
  SPARHTDM_FormatNumber(text, integerDigits, 2, signCode);
  return text;
}
QString Amount(double value) { return Formatted(value, 10); }
QString Rounding(double value) { return Formatted(value, 2); }

// Three digits hold 999 lines; beyond that the counter shows "***" and stays so, without a
// message for every further line.
void Count(QString& counter) {
  // Tested first because the stars are no number to count on from.
  if (counter == "***") return;
  const int next = int(Val(counter)) + 1;
  if (next > 999) {
    counter = "***";
    return;
  }
  QString text = QString::number(next);
  SPARTBLT_PadLeftZeros(text, 3);
  counter = text;
}

}  // namespace

// Must run before the first line is added, since the add steps build on whatever the head holds.
void QEMSHTFT_ClearTotals(short& status) {
  status = 0;
  InvoiceHeadRecord& h = QemFthd();
  for (QString* field : {&h.deductionOwn, &h.deductionCurrency, &h.netCurrency, &h.netOwn, &h.sum5Own,
                         &h.taxCurrency, &h.taxOwn, &h.sum8, &h.sum9, &h.totalCurrency, &h.totalOwn})
    *field = Amount(0);
  h.roundingCurrency = Rounding(0);
  h.roundingOwn = Rounding(0);
  // Blank counts as 0, so the first line turns the counter into "001".
  h.specSumCount = "   ";
  h.articleLineCount = "   ";
}

void QEMSHTFT_AddSpecSum(short& status) {
  InvoiceHeadRecord& h = QemFthd();
  const InvoiceSpecSumRecord& s = QemFtsp();
  // The deduction is taken off the net here and also summed on its own: a net of 1000 with a
  // deduction of 50 adds 950 to the net and 50 to the deductions.
  h.netCurrency = Amount(Val(s.currencyNet) + Val(h.netCurrency) - Val(s.currencyDeduction));
  h.netOwn = Amount(Val(s.ownNet) + Val(h.netOwn) - Val(s.ownDeduction));
  h.deductionCurrency = Amount(Val(s.currencyDeduction) + Val(h.deductionCurrency));
  h.deductionOwn = Amount(Val(s.ownDeduction) + Val(h.deductionOwn));
  h.taxCurrency = Amount(Val(s.currencyVat) + Val(h.taxCurrency));
  h.taxOwn = Amount(Val(s.ownVat) + Val(h.taxOwn));
  // Discounts are only summed for the head; they are not subtracted from the nets and do not enter
  // the amount to pay.
  h.sum8 = Amount(Val(s.currencyDiscount) + Val(h.sum8));
  h.sum9 = Amount(Val(s.ownDiscount) + Val(h.sum9));
  h.sum5Own = Amount(Val(s.rateDifference) + Val(h.sum5Own));
  Count(h.specSumCount);
  status = 0;
}

// Adds to the same totals as the spec-sum lines but has its own counter, and there is no deduction
// to take off.
void QEMSHTFT_AddArticleLine(short& status) {
  InvoiceHeadRecord& h = QemFthd();
  const InvoiceArticleLineRecord& l = QemFtap();
  h.netCurrency = Amount(Val(l.netCurrency) + Val(h.netCurrency));
  h.netOwn = Amount(Val(l.netOwn) + Val(h.netOwn));
  h.taxCurrency = Amount(Val(l.vatCurrency) + Val(h.taxCurrency));
  h.taxOwn = Amount(Val(l.vatOwn) + Val(h.taxOwn));
  h.sum8 = Amount(Val(l.discountCurrency) + Val(h.sum8));
  h.sum9 = Amount(Val(l.discountOwn) + Val(h.sum9));
  h.sum5Own = Amount(Val(l.rateDifference) + Val(h.sum5Own));
  Count(h.articleLineCount);
  status = 0;
}

void QEMSHTFT_RoundTotals(short& status) {
  InvoiceHeadRecord& h = QemFthd();
  // The amount to pay is net plus tax, taken before any rounding.
  const double currencyTotal = Val(h.taxCurrency) + Val(h.netCurrency);
  const double ownTotal = Val(h.taxOwn) + Val(h.netOwn);
  QString difference;
  if (h.currencyCode == SysFrtg().currencyCountry) {
    AVRUNDAS_RoundAmount(NumText(ownTotal), difference, 2, status);
    if (status == 1) return;
    // An own total of 125.40 rounded to 125 has the difference -0.40, which both currencies then
    // share.
    h.roundingOwn = Rounding(Val(difference));
    h.roundingCurrency = Rounding(Val(difference));
  } else {
    AVRUNDAS_RoundAmount(NumText(currencyTotal), difference, 2, status);
    if (status == 1) return;
    // Stored before the next step, which multiplies this formatted value by the rate: -0.40 at
    // rate 10 passes -4.00 on to be rounded.
    h.roundingCurrency = Rounding(Val(difference));
    // Own currency: the rounding difference of rate x the invoice currency's difference,
    // not that product itself.
    AVRUNDAS_RoundAmount(NumText(Val(h.exchangeRate) * Val(h.roundingCurrency)), difference, 2, status);
    if (status == 1) return;
    h.roundingOwn = Rounding(Val(difference));
  }
  // Reached only when every rounding succeeded, so a failure leaves both amounts to pay as they
  // were.
  h.totalCurrency = Amount(currencyTotal + Val(h.roundingCurrency));
  h.totalOwn = Amount(ownTotal + Val(h.roundingOwn));
  status = 0;
}

}  // namespace vek
