#include "records/QEM/QEMSPTLS.h"

#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/SYS/SYSOREVP.h"

namespace vek {
namespace {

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

  // A refused conversion (a zero or blank rate) has said why; the line stays as it was.
  auto refused = [&] {
    a = before;
    status = 1;
  };
  if (a.priceEntryCode == QLatin1String("E")) {
    const double g = gross(a.unitPriceOwn);
    const QString netOwn = NumText(g - g * discountPercent / 100);
    QString converted;
    QString netCurrency;
    if (!SYSOREVP_ToCurrencyPrice(converted, a.unitPriceOwn, rate) ||
        !SYSOREVP_ToCurrencyPrice(netCurrency, netOwn, rate))
      return refused();
    a.unitPrice = Amount(converted);
    a.netAmountOwn = Amount(netOwn);
    a.netAmount = Amount(netCurrency);
  } else if (a.priceEntryCode == QLatin1String("U")) {
    const double g = gross(a.unitPrice);
    const QString netCurrency = NumText(g - g * discountPercent / 100);
    QString converted;
    QString netOwn;
    if (!SYSOREVP_ToOwnPrice(converted, a.unitPrice, rate) || !SYSOREVP_ToOwnPrice(netOwn, netCurrency, rate))
      return refused();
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
