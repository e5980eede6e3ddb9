#include "records/QEM/QEMSPTLS.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"

namespace vek {
namespace {

// ---- Currency conversion ------------------------------------------------------------
// Stand-in for SYSOREVP_ToCurrencyPrice / SYSOREVP_ToOwnPrice with their refused status,
// until that module is in the tree: switch these two bodies to the real calls then.
// Both give false (refused) for a zero or blank rate, after the conversion's message; a
// zero amount gives an empty result.
bool Refused(const QString& word, const QString& amount, const QString& rate) {
  const QString& br = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen SYSOREVP för ") + word + QString::fromUtf8(" får FELAKTIG parameter!") +
                           br + "FpString: " + amount + br + "VkString: " + rate,
                       3);
  return false;
}
bool ToCurrency(QString& result, const QString& amount, const QString& rate) {
  result.clear();
  if (Val(rate) == 0) return Refused("VALUTAPRIS", amount, rate);
  if (Val(amount) != 0) result = NumText(Val(amount) / Val(rate));
  return true;
}
bool ToOwn(QString& result, const QString& amount, const QString& rate) {
  result.clear();
  if (Val(rate) == 0) return Refused("EGETPRIS", amount, rate);
  if (Val(amount) != 0) result = NumText(Val(amount) * Val(rate));
  return true;
}
// --------------------------------------------------------------------------------------

// An amount in 14 characters: 10 integer digits, 2 decimals, a minus position.
QString Amount(const QString& value) {
  QString text = value;
  short integerDigits = 10;
  short signCode = 3;
  SPARHTDM_FormatNumber(text, integerDigits, 2, signCode);
  return text;
}
QString Amount(double value) { return Amount(NumText(value)); }

}  // namespace

void QEMSPTLS_ComputeArticleAmounts(short& status) {
  status = 0;
  DeliverySpecArticleRecord& a = QemLsap();
  const DeliverySpecArticleRecord before = a;
  const QString& rate = QemLshd().exchangeRate;

  if (!OneOf(a.priceCode, {"F", "E", "A"})) a.priceCode = "N";
  QEM_LSAP_SetPriceEntryCode();

  const double quantity = Val(a.quantity);
  const double perQuantity = Val(a.priceQuantity);
  const double discountPercent = Val(a.discount);
  // The amount of the line at a unit price before its discount: the price is per several
  // units when the per-quantity is above 1.
  auto gross = [&](const QString& unitPrice) {
    double g = quantity * Val(unitPrice);
    if (perQuantity > 1) g /= perQuantity;
    return g;
  };

  if (a.priceEntryCode == QLatin1String("E")) {
    QString converted;
    if (!ToCurrency(converted, a.unitPriceOwn, rate)) {
      a = before;
      status = 1;
      return;
    }
    const double g = gross(a.unitPriceOwn);
    const QString netOwn = NumText(g - g * discountPercent / 100);
    QString netCurrency;
    ToCurrency(netCurrency, netOwn, rate);
    a.unitPrice = Amount(converted);
    a.netAmountOwn = Amount(netOwn);
    a.netAmount = Amount(netCurrency);
  } else if (a.priceEntryCode == QLatin1String("U")) {
    QString converted;
    if (!ToOwn(converted, a.unitPrice, rate)) {
      a = before;
      status = 1;
      return;
    }
    const double g = gross(a.unitPrice);
    const QString netCurrency = NumText(g - g * discountPercent / 100);
    QString netOwn;
    ToOwn(netOwn, netCurrency, rate);
    a.unitPriceOwn = Amount(converted);
    a.netAmount = Amount(netCurrency);
    a.netAmountOwn = Amount(netOwn);
  }

  if (QemLshd().taxCode <= QLatin1String("0")) {
    a.amount292 = Amount("0");
    a.amount306 = Amount("0");
  } else {
    const double taxRate = Val(a.percentage);
    a.amount292 = Amount(taxRate * Val(a.netAmount) / 100);
    a.amount306 = Amount(taxRate * Val(a.netAmountOwn) / 100);
  }

  // The discount amounts follow the per-quantity as the nets do: what the discount took off.
  if (discountPercent > 0 && quantity > 0) {
    a.amount320 = Amount(gross(a.unitPrice) * discountPercent / 100);
    a.amount334 = Amount(gross(a.unitPriceOwn) * discountPercent / 100);
  } else {
    a.amount320 = Amount("0");
    a.amount334 = Amount("0");
  }
  a.amount278 = Amount("0");
}

}  // namespace vek
