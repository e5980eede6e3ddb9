/*
 * Adjusts the goods value of the invoice head in memory against its net total.
 */
#include "shared/QEMBVVBP.h"

#include "frame/SPARHTDM.h"
#include "frame/SYS_FRTG.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_FTHD.h"

namespace vek {

void QEMBVVBP_LimitGoodsValue() {
  InvoiceHeadRecord& h = QemFthd();
  const QString& total = h.currencyCode == SysFrtg().currencyCountry ? h.netOwn : h.netCurrency;
  QString goods = h.computedAmount;
  // With a total of 1000, a goods value of 0 or 1200 becomes 1000, while 800 stays unless the
  // switch is "N".
  if (SysFrtg().goodsValueSwitch == "N" || Val(goods) == 0 || Val(goods) > Val(total)) goods = total;
  short integerDigits = 10;
  short signCode = 3;
  SPARHTDM_FormatNumber(goods, integerDigits, 2, signCode);
  h.computedAmount = goods;
}

}  // namespace vek
