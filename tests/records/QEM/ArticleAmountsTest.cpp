// Amounts of an article line in both currencies: from the own price or the currency price,
// per several units, with discount and tax, and a zero exchange rate that changes nothing.
#include <gtest/gtest.h>

#include "records/QEM/QEMSPTLS.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

// An amount as the line holds it: right-aligned in 14.
QString A(const char* amount) { return QString(amount).rightJustified(14); }

class ArticleAmountsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    Line();
  }

  // A line of 10 at 150.00 own currency, 10 % discount, 25 % tax, on a head at rate 1.
  static void Line() {
    QemLshd().exchangeRate = "1.0000";
    QemLshd().taxCode = "1";
    DeliverySpecArticleRecord& a = QemLsap();
    a.priceCode = "F";
    a.priceEntryCode = "E";
    a.quantity = "       10";
    a.priceQuantity = "     1";
    a.unitPrice = A("0.00");
    a.unitPriceOwn = A("150.00");
    a.discount = "10.00";
    a.percentage = "25.00";
    a.netAmount = "keep";
    a.netAmountOwn = "keep";
    a.amount278 = "x";
  }

  static short Compute() {
    short status = 9;
    QEMSPTLS_ComputeArticleAmounts(status);
    return status;
  }
};

TEST_F(ArticleAmountsTest, LinePricedInOwnCurrency) {
  struct Case {
    const char* what;
    const char* perQuantity;
    const char* rate;
    const char* currencyPrice;
    const char* netCurrency;
    const char* netOwn;
    const char* taxCurrency;
    const char* taxOwn;
    const char* discountCurrency;
    const char* discountOwn;
  };
  const Case cases[] = {
      {"one per price", "     1", "1.0000", "150.00", "1350.00", "1350.00", "337.50", "337.50", "150.00", "150.00"},
      // The discount amounts follow the per-quantity as the nets do.
      {"per hundred", "   100", "1.0000", "150.00", "13.50", "13.50", "3.38", "3.38", "1.50", "1.50"},
      {"another currency", "     1", "10.000", "15.00", "135.00", "1350.00", "33.75", "337.50", "15.00", "150.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Line();
    QemLsap().priceQuantity = c.perQuantity;
    QemLshd().exchangeRate = c.rate;
    EXPECT_EQ(Compute(), 0);
    const DeliverySpecArticleRecord& a = QemLsap();
    EXPECT_EQ(a.priceEntryCode, "E");
    EXPECT_EQ(a.unitPrice, A(c.currencyPrice));
    EXPECT_EQ(a.unitPriceOwn, A("150.00"));
    EXPECT_EQ(a.netAmount, A(c.netCurrency));
    EXPECT_EQ(a.netAmountOwn, A(c.netOwn));
    EXPECT_EQ(a.amount292, A(c.taxCurrency));
    EXPECT_EQ(a.amount306, A(c.taxOwn));
    EXPECT_EQ(a.amount320, A(c.discountCurrency));
    EXPECT_EQ(a.amount334, A(c.discountOwn));
    EXPECT_EQ(a.amount278, A("0.00"));
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ArticleAmountsTest, LinePricedInTheInvoiceCurrency) {
  DeliverySpecArticleRecord& a = QemLsap();
  a.priceEntryCode = "U";
  a.unitPrice = A("10.00");
  a.unitPriceOwn = A("0.00");
  a.quantity = "       -3";  // a credit line
  a.discount = " 0.00";
  QemLshd().exchangeRate = "10.5000";
  EXPECT_EQ(Compute(), 0);
  EXPECT_EQ(a.unitPriceOwn, A("105.00"));
  EXPECT_EQ(a.netAmount, A("-30.00"));
  EXPECT_EQ(a.netAmountOwn, A("-315.00"));
  EXPECT_EQ(a.amount292, A("-7.50"));
  EXPECT_EQ(a.amount306, A("-78.75"));
  EXPECT_EQ(a.amount320, A("0.00"));
  EXPECT_EQ(a.amount334, A("0.00"));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ArticleAmountsTest, CodesTaxAndUnpricedLines) {
  DeliverySpecArticleRecord& a = QemLsap();
  // A price but no valid entry: "E"; an unknown line type: "N"; no tax under tax code 0.
  a.priceEntryCode = " ";
  a.priceCode = "X";
  QemLshd().taxCode = "0";
  EXPECT_EQ(Compute(), 0);
  EXPECT_EQ(a.priceEntryCode, "E");
  EXPECT_EQ(a.priceCode, "N");
  EXPECT_EQ(a.netAmountOwn, A("1350.00"));
  EXPECT_EQ(a.amount292, A("0.00"));
  EXPECT_EQ(a.amount306, A("0.00"));

  // Both prices 0: entry "N", the nets stay as they were.
  Line();
  a.unitPriceOwn = A("0.00");
  a.priceCode = "A";
  EXPECT_EQ(Compute(), 0);
  EXPECT_EQ(a.priceEntryCode, "N");
  EXPECT_EQ(a.priceCode, "A");
  EXPECT_EQ(a.netAmount, "keep");
  EXPECT_EQ(a.netAmountOwn, "keep");
  EXPECT_EQ(a.amount320, A("0.00"));
  EXPECT_EQ(a.amount278, A("0.00"));
}

TEST_F(ArticleAmountsTest, ZeroRateChangesNothing) {
  for (const char* entry : {"E", "U"}) {
    SCOPED_TRACE(entry);
    Line();
    dialogs::Clear();
    DeliverySpecArticleRecord& a = QemLsap();
    a.priceEntryCode = entry;
    a.unitPrice = A("10.00");
    a.priceCode = "X";
    QemLshd().exchangeRate = "      ";
    const DeliverySpecArticleRecord before = a;
    EXPECT_EQ(Compute(), 1);
    EXPECT_EQ(a.image, before.image);
    EXPECT_EQ(a.unitPrice, before.unitPrice);
    EXPECT_EQ(a.unitPriceOwn, before.unitPriceOwn);
    EXPECT_EQ(a.netAmount, "keep");
    EXPECT_EQ(a.priceCode, "X");
    EXPECT_EQ(a.amount278, "x");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_TRUE(Shown()[0].text.startsWith("Modulen SYSOREVP"));
  }
}

}  // namespace
