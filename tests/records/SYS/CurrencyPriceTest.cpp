// Unit prices converted between own currency and the document's currency, and the refused
// rate that leaves the caller's price alone.
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "records/SYS/SYSOREVP.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class CurrencyPriceTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
};

TEST_F(CurrencyPriceTest, BothConversionsInTheirTextForm) {
  struct Case { const char* price; const char* rate; const char* toCurrency; const char* toOwn; };
  const Case cases[] = {
      {"    120.00", " 1.2000", " 100", " 144"},
      {"      1.00", " 2.0000", " .5", " 2"},
      {"    -50.00", " 2.0000", "-25", "-100"},
      {"10", "3", " 3.33333333333333", " 30"},
      {"    1 000.00", " 1.0000", " 1000", " 1000"},  // blanks inside a number are ignored
      {"          ", " 1.0000", "", ""},              // no price: empty result, no message
      {"      0.00", " 1.0000", "", ""},
      {"     80.00", "-2.0000", "-40", "-160"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " / " + c.rate);
    QString result = "old";
    const QString price = c.price;
    EXPECT_TRUE(SYSOREVP_ToCurrencyPrice(result, price, c.rate));
    EXPECT_EQ(result, c.toCurrency);
    result = "old";
    EXPECT_TRUE(SYSOREVP_ToOwnPrice(result, price, c.rate));
    EXPECT_EQ(result, c.toOwn);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// A refused rate used to blank the price argument as well, so a caller writing it back lost
// the price the user gave: now the price stays and the caller is told.
TEST_F(CurrencyPriceTest, ZeroOrBlankRateIsRefusedAndKeepsThePrice) {
  struct Case { const char* rate; bool toOwn; const char* word; };
  const Case cases[] = {{" 0.0000", false, "VALUTAPRIS"}, {"       ", true, "EGETPRIS"}, {"", false, "VALUTAPRIS"},
                        {"kurs", true, "EGETPRIS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    dialogs::Clear();
    QString result = "old";
    QString price = "    120.00";
    const bool done = c.toOwn ? SYSOREVP_ToOwnPrice(result, price, c.rate) : SYSOREVP_ToCurrencyPrice(result, price, c.rate);
    EXPECT_FALSE(done);
    EXPECT_EQ(result, "");
    EXPECT_EQ(price, "    120.00");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen SYSOREVP för ") + c.word +
                                   QString::fromUtf8(" får FELAKTIG parameter!\r\n\r\nFpString:     120.00\r\n\r\n"
                                                     "VkString: ") +
                                   c.rate);
  }
  // Refused whatever the price, zero included.
  QString result;
  EXPECT_FALSE(SYSOREVP_ToCurrencyPrice(result, "", " 0.0000"));
}

TEST_F(CurrencyPriceTest, OneTextAsResultAndPrice) {
  QString text = "    120.00";
  EXPECT_TRUE(SYSOREVP_ToOwnPrice(text, text, " 1.2000"));
  EXPECT_EQ(text, " 144");
}

}  // namespace
