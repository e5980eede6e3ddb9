/*
 * Works out the amounts of an invoice's specification sum line and the deduction of one third for
 * excess. The excess prices go into the position in QemFtpd(), the amounts into the line in
 * QemFtsp(), and rate and tax come from the head in QemFthd(). When the share is over the limit,
 * the line calculation calls the addition, which hands its deductions back through WorkTexts().
 * Amounts are kept as formatted texts, and later steps calculate from those texts.
 */
#include "records/QEM/QEMKFBPB.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"

namespace vek {
namespace {

// The deductions as the last addition left them, for the line's recomputation.
struct ExcessWorkTexts {
  QString own;
  QString currency;
};

// Shared between the addition and the line calculation, and blank again after a frame reset.
ExcessWorkTexts& WorkTexts() { return ProgramRecord<ExcessWorkTexts>(); }

// Intermediate results pass through their text form, as the amounts always did.
QString Text(double value) { return NumText(value); }

// Formats a copy, since the formatter changes its text in place; all amounts here get two
// decimals.
QString Formatted(const QString& value, short integerDigits, short signCode) {
  QString text = value;
  const int decimals = 2;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
  return text;
}

QString Amount(const QString& value) { return Formatted(value, 11, 0); }

void ReportParameter(const QString& detail) {
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen QEMKFPBP för BERÄKNING får FELAKTIG parameter!") +
                           Frame().paragraphBreak + detail,
                       3);
}

}  // namespace

// Sets the third of both prices on the current position. With a limit of 10, a share of 12 turns a
// price of 300 into a third of 100; a share of exactly 10 is not over the limit and gives no
// third.
void QEMKFBPB_SetExcessPrices(const double& share, const double& limit, short& status) {
  if (limit < 0 || limit > 100) {
    ReportParameter("Satsen:" + Str(limit));
    status = 1;
    return;
  }
  InvoicePositionRecord& p = QemFtpd();
  QString own;
  QString currency;
  if (share > limit) {
    own = Text(NumericValue(p.ownPrice) / 3.0);
    currency = Text(NumericValue(p.currencyPrice) / 3.0);
  }
  p.ownThird = Formatted(own, 7, 0);
  p.currencyThird = Formatted(currency, 7, 0);
  // Judged on the formatted text, so a third that vanishes at two decimals counts as none: a price
  // of 0.01 gives 0.00 and "N".
  p.hasThird = NumericValue(p.ownThird) != 0 ? "J" : "N";
  QString limitText = NumText(limit);
  SPARTBLT_PadLeftBlanks(limitText, 3);
  p.limitPercent = limitText;
  status = 0;
}

// The order matters: the nets come first, then the share that decides on the deduction, then the
// tax on what is left. On refused parameters neither the line nor share is changed.
void QEMKFBPB_CalcSpecSumAmounts(const QString& rate, double& share, const double& limit, const double& discount,
                                 short& status) {
  const InvoiceHeadRecord& head = QemFthd();
  // A zero head rate would divide the rate difference by zero: refused like a zero rate,
  // with the zero rate shown.
  const bool headRateZero = NumericValue(head.exchangeRate) == 0;
  if (NumericValue(rate) == 0 || headRateZero || limit < 0 || limit > 100 || discount > 100) {
    const QString& br = Frame().paragraphBreak;
    const QString shownRate = NumericValue(rate) == 0 || !headRateZero ? rate : head.exchangeRate;
    ReportParameter("VlKursen: " + shownRate + br + "Rabatt:" + Str(discount) + br + "Satsen:" + Str(limit));
    status = 1;
    return;
  }
  InvoiceSpecSumRecord& line = QemFtsp();
  const double quantity = NumericValue(line.quantity);

  // A price of 10 and a quantity of 5 give a gross of 50; a discount of 10 percent takes off 5 and
  // leaves a net of 45. The currency amount follows the same steps.
  const double ownGross = NumericValue(Text(NumericValue(line.ownPrice) * quantity));
  line.ownNet = Amount(Text(ownGross - NumericValue(Text(discount / 100 * ownGross))));
  const double currencyGross = NumericValue(Text(NumericValue(line.currencyPrice) * quantity));
  line.currencyNet = Amount(Text(currencyGross - NumericValue(Text(discount / 100 * currencyGross))));

  double lineShare = 0;
  // A line without quantity keeps share 0, which avoids dividing by zero. Otherwise a second
  // quantity of 30 against 200 gives 15.
  if (quantity > 0) {
    QString rounded;
    short roundStatus = 0;
    // The share is rounded to two decimals before it is compared, so the limit test and the caller
    // see the same figure.
    SPARTBLT_RoundDecimals(Text(NumericValue(line.secondQuantity) * 100 / quantity), rounded, 2, roundStatus);
    if (roundStatus == 1) {
      status = 1;
      return;
    }
    lineShare = NumericValue(rounded);
  }
  share = lineShare;

  // A reference to the shared texts, so what the addition stores there is seen below without being
  // passed back.
  ExcessWorkTexts& work = WorkTexts();
  if (lineShare > limit) {
    short addStatus = 0;
    QEMKFBPB_AddExcessAmounts(discount, addStatus);
  } else {
    // At or below the limit the old texts are emptied; otherwise the deduction of an earlier line
    // would be taken over.
    work = {};
  }
  line.ownDeduction = Amount(work.own);
  // Taken from the formatted amounts, so the tax fits the net and deduction held in the line: 45
  // less 15 leaves 30, and 25 percent of that is 7.50.
  const double ownBase = NumericValue(line.ownNet) - NumericValue(line.ownDeduction);
  line.currencyDeduction = Amount(work.currency);
  const double currencyBase = NumericValue(line.currencyNet) - NumericValue(line.currencyDeduction);

  const double vatPercent = NumericValue(head.taxRate);
  line.ownVat = Amount(Text(ownBase * vatPercent / 100));
  line.currencyVat = Amount(Text(currencyBase * vatPercent / 100));

  const double ownNet = NumericValue(line.ownNet);
  // The net before the deduction, converted from the head's rate to the given one, less itself:
  // rate 11 against a head rate of 10 on a net of 100 gives 10.
  line.rateDifference =
      Formatted(Text(NumericValue(rate) * ownNet / NumericValue(head.exchangeRate) - ownNet), 10, 3);
  status = 0;
}

// Adds the third for the current position to the line's deductions, with the price from the line
// and the quantity from the position. Price 30, quantity 10 and a discount of 10 percent give a
// third of 100, reduced to 90, so a deduction of 50 grows to 140. Since it adds to what is there,
// a second call for the same package would count it twice.
void QEMKFBPB_AddExcessAmounts(const double& discount, short& status) {
  InvoiceSpecSumRecord& line = QemFtsp();
  const double quantity = NumericValue(QemFtpd().quantity);
  // Only the new package's third is reduced: the deduction already in the line was reduced
  // when its packages were added.
  const double kept = 1 - discount / 100;
  const double ownThird = NumericValue(Text(NumericValue(line.ownPrice) * quantity / 3));
  line.ownDeduction = Amount(Text(NumericValue(line.ownDeduction) + NumericValue(Text(kept * ownThird))));
  const double currencyThird = NumericValue(Text(NumericValue(line.currencyPrice) * quantity / 3));
  line.currencyDeduction =
      Amount(Text(NumericValue(line.currencyDeduction) + NumericValue(Text(kept * currencyThird))));
  // The new totals, not just the added part, are stored, because the line calculation writes these
  // texts back as the whole deduction.
  WorkTexts() = {line.ownDeduction, line.currencyDeduction};
  status = 0;
}

}  // namespace vek
