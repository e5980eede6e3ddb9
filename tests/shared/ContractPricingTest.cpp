// Unit prices of a contract delivery: the contract and call-off price modules and the
// own-currency and invoice-currency prices derived from them.
#include <gtest/gtest.h>

#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/ContractPricing.h"
#include "shared/QEMAREHP.h"
#include "shared/QEMKTEHP.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

// Checks how a stored unit price becomes an own-currency and an invoice-currency price for a
// delivery. The fixture fills the contract and call-off positions, their headers and the execution
// record in memory, and the tests open no files, since the pricing code works from these shared
// records. A test changes single fields and calls the combined function or one of the two price
// modules. Results come back through output parameters with a status, and a refusal also shows a
// message.
QString U(const char* text) { return QString::fromUtf8(text); }

// The contract and call-off records get different units, prices, rates and limits, so a value
// taken from the wrong one shows up in the result.
class ContractPricingTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ContractPositionRecord& k = QemKtpd();
    k = ContractPositionRecord{};
    k.contractNumber = "000123";
    k.positionNumber = "002";
    k.priceUnitCode = "1";
    k.priceUnit = "M3";
    k.currencyUnitPrice = "     12.00";
    k.ownUnitPrice = "    120.00";
    k.flag227 = "J";
    k.percentage = " 30";
    CallOffPositionRecord& a = QemArpd();
    a = CallOffPositionRecord{};
    a.contractNumber = "000123";
    a.contractPosition = "002";
    a.callOffNumber = "004";
    a.priceUnitCode = "2";
    a.priceUnit = "ST";
    a.currencyUnitPrice = "      5.00";
    a.ownUnitPrice = "     50.00";
    a.percentage = " 20";
    // The contract prices agree with this rate (12.00 * 10 = 120.00). The call-off prices do not
    // agree with theirs, so those cases show which price is read and which is calculated.
    QemKthd().exchangeRate = "10.0000";
    QemArhd().exchangeRate = " 2.0000";
    WutUfkd().stuageHeading = "J";
  }
};

// U starts from the currency price and E from the own price, and the header's rate gives the
// other. For A this means 5.00 * 2 = 10.00 own with U, and 50.00 / 2 = 25.00 currency with E. N
// gives zero prices and still status 0. The currency flag is J for K with all three codes, but for
// A with U alone.
TEST_F(ContractPricingTest, PricesByKindAndCode) {
  struct Case {
    const char* kind;
    const char* code;
    const char* own;
    const char* currency;
    const char* flag;
    const char* limit;
  } cases[] = {
      {"K", "U", "    120.00", "     12.00", "J", " 30"},
      {"K", "E", "    120.00", "     12.00", "J", " 30"},
      {"K", "N", "      0.00", "      0.00", "J", " 30"},
      {"A", "U", "     10.00", "      5.00", "J", " 20"},
      {"A", "E", "     50.00", "     25.00", "N", " 20"},
      {"A", "N", "      0.00", "      0.00", "N", " 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + c.code);
    ContractDeliveryPrices prices;
    short status = 1;
    PriceContractDelivery(c.kind, c.code, prices, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(prices.ownPrice, c.own);
    EXPECT_EQ(prices.currencyPrice, c.currency);
    EXPECT_EQ(prices.currencyPriceFlag, c.flag);
    EXPECT_EQ(prices.excessLimit, c.limit);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ContractPricingTest, ExecutionWithoutExcessRuleGivesLimitHundredInMemory) {
  // N replaces the limits 30 and 20 by 100. The change is made in the shared position record
  // itself, so code that reads the percentage afterwards also gets 100.
  WutUfkd().stuageHeading = "N";
  ContractDeliveryPrices prices;
  short status = 0;
  PriceContractDelivery("K", "U", prices, status);
  EXPECT_EQ(prices.excessLimit, "100");
  EXPECT_EQ(QemKtpd().percentage, "100");
  PriceContractDelivery("A", "U", prices, status);
  EXPECT_EQ(prices.excessLimit, "100");
  EXPECT_EQ(QemArpd().percentage, "100");
}

TEST_F(ContractPricingTest, PriceUnitNotAllowedIsRefusedWithItsMessage) {
  QemKtpd().priceUnit = "KG";
  // Not empty, so the check below shows that a refusal clears the caller's price.
  QString price = "x";
  short status = 0;
  QEMKTEHP_ContractPositionPrice(price, "U", status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(price.isEmpty());
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown().last().level, 2);
  EXPECT_EQ(Shown().last().text,
            U("Läst KONTRAKTS-position '000123-002' har EJ tillåten PRIS-enhet!\r\n\r\n"
              "PRIS-enhet: KG · PRIS-kod: 1"));

  QemArpd().priceUnit = "KG";
  QEMAREHP_CallOffPositionPrice(price, "E", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Shown().last().text,
            U("Läst AVROPS-position '000123-002-004' har EJ tillåten PRIS-enhet!\r\n\r\n"
              "PRIS-enhet: KG · PRIS-kod: 2"));

  // The refusal must also come through the combined function, with an empty own price and not the
  // 0.00 that code N gives.
  ContractDeliveryPrices prices;
  PriceContractDelivery("A", "E", prices, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(prices.ownPrice.isEmpty());
}

// A blank rate counts as zero. U would merely multiply by it, yet the position is refused and the
// own price left empty instead of becoming 0.00. The message has level 3, against 2 for a price
// unit that is not allowed.
TEST_F(ContractPricingTest, ZeroOrBlankRateEndsThePosition) {
  for (const char* rate : {"0.0000", "       "}) {
    QemKthd().exchangeRate = rate;
    ContractDeliveryPrices prices;
    short status = 0;
    PriceContractDelivery("K", "U", prices, status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(prices.ownPrice.isEmpty());
    EXPECT_EQ(Shown().last().level, 3);
  }
}

}  // namespace
