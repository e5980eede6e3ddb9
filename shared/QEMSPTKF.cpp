#include "shared/QEMSPTKF.h"

#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/SYS/SYSOREVP.h"

namespace vek {
namespace {

// 14 characters: 10 integer digits, 2 decimals and a place for a minus.
QString Amount(const QString& number) {
  QString text = number;
  short integerDigits = 10;
  short signCode = 3;
  SPARHTDM_FormatNumber(text, integerDigits, 2, signCode);
  return text;
}
QString Amount(double value) { return Amount(NumText(value)); }

// The net of quantity x unit price, per the price-per quantity when that is above 1, less
// the discount percent.
double Net(const InvoiceArticleLineRecord& l, const QString& unitPrice) {
  double gross = Val(l.quantity) * Val(unitPrice);
  if (Val(l.perQuantity) > 1) gross /= Val(l.perQuantity);
  return gross - gross * Val(l.discountPercent) / 100;
}

// The steps on the current line; false when a conversion was refused.
bool Calculate(InvoiceArticleLineRecord& l) {
  const QString& rate = QemFthd().exchangeRate;
  QString converted;
  if (Val(l.currencyPrice) == 0 && Val(l.ownPrice) == 0) {
    short status = 0;
    QEMSPTKF_ConvertAmountOnly(status);
    if (status == 1) return false;
    l.priceSource = "N";
  } else if (l.priceSource != "E" && l.priceSource != "U") {
    l.priceSource = "E";
  }

  if (l.priceSource == "E") {
    if (!SYSOREVP_ToCurrencyPrice(converted, l.ownPrice, rate)) return false;
    l.currencyPrice = Amount(converted);
    l.netOwn = Amount(Net(l, l.ownPrice));
    if (!SYSOREVP_ToCurrencyPrice(converted, l.netOwn, rate)) return false;
    l.netCurrency = Amount(converted);
  } else if (l.priceSource == "U") {
    if (!SYSOREVP_ToOwnPrice(converted, l.currencyPrice, rate)) return false;
    l.ownPrice = Amount(converted);
    l.netCurrency = Amount(Net(l, l.currencyPrice));
    if (!SYSOREVP_ToOwnPrice(converted, l.netCurrency, rate)) return false;
    l.netOwn = Amount(converted);
  }

  const QString& vatCode = QemFthd().taxCode;
  if (!vatCode.isEmpty() && vatCode[0] > QChar('0')) {
    l.vatCurrency = Amount(Val(l.vatPercent) * Val(l.netCurrency) / 100);
    l.vatOwn = Amount(Val(l.vatPercent) * Val(l.netOwn) / 100);
  } else {
    l.vatCurrency = Amount(0);
    l.vatOwn = Amount(0);
  }

  // On the unit prices as they stand, not per the price-per quantity as the nets are.
  const double discount = Val(l.discountPercent);
  const double quantity = Val(l.quantity);
  if (discount > 0 && quantity > 0) {
    l.discountCurrency = Amount(quantity * Val(l.currencyPrice) * discount / 100);
    l.discountOwn = Amount(quantity * Val(l.ownPrice) * discount / 100);
  } else {
    l.discountCurrency = Amount(0);
    l.discountOwn = Amount(0);
  }
  l.rateDifference = Amount(0);
  return true;
}

}  // namespace

void QEMSPTKF_CalcArticleAmounts(short& status) {
  const InvoiceArticleLineRecord before = QemFtap();
  if (!Calculate(QemFtap())) {
    QemFtap() = before;  // as it came, the price included; the caller writes nothing
    status = 1;
    return;
  }
  status = 0;
}

void QEMSPTKF_ConvertAmountOnly(short& status) {
  InvoiceArticleLineRecord& l = QemFtap();
  status = 0;
  // The net given is the one in the currency the entry named; the other is worked out from it
  // at the head's rate, as for a priced line. Both or neither given: nothing to work out.
  const bool ownGiven = Val(l.netOwn) != 0;
  const bool currencyGiven = Val(l.netCurrency) != 0;
  if (ownGiven == currencyGiven) return;
  QString converted;
  const bool converts = ownGiven ? SYSOREVP_ToCurrencyPrice(converted, l.netOwn, QemFthd().exchangeRate)
                                 : SYSOREVP_ToOwnPrice(converted, l.netCurrency, QemFthd().exchangeRate);
  if (!converts) {
    status = 1;
    return;
  }
  (ownGiven ? l.netCurrency : l.netOwn) = Amount(converted);
}

}  // namespace vek
