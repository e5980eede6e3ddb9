// The totals of an invoice head rebuilt from its spec-sum and article lines in the order
// every program uses: clear, spec-sum lines, goods value, article lines, rounding.
#include <gtest/gtest.h>

#include <vector>

#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "shared/QEMBVVBP.h"
#include "shared/QEMSHTFT.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

// Pads on the left to 14 characters, the width the head's amount fields are compared at. "12.00"
// gets nine blanks in front, so an amount that is right but aligned wrongly still fails.
QString A(const QString& number) { return Fit(QString(), 14 - int(number.size())) + number; }  // 10.2
// The same for the two rounding fields, which are 6 characters wide: "-0.30" gets one blank in
// front.
QString R(const QString& number) { return Fit(QString(), 6 - int(number.size())) + number; }   // 2.2

// The amounts of one spec-sum line.
struct SpecSum {
  // The tests fill these by position, so the order of the members is part of every case table. A
  // member left at "" reaches the record as a blank field, not as "0.00".
  const char *ownDeduction = "", *currencyDeduction = "", *currencyNet = "", *ownNet = "", *rateDifference = "",
             *currencyVat = "", *ownVat = "";
};
// The amounts of one article line.
struct ArticleLine {
  // The rounding cases give only the first five values, and the two discounts then stay blank.
  const char *currencyNet = "", *ownNet = "", *rateDifference = "", *currencyVat = "", *ownVat = "",
             *currencyDiscount = "", *ownDiscount = "";
};

class InvoiceTotalsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    // The own currency. An invoice whose currencyCode is also "SE" counts as own currency, and the
    // tests switch to "EU" to get a foreign one.
    SysFrtg().currencyCountry = "SE";
    SysFrtg().goodsValueSwitch = "J";
    // The head is cleared before the code and the rate are set, otherwise the clearing would take
    // them away again.
    QEM_FTHD_Clear();
    QemFthd().currencyCode = "SE";
    QemFthd().exchangeRate = " 1.0000";
  }

  // The rebuild as the programs run it between reading and writing the head.
  static void Rebuild(const std::vector<SpecSum>& sums, const std::vector<ArticleLine>& lines) {
    // No call here is expected to return 9, so a function that forgets to set its status fails the
    // check after it.
    short status = 9;
    QEMSHTFT_ClearTotals(status);
    // A failed ASSERT leaves only this function, not the test that called it. The expectations
    // after Rebuild still run and can fail as a consequence.
    ASSERT_EQ(status, 0);
    for (const SpecSum& s : sums) {
      // The record is shared by all lines of the loop. Clearing it keeps fields that are not set
      // below from carrying over from the line before.
      QEM_FTSP_Clear();
      InvoiceSpecSumRecord& r = QemFtsp();
      r.ownDeduction = Fit(s.ownDeduction, 14);
      r.currencyDeduction = Fit(s.currencyDeduction, 14);
      r.currencyNet = Fit(s.currencyNet, 14);
      r.ownNet = Fit(s.ownNet, 14);
      r.rateDifference = Fit(s.rateDifference, 14);
      r.currencyVat = Fit(s.currencyVat, 14);
      r.ownVat = Fit(s.ownVat, 14);
      // The line is not passed as an argument: the function takes the amounts from the shared
      // record and adds them to the shared head, so the record must be complete before this call.
      QEMSHTFT_AddSpecSum(status);
      ASSERT_EQ(status, 0);
    }
    // This has to stand between the two loops. At this point the head's net holds the spec-sum
    // lines only, which is why an article line's 20.00 does not show in the goods value of 157.00
    // further down.
    QEMBVVBP_LimitGoodsValue();
    for (const ArticleLine& a : lines) {
      QEM_FTAP_Clear();
      InvoiceArticleLineRecord& l = QemFtap();
      l.netCurrency = Fit(a.currencyNet, 14);
      l.netOwn = Fit(a.ownNet, 14);
      l.rateDifference = Fit(a.rateDifference, 14);
      l.vatCurrency = Fit(a.currencyVat, 14);
      l.vatOwn = Fit(a.ownVat, 14);
      l.discountCurrency = Fit(a.currencyDiscount, 14);
      l.discountOwn = Fit(a.ownDiscount, 14);
      QEMSHTFT_AddArticleLine(status);
      ASSERT_EQ(status, 0);
    }
    // Rounding comes last because it works on net plus tax, and both still grow with each article
    // line.
    QEMSHTFT_RoundTotals(status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(InvoiceTotalsTest, InvoiceWithoutLines) {
  InvoiceHeadRecord& h = QemFthd();
  // Leftovers of an earlier state: a goods value and a count that the rebuild must not keep.
  h.computedAmount = A("12.00");
  h.specSumCount = "007";
  Rebuild({}, {});
  // Pointers let one loop check all the amounts. With no lines they must read as a written zero,
  // not as blanks.
  for (const QString* field : {&h.deductionOwn, &h.deductionCurrency, &h.netCurrency, &h.netOwn, &h.sum5Own,
                               &h.taxCurrency, &h.taxOwn, &h.sum8, &h.sum9, &h.totalCurrency, &h.totalOwn})
    EXPECT_EQ(*field, A("0.00"));
  EXPECT_EQ(h.roundingCurrency, "  0.00");
  EXPECT_EQ(h.roundingOwn, "  0.00");
  // The counters differ from the amounts: without lines they are blank, not "000".
  EXPECT_EQ(h.specSumCount, "   ");
  EXPECT_EQ(h.articleLineCount, "   ");
  EXPECT_EQ(h.computedAmount, A("0.00"));  // above the goods total of zero

  // Clearing alone leaves the goods value.
  h.computedAmount = A("12.00");
  short status = 9;
  QEMSHTFT_ClearTotals(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(h.computedAmount, A("12.00"));
}

TEST_F(InvoiceTotalsTest, SumsOfSpecSumAndArticleLines) {
  InvoiceHeadRecord& h = QemFthd();
  // With "EU" against the own "SE", the currency and own columns carry different amounts, here by
  // a factor of 10, so a mix-up of the two columns would show.
  h.currencyCode = "EU";
  h.exchangeRate = "10.0000";
  const std::vector<SpecSum> sums = {
      {"30.00", "3.00", "110.00", "1100.00", "5.00", "27.50", "275.00"},
      {"", "", "50.00", "500.00", "-1.00", "12.50", "125.00"},
  };
  const std::vector<ArticleLine> lines = {
      {"20.00", "200.00", "", "5.00", "50.00", "2.00", "20.00"},
  };
  Rebuild(sums, lines);
  EXPECT_EQ(h.deductionOwn, A("30.00"));
  EXPECT_EQ(h.deductionCurrency, A("3.00"));
  EXPECT_EQ(h.netCurrency, A("177.00"));  // 110 - 3 + 50 + 20
  EXPECT_EQ(h.netOwn, A("1770.00"));      // 1100 - 30 + 500 + 200
  // 5.00 - 1.00; the article line leaves its rate difference blank.
  EXPECT_EQ(h.sum5Own, A("4.00"));
  // 27.50 + 12.50 from the spec-sum lines and 5.00 from the article line.
  EXPECT_EQ(h.taxCurrency, A("45.00"));
  EXPECT_EQ(h.taxOwn, A("450.00"));
  // Discounts come from the article line alone, as a spec-sum line has no such amounts here.
  EXPECT_EQ(h.sum8, A("2.00"));
  EXPECT_EQ(h.sum9, A("20.00"));
  EXPECT_EQ(h.specSumCount, "002");
  EXPECT_EQ(h.articleLineCount, "001");
  // 177.00 + 45.00 is already a whole 222.00, so nothing is rounded and both totals are plain
  // sums.
  EXPECT_EQ(h.roundingCurrency, "  0.00");
  EXPECT_EQ(h.totalCurrency, A("222.00"));
  EXPECT_EQ(h.totalOwn, A("2220.00"));
  // 110.00 - 3.00 + 50.00, without the article line's 20.00.
  EXPECT_EQ(h.computedAmount, A("157.00"));  // the goods alone, invoice currency

  // A second rebuild of the same invoice counts from blank again.
  Rebuild(sums, lines);
  EXPECT_EQ(h.specSumCount, "002");
  EXPECT_EQ(h.articleLineCount, "001");
  EXPECT_EQ(h.netCurrency, A("177.00"));
}

// Beyond 999 lines the counters show "***", without a message per line.
TEST_F(InvoiceTotalsTest, CountersBeyondTheirThreeDigits) {
  InvoiceHeadRecord& h = QemFthd();
  // Three additions take this counter 998, 999, "***" and then leave it there. The other starts at
  // its last number, turns to "***" at once and must stand two more additions on top of it.
  h.articleLineCount = "998";
  h.specSumCount = "999";
  short status = 9;
  for (int i = 0; i < 3; ++i) {
    QEMSHTFT_AddArticleLine(status);
    QEMSHTFT_AddSpecSum(status);
  }
  EXPECT_EQ(h.articleLineCount, "***");
  EXPECT_EQ(h.specSumCount, "***");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(InvoiceTotalsTest, RoundingToWholeUnits) {
  struct Case {
    const char* what;
    const char* currency;
    const char* rate;
    ArticleLine line;
    const char *roundingCurrency, *roundingOwn, *totalCurrency, *totalOwn;
  };
  // Net and tax are added first and the sum is rounded: 1000.00 + 250.30 = 1250.30 loses 0.30. A
  // half goes towards the larger number on either side of zero, so 99.50 becomes 100.00 but -99.50
  // becomes -99.00. In own currency the own total of 10.60 sets the rounding of 0.40, and the same
  // 0.40 is put on the currency total, giving 10.80. In the foreign case the own total is 1050.00
  // + 259.35 - 0.15 = 1309.20.
  const Case cases[] = {
      {"own currency", "SE", " 1.0000", {"1000.00", "1000.00", "", "250.30", "250.30"},
       "-0.30", "-0.30", "1250.00", "1250.00"},
      {"half up", "SE", " 1.0000", {"90.00", "90.00", "", "9.50", "9.50"}, "0.50", "0.50", "100.00", "100.00"},
      {"half of a credit up", "SE", " 1.0000", {"-90.00", "-90.00", "", "-9.50", "-9.50"},
       "0.50", "0.50", "-99.00", "-99.00"},
      {"own currency: the own total counts", "SE", " 1.0000", {"10.40", "10.60", "", "", ""},
       "0.40", "0.40", "10.80", "11.00"},
      // 124.70 rounds by 0.30; rate 10.5 x 0.30 = 3.15 rounds by -0.15.
      {"foreign currency", "EU", "10.5000", {"100.00", "1050.00", "", "24.70", "259.35"},
       "0.30", "-0.15", "125.00", "1309.20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QemFthd().currencyCode = c.currency;
    QemFthd().exchangeRate = c.rate;
    // One article line and no spec-sum lines. The head is reused from case to case, so the results
    // also depend on the clearing at the start of the rebuild.
    Rebuild({}, {c.line});
    EXPECT_EQ(QemFthd().roundingCurrency, R(c.roundingCurrency));
    EXPECT_EQ(QemFthd().roundingOwn, R(c.roundingOwn));
    EXPECT_EQ(QemFthd().totalCurrency, A(c.totalCurrency));
    EXPECT_EQ(QemFthd().totalOwn, A(c.totalOwn));
  }
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
