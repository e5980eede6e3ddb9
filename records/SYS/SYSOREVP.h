#pragma once
// One unit price converted between the company's own currency and the currency of an
// invoice, contract or call-off. The rate is the number of own-currency units one unit of
// the other currency costs: own = currency x rate. The result is the plain number text
// (a blank before a value that is not negative, 15 significant digits); callers format it
// to their field.
#include <QString>

namespace vek {

// result := price / rate. A zero price gives the empty result. A zero, blank or unreadable
// rate is refused: the level-3 message naming both texts, the empty result and false, so
// that the caller writes nothing. The caller's price is never changed.
[[nodiscard]] bool SYSOREVP_ToCurrencyPrice(QString& result, const QString& price, const QString& rate);
// result := price x rate, refused the same way.
[[nodiscard]] bool SYSOREVP_ToOwnPrice(QString& result, const QString& price, const QString& rate);

}  // namespace vek
