// The goods value of an invoice head: the goods total in the invoice's currency, and a value
// of its own kept only while the switch allows it and it lies within that total.
#include <gtest/gtest.h>

#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FTHD.h"
#include "shared/QEMBVVBP.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

QString A(const QString& number) { return Fit(QString(), 14 - int(number.size())) + number; }  // 10.2

class GoodsValueTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    SysFrtg().currencyCountry = "SE";
    QEM_FTHD_Clear();
  }
};

TEST_F(GoodsValueTest, LimitedToTheGoodsTotal) {
  struct Case {
    const char* switchValue;
    const char* currency;
    const char* goods;
    const char* after;
  };
  // The goods total: the own net 1000.00 in the company's currency, else the invoice
  // currency's net 100.00.
  const Case cases[] = {
      {"J", "SE", "", "1000.00"},        {"J", "SE", "0.00", "1000.00"},   {"J", "SE", "1500", "1000.00"},
      {"J", "SE", "400.5", "400.50"},    {"N", "SE", "400.50", "1000.00"}, {"J", "EU", "150.00", "100.00"},
      {"J", "EU", "60.00", "60.00"},     {"x", "SE", "400.50", "400.50"},  {"N", "EU", "", "100.00"},
  };
  for (const Case& c : cases) {
    SysFrtg().goodsValueSwitch = c.switchValue;
    InvoiceHeadRecord& h = QemFthd();
    h.currencyCode = c.currency;
    h.netCurrency = A("100.00");
    h.netOwn = A("1000.00");
    h.computedAmount = Fit(c.goods, 14);
    QEMBVVBP_LimitGoodsValue();
    EXPECT_EQ(h.computedAmount, A(c.after)) << c.switchValue << c.currency << c.goods;
  }
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
