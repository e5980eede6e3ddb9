/*
 * Looks for a price in two steps: the associated customer's own price list where the conditions
 * allow it, then the wood price list for whatever the first step did not settle. Product data come
 * from the current specification position. The customer fields that the pickers use are swapped in
 * for the duration of the call and put back on every return.
 */
#include "shared/YAFLPRIS.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/SPARHTDM.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEMSEHKP.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_PRIS.h"
#include "shared/QEMSKPEH.h"

namespace vek {
namespace {

QString PriceText(const QString& price) {
  QString text = price;
  short integerDigits = 7;
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, 2, signCode);
  return text;
}

// The pickers clear or reformat the customer's discount and read its price switch as the
// L/P code; the customer record stays as the program read it.
class CustomerFieldsKept {
 public:
  // The initialisers save both fields before the body overwrites the price switch; the destructor
  // restores them.
  explicit CustomerFieldsKept(const QString& lpCode)
      : discount_(YafKund().discount), priceSwitch_(YafKund().priceSwitch) {
    YafKund().priceSwitch = lpCode;
  }
  ~CustomerFieldsKept() {
    YafKund().discount = discount_;
    YafKund().priceSwitch = priceSwitch_;
  }

 private:
  QString discount_;
  QString priceSwitch_;
};

}  // namespace

void YAFLPRIS_PickCustomerPrice(short customerPriceChannel, short woodPriceChannel, const QString& priceList,
                                const QString& lpCode, const QString& customerPriceFlag, const QString& priceClass,
                                const QString& priceVariant, const QString& priceUnitCode, QString& priceType,
                                const QString& fixedLength, QString& lengthSlot, QString& price) {
  Q_UNUSED(priceUnitCode);  // the wood price list takes the customer's own code
  if (!BTRWRARD_CheckChannelFile(customerPriceChannel, "YAF-PRIS.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(woodPriceChannel, "WUT-PRIS.BTR")) return;
  // Has to stay a named local: a temporary would restore the fields at once, before the pickers
  // read them.
  const CustomerFieldsKept kept(lpCode);
  const DeliverySpecPositionRecord& p = QemLspd();

  if (lpCode == QLatin1String("J") && customerPriceFlag == QLatin1String("J") &&
      YafKund().status == QLatin1String("R")) {
    // Parts are fitted to fixed widths, as a shifted part would miss the record: 23 + 2 + 1 + 1 +
    // 5 + 2 + 5 + 5 = 44 characters.
    const QString key = Fit(YafLkixp().associatedCustomerKey, 23) + Fit(priceList, 2) + Fit(p.species, 1) +
                        Fit(priceVariant, 1) + Fit(p.execution, 5) + Fit(p.quality, 2) + Fit(p.actualThickness, 5) +
                        Fit(p.actualWidth, 5);
    short result = 1;
    BTRSUBIO_Read(key, customerPriceChannel, 0, 0, result);
    if (result == 0) {
      YAF_PRIS_Unpack();
      YAF_PRIS_PickPrice(fixedLength, lengthSlot, priceType, price);
      price = PriceText(price);
      // A record found with a price of 0 does not end the search; price and type are then picked
      // anew below.
      if (Val(price) > 0) return;
    }
  }

  QEMSKPEH_ReadWoodPrice(woodPriceChannel, priceList, p.species, p.execution, p.quality,
                         Fit(p.actualThickness, 5) + Fit(p.actualWidth, 5), "N");
  QString classCode = priceClass;
  QEMSEHKP_PickClassPrice(classCode, priceType, price);
  price = PriceText(price);
  lengthSlot = "00";
}

}  // namespace vek
