/*
 * Picks the unit price of the contract position held in QemKtpd(), and keeps the list of allowed
 * price units that call-off positions are tested against too.
 */
#include "shared/QEMKTEHP.h"

#include <QStringList>

#include "frame/AUTOMORE.h"
#include "records/QEM/QEM_KTPD.h"

namespace vek {

// The match is exact: "M2" passes, while "m2" or "M2" with a trailing blank does not.
bool IsAllowedPriceUnit(const QString& unit) {
  static const QStringList allowed = {"ST", "LM", "M2", "M3", "PK"};
  return allowed.contains(unit);
}

void QEMKTEHP_ContractPositionPrice(QString& price, const QString& priceCurrencyCode, short& status) {
  const ContractPositionRecord& p = QemKtpd();
  price.clear();
  if (!IsAllowedPriceUnit(p.priceUnit)) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Läst KONTRAKTS-position '") + p.contractNumber + "-" + p.positionNumber +
                             QString::fromUtf8("' har EJ tillåten PRIS-enhet!\r\n\r\nPRIS-enhet: ") + p.priceUnit +
                             QString::fromUtf8(" · PRIS-kod: ") + p.priceUnitCode,
                         2);
    status = 1;
    return;
  }
  // Another code leaves the price empty with status 0, so the caller cannot tell it by status.
  if (priceCurrencyCode == "U") price = p.currencyUnitPrice;
  else if (priceCurrencyCode == "E") price = p.ownUnitPrice;
  status = 0;
}

}  // namespace vek
