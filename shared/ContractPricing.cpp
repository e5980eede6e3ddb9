/*
 * Takes the unit price from the contract or call-off position in memory and gives it in both own
 * money and currency. The price code decides which of the two is the price as agreed and which is
 * converted with the head's rate. The matching position and head must be in memory beforehand.
 */
#include "shared/ContractPricing.h"

#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/SYS/SYSOREVP.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/QEMAREHP.h"
#include "shared/QEMKTEHP.h"

namespace vek {

namespace {

QString PriceField(QString price) {
  // A blank price is formatted as zero.
  if (price.trimmed().isEmpty()) price = "0";
  short integerDigits = 7;
  short signCode = 0;
  SPARHTDM_FormatNumber(price, integerDigits, 2, signCode);
  return price;
}

}  // namespace

void PriceContractDelivery(const QString& deliveryKind, const QString& priceCurrencyCode,
                           ContractDeliveryPrices& prices, short& status) {
  const bool noExcessRule = WutUfkd().stuageHeading == "N";
  QString unitPrice;
  QString rate;
  if (deliveryKind == "K") {
    ContractPositionRecord& p = QemKtpd();
    if (noExcessRule) p.percentage = "100";
    // Set before the price is worked out, so the limit is filled even when status 1 follows.
    prices.excessLimit = p.percentage;
    QEMKTEHP_ContractPositionPrice(unitPrice, priceCurrencyCode, status);
    if (status == 1) return;
    prices.currencyPriceFlag = p.flag227;
    rate = QemKthd().exchangeRate;
  } else {
    CallOffPositionRecord& p = QemArpd();
    if (noExcessRule) p.percentage = "100";
    prices.excessLimit = p.percentage;
    QEMAREHP_CallOffPositionPrice(unitPrice, priceCurrencyCode, status);
    if (status == 1) return;
    prices.currencyPriceFlag = priceCurrencyCode == "U" ? "J" : "N";
    rate = QemArhd().exchangeRate;
  }
  QString own;
  QString currency;
  bool converted = true;
  // With code "U" the unit price is in currency and the own price is converted from it; with any
  // other code it is the other way round.
  if (priceCurrencyCode == "U") {
    converted = SYSOREVP_ToOwnPrice(own, unitPrice, rate);
    currency = unitPrice;
  } else {
    converted = SYSOREVP_ToCurrencyPrice(currency, unitPrice, rate);
    own = unitPrice;
  }
  if (!converted) {
    // The conversion has reported the rate; a position with a zero price would be wrong.
    status = 1;
    return;
  }
  prices.ownPrice = PriceField(own);
  prices.currencyPrice = PriceField(currency);
  status = 0;
}

}  // namespace vek
