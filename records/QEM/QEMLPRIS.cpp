#include "records/QEM/QEMLPRIS.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"
#include "records/QEM/QEMSEHKP.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_PRIS.h"

namespace vek {
namespace {

void FormatPrice(QString& price) {
  short digits = 7;
  short sign = 0;
  if (price.trimmed().isEmpty()) price = "0";
  SPARHTDM_FormatNumber(price, digits, 2, sign);
}

}  // namespace

PriceLookupKeys& QemlprisKeys() {
  static PriceLookupKeys keys;
  return keys;
}

void QEMLPRIS_ReadPrice(short customerPriceChannel, short woodPriceChannel, const QString& customerPriceFlag,
                        const QString& executionFlag, QString& priceType, const QString& length,
                        QString& lengthSlot, const QString& priceClass, QString& price) {
  if (!BTRWRARD_CheckChannelFile(customerPriceChannel, "YAF-PRIS.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(woodPriceChannel, "WUT-PRIS.BTR")) return;
  short result = 1;
  if (executionFlag == "J" && customerPriceFlag == "J" && !QemlprisKeys().customerPrice.isEmpty()) {
    BTRSUBIO_Read(QemlprisKeys().customerPrice, customerPriceChannel, 0, 0, result);
    if (result == 0) {
      YAF_PRIS_Unpack();
      YAF_PRIS_PickPrice(length, lengthSlot, priceType, price);
      FormatPrice(price);
      // A customer price of 0 is no price: the wood price list is asked.
      if (Val(price) > 0) return;
    }
  }
  BTRSUBIO_Read(QemlprisKeys().woodPrice, woodPriceChannel, 0, 0, result);
  if (result == 0)
    WUT_PRIS_Unpack();
  else
    WUT_PRIS_Clear();
  // The class pick reads the customer's own-price flag; the flag given (that of the price
  // customer when there is one) stands for it.
  QString& ownPrices = YafKund().priceSwitch;
  const QString kept = ownPrices;
  ownPrices = customerPriceFlag;
  QString cls = priceClass;
  QEMSEHKP_PickClassPrice(cls, priceType, price);
  ownPrices = kept;
  FormatPrice(price);
  lengthSlot.clear();
}

}  // namespace vek
