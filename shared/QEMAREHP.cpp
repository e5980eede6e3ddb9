/*
 * Picks the unit price of the call-off position held in QemArpd(), with the same price unit test
 * as contract positions use.
 */
#include "shared/QEMAREHP.h"

#include "frame/AUTOMORE.h"
#include "records/QEM/QEM_ARPD.h"
#include "shared/QEMKTEHP.h"

namespace vek {

void QEMAREHP_CallOffPositionPrice(QString& price, const QString& priceCurrencyCode, short& status) {
  const CallOffPositionRecord& p = QemArpd();
  // Cleared before the test, so that neither a refused unit nor an unknown currency code leaves
  // the caller's old price standing.
  price.clear();
  if (!IsAllowedPriceUnit(p.priceUnit)) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Läst AVROPS-position '") + p.contractNumber + "-" + p.contractPosition +
                             "-" + p.callOffNumber +
                             QString::fromUtf8("' har EJ tillåten PRIS-enhet!\r\n\r\nPRIS-enhet: ") + p.priceUnit +
                             QString::fromUtf8(" · PRIS-kod: ") + p.priceUnitCode,
                         2);
    status = 1;
    return;
  }
  if (priceCurrencyCode == "U") price = p.currencyUnitPrice;
  else if (priceCurrencyCode == "E") price = p.ownUnitPrice;
  status = 0;
}

}  // namespace vek
