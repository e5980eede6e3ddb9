/*
 * Works out one line amount from the main form's text boxes and the article record in memory,
 * without writing to the form. The two codes are checked first, then quantity and price are
 * chosen, their product is tested for size and the discount is taken off.
 */
#include "shared/QEMAPBPB.h"

#include <QLineEdit>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/SYS_FRTG.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "shared/TESTMAXT.h"

namespace vek {
namespace {

// A box the form lacks reads the same as one left empty.
QString BoxText(const char* name) {
  const QLineEdit* box = MainControl<QLineEdit>(name);
  return box ? box->text() : QString();
}

}  // namespace

void QEMAPBPB_CalcLineAmount(QString& amount, const QString& invoiceCurrencyCode, const QString& calculatedFlag,
                             short& status) {
  if (invoiceCurrencyCode.size() != 2 || calculatedFlag.size() != 1) {
    const QString& br = Frame().paragraphBreak;
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen QEMAPBPB för BERÄKNING får FELAKTIG parameter!") + br +
                             "VlKoden: " + invoiceCurrencyCode + br + "FpKoden: " + calculatedFlag,
                         3);
    status = 1;
    return;
  }
  status = 0;
  if (calculatedFlag != "J") {
    amount.clear();
    return;
  }

  // The working quantity and unit price; the size check normalises both.
  QString quantity;
  QString price;
  const ArticleRecord& article = DuqAtkl();
  // 10 pieces of 5400 mm count as 10 x 5400 / 1000 = 54 metres.
  const double length = Val(BoxText("TxtLfat"));
  if (length > 0 && article.unitCode == "ST" && article.runningMetreFlag == "J")
    quantity = NumText(Val(BoxText("TxtEhat")) * length / 1000);  // running metres
  else
    quantity = BoxText("TxtEhat");

  const QString base = invoiceCurrencyCode == SysFrtg().currencyCountry ? BoxText("TxtEgap") : BoxText("TxtUlap");
  // A price of 250 per 100 becomes 2.5; at 1 or below the price is used undivided, which also
  // rules out division by zero.
  const double perQuantity = Val(BoxText("TxtPpat"));
  price = perQuantity > 1 ? NumText(Val(base) / perQuantity) : base;

  TESTMAXT_CheckProduct(price, quantity, 10, 2, status);
  if (status == 1) return;

  const double gross = Val(quantity) * Val(price);
  const double discountPercent = Val(BoxText("TxtRbtt"));
  // 54 x 2.5 = 135 less 10 percent gives 121.5.
  const double discount = discountPercent > 0 ? gross * discountPercent / 100 : 0;
  amount = NumText(gross - discount);
}

}  // namespace vek
