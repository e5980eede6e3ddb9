// The invoice customer's freight prices on the main form: shown as stored, grey for none,
// white for a price, and the colour left alone for anything below zero.
#include <QLabel>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/YAFFPRIS.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

constexpr quint32 kGrey = 13882323;
constexpr quint32 kStart = 0x123456;  // a colour neither step gives

class FreightForm : public TestForm {
 public:
  FreightForm() {
    for (const char* name : {"LblFpris_1", "LblFpris_2", "LblFpris_3"}) {
      auto* l = new QLabel(this);
      l->setObjectName(name);
      SetBackColor(l, kStart);
    }
  }
};

class FreightPriceTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm(std::make_unique<FreightForm>());
  }
  QLabel* Label(int i) const { return form->findChild<QLabel*>(QString("LblFpris_%1").arg(i)); }
  void Show(const QString& p1, const QString& p2, const QString& p3) {
    YafXtra().freightPrice1 = p1;
    YafXtra().freightPrice2 = p2;
    YafXtra().freightPrice3 = p3;
    YAFFPRIS_ShowFreightPrices();
  }
};

TEST_F(FreightPriceTest, PricesShownAsStoredWithTheirColours) {
  Show("    ", "0000", "0150");
  EXPECT_EQ(Label(1)->text(), "    ");
  EXPECT_EQ(BackColor(Label(1)), kGrey);
  EXPECT_EQ(Label(2)->text(), "0000");
  EXPECT_EQ(BackColor(Label(2)), kGrey);
  EXPECT_EQ(Label(3)->text(), "0150");
  EXPECT_EQ(BackColor(Label(3)), color::kWhite);

  // The next invoice with prices on all three: white again.
  Show(" 120", "0001", "9999");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(BackColor(Label(i)), color::kWhite) << i;
  EXPECT_EQ(Label(1)->text(), " 120");
}

TEST_F(FreightPriceTest, NegativePriceLeavesTheColourAsItWas) {
  Show("-010", " -5 ", "0000");
  EXPECT_EQ(Label(1)->text(), "-010");
  EXPECT_EQ(BackColor(Label(1)), kStart);
  EXPECT_EQ(BackColor(Label(2)), kStart);
  Show("0100", "0100", "0100");
  Show("-010", "0100", "0100");
  EXPECT_EQ(BackColor(Label(1)), color::kWhite);
}

}  // namespace
