/*
 * Copies the three freight prices of the customer extra record in memory to their labels and
 * colours each label by the price's numeric value.
 */
#include "shared/YAFFPRIS.h"

#include <QLabel>

#include "frame/Colors.h"
#include "frame/MainForm.h"
#include "platform/Numbers.h"
#include "records/YAF/YAF_XTRA.h"

namespace vek {
namespace {

constexpr quint32 kNoPriceGrey = 13882323;  // 211/211/211

}  // namespace

void YAFFPRIS_ShowFreightPrices() {
  const CustomerExtraRecord& x = YafXtra();
  const QString prices[3] = {x.freightPrice1, x.freightPrice2, x.freightPrice3};
  const char* const names[3] = {"LblFpris_1", "LblFpris_2", "LblFpris_3"};
  for (int i = 0; i < 3; ++i) {
    QLabel* label = MainControl<QLabel>(names[i]);
    // A form that lacks one of the labels still gets the others.
    if (!label) continue;
    label->setText(prices[i]);
    const double value = Val(prices[i]);
    if (value == 0) SetBackColor(label, kNoPriceGrey);
    else if (value > 0) SetBackColor(label, color::kWhite);
  }
}

}  // namespace vek
