/*
 * Picks a price from the wood price list in memory by the customer's price class and clears or
 * formats the customer's discount. The price switch decides what happens to a class out of range:
 * it is either refused or turned into "0". The remaining class selects a list price, with the base
 * price as substitute. Besides the three arguments, the customer record in memory is changed.
 */
#include "records/QEM/QEMSEHKP.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {
namespace {

// Blanks in the class are shown as middle dots, so that they can be seen in the message.
void ReportClass(const QString& priceClass) {
  QString shown = priceClass;
  shown.replace(QChar(' '), QChar(0xB7));
  AUTOMORE_ShowMessage(QString::fromUtf8("Kundens PRIS-klass '") + shown +
                           QString::fromUtf8("' är EJ tillåten och PRIS saknas!") + Frame().paragraphBreak +
                           QString::fromUtf8("Tillåtna PRIS-klasser: 0-5"),
                       2);
}

}  // namespace

void QEMSEHKP_PickClassPrice(QString& priceClass, QString& priceType, QString& price) {
  CustomerRecord& customer = YafKund();
  const WoodPriceRecord& r = WutPris();
  // The length check shuts out longer text such as "12", since the index below uses just the first
  // character.
  const bool inRange = Between(priceClass, "0", "5") && priceClass.size() == 1;
  if (customer.priceSwitch == QLatin1String("J")) {
    customer.discount = " 0.00";
    // Own prices leave the class as it stands; one outside the price list has no price
    // rather than a price of another class.
    if (!inRange) {
      ReportClass(priceClass);
      priceType = "N";
      price = "0.00";
      return;
    }
  } else {
    // This changes the caller's variable as well.
    if (!inRange) priceClass = "0";
    if (priceClass > QLatin1String("0")) {
      customer.discount = " 0.00";
    } else {
      short integerDigits = 2;
      short signCode = 0;
      SPARHTDM_FormatNumber(customer.discount, integerDigits, 2, signCode);
    }
  }

  const QString* const classPrices[] = {&r.basePrice,   &r.classPrice1, &r.classPrice2,
                                        &r.classPrice3, &r.classPrice4, &r.classPrice5};
  // Class "3" gives index 3 and so classPrice3; the array order must follow the digits. Both
  // branches above leave a single digit from 0 to 5.
  const int c = priceClass.at(0).unicode() - '0';
  price = *classPrices[c];
  priceType = c == 0 ? QString("G") : priceClass;
  if (Val(price) == 0) {
    price = r.basePrice;
    priceType = "G";
  }
  if (Val(price) == 0) {
    price = "0.00";
    priceType = "N";
  }
  price.remove(QChar(' '));
}

}  // namespace vek
