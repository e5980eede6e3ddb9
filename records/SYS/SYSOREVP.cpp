#include "records/SYS/SYSOREVP.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

enum class Direction { ToCurrency, ToOwn };

bool Convert(Direction direction, QString& result, const QString& priceText, const QString& rateText) {
  // Copies: a caller may pass one text as both result and price.
  const QString price = priceText;
  const QString rate = rateText;
  result.clear();
  const double rateValue = NumericValue(rate);
  if (rateValue == 0) {
    // The price stays as the caller gave it: blanking it here would let a caller that writes
    // it back lose the price the user entered.
    const QString& br = Frame().paragraphBreak;
    const QString word = direction == Direction::ToCurrency ? "VALUTAPRIS" : "EGETPRIS";
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen SYSOREVP för ") + word +
                             QString::fromUtf8(" får FELAKTIG parameter!") + br + "FpString: " + price + br +
                             "VkString: " + rate,
                         3);
    return false;
  }
  const double priceValue = NumericValue(price);
  if (priceValue == 0) return true;
  result = Str(direction == Direction::ToCurrency ? priceValue / rateValue : priceValue * rateValue);
  return true;
}

}  // namespace

bool SYSOREVP_ToCurrencyPrice(QString& result, const QString& price, const QString& rate) {
  return Convert(Direction::ToCurrency, result, price, rate);
}

bool SYSOREVP_ToOwnPrice(QString& result, const QString& price, const QString& rate) {
  return Convert(Direction::ToOwn, result, price, rate);
}

}  // namespace vek
