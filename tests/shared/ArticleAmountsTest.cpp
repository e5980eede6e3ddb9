// The amounts of an invoice article line in both currencies: by the own or the invoice
// currency's price, without prices, VAT and discount; and a zero rate, which leaves the
// line as it came and tells the caller not to write it.
#include <gtest/gtest.h>

#include "frame/Dialogs.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "shared/QEMSPTKF.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;

// Right-aligned in the width, as the records hold numbers.
QString Right(const QString& number, int width) { return Fit(QString(), width - int(number.size())) + number; }
// 14 characters: 10 integer digits, 2 decimals, a place for a minus.
QString A(const char* number) { return Right(number, 14); }

// Runs the amount calculation on an article line and invoice head held in the shared records. Line
// fills both from a Given, right-aligned to the field widths, and the calculation then works on
// those records in place and reports through a status. The tests compare the resulting fields,
// either with worked amounts or, for a zero rate with something to convert, with a copy taken
// before the call.
class ArticleAmountsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    QEM_FTAP_Clear();
    QEM_FTHD_Clear();
  }

  // A member left out of a case becomes a blank field, apart from the rate of 10.00 and the tax
  // code 0.
  struct Given {
    const char* quantity = "";
    const char* perQuantity = "";
    const char* own = "";       // 231:14
    const char* currency = "";  // 205:14
    const char* discount = "";
    const char* source = "";
    const char* netOwn = "";  // 264:14
    const char* netCurrency = "";  // 250:14
    const char* vatPercent = "";
    const char* rate = " 10.00";
    const char* vatCode = "0";
  };

  static void Line(const Given& g) {
    // Amounts left by the previous case would otherwise be taken as given, because the calculation
    // also starts from nets already on the line.
    QEM_FTAP_Clear();
    InvoiceArticleLineRecord& l = QemFtap();
    l.quantity = Right(g.quantity, 9);
    l.perQuantity = Right(g.perQuantity, 6);
    l.ownPrice = Right(g.own, 14);
    l.currencyPrice = Right(g.currency, 14);
    l.discountPercent = Right(g.discount, 5);
    l.priceSource = Fit(g.source, 1);
    l.netOwn = Right(g.netOwn, 14);
    l.netCurrency = Right(g.netCurrency, 14);
    l.vatPercent = Right(g.vatPercent, 5);
    QemFthd().exchangeRate = Right(g.rate, 7);
    QemFthd().taxCode = Fit(g.vatCode, 1);
  }
};

// The rate is the own amount for one unit of the invoice currency, so 12.50 at rate 10 gives 1.25.
// Each net is rounded from its own unrounded product: 10 x 12.50 / 100 less 10 % is 1.125, giving
// 1.13, while the invoice currency's 0.1125 gives 0.11. The discount amounts leave out the per
// quantity: 10 x 12.50 x 10 % is 12.50. VAT is taken on the net, 25 % of 12.50 being 3.125, so
// 3.13, and a blank tax code gives none.
TEST_F(ArticleAmountsTest, AmountsInBothCurrencies) {
  struct Case {
    const char* what;
    Given given;
    // The source expected afterwards: E for the own price, U for the invoice currency's, N when
    // the line had no price and the amounts came from a net. An unknown source such as X is
    // rewritten to E.
    const char* source;
    const char *currencyPrice, *ownPrice, *netCurrency, *netOwn, *vatCurrency, *vatOwn, *discountCurrency,
        *discountOwn;
  };
  const Case cases[] = {
      {"own price", {.quantity = "10", .own = "12.50", .source = "E"},
       "E", "1.25", "12.50", "12.50", "125.00", "0.00", "0.00", "0.00", "0.00"},
      {"per 100", {.quantity = "10", .perQuantity = "100", .own = "12.50", .source = "E"},
       "E", "1.25", "12.50", "0.13", "1.25", "0.00", "0.00", "0.00", "0.00"},
      {"discount: nets per 100, discount amounts per unit",
       {.quantity = "10", .perQuantity = "100", .own = "12.50", .discount = "10", .source = "E"},
       "E", "1.25", "12.50", "0.11", "1.13", "0.00", "0.00", "1.25", "12.50"},
      {"another price source is own", {.quantity = "10", .own = "12.50", .source = "X"},
       "E", "1.25", "12.50", "12.50", "125.00", "0.00", "0.00", "0.00", "0.00"},
      {"invoice currency's price", {.quantity = "3", .currency = "2.00", .source = "U", .rate = "10.5"},
       "U", "2.00", "21.00", "6.00", "63.00", "0.00", "0.00", "0.00", "0.00"},
      {"no prices: from the own net", {.quantity = "1", .source = "U", .netOwn = "500.00", .vatPercent = "25",
                                       .vatCode = "1"},
       "N", "0.00", "0.00", "50.00", "500.00", "12.50", "125.00", "0.00", "0.00"},
      // An amount keyed on an invoice in another currency is that currency's.
      {"no prices: from the invoice currency's net",
       {.quantity = "1", .source = "U", .netCurrency = "50.00", .vatPercent = "25", .vatCode = "1"},
       "N", "0.00", "0.00", "50.00", "500.00", "12.50", "125.00", "0.00", "0.00"},
      {"VAT", {.quantity = "10", .own = "12.50", .source = "E", .vatPercent = "25.00", .vatCode = "2"},
       "E", "1.25", "12.50", "12.50", "125.00", "3.13", "31.25", "0.00", "0.00"},
      {"VAT code blank", {.quantity = "10", .own = "12.50", .source = "E", .vatPercent = "25", .vatCode = " "},
       "E", "1.25", "12.50", "12.50", "125.00", "0.00", "0.00", "0.00", "0.00"},
      {"credit line", {.quantity = "-2", .own = "50.00", .source = "E", .rate = " 1.0000"},
       "E", "50.00", "50.00", "-100.00", "-100.00", "0.00", "0.00", "0.00", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Line(c.given);
    short status = 9;
    QEMSPTKF_CalcArticleAmounts(status);
    EXPECT_EQ(status, 0);
    const InvoiceArticleLineRecord& l = QemFtap();
    EXPECT_EQ(l.priceSource, c.source);
    // For a line without prices the two price columns of the table are fillers and are not
    // compared.
    if (QString(c.source) != "N") {
      EXPECT_EQ(l.currencyPrice, A(c.currencyPrice));
      EXPECT_EQ(l.ownPrice, A(c.ownPrice));
    }
    EXPECT_EQ(l.netCurrency, A(c.netCurrency));
    EXPECT_EQ(l.netOwn, A(c.netOwn));
    EXPECT_EQ(l.vatCurrency, A(c.vatCurrency));
    EXPECT_EQ(l.vatOwn, A(c.vatOwn));
    EXPECT_EQ(l.discountCurrency, A(c.discountCurrency));
    EXPECT_EQ(l.discountOwn, A(c.discountOwn));
    // The rate difference is written as 0.00 in each case, not left blank.
    EXPECT_EQ(l.rateDifference, A("0.00"));
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// A zero or blank rate: no amount can be worked out. The line keeps every field, the price
// the user gave included, and the status tells the caller not to write it.
TEST_F(ArticleAmountsTest, ZeroRateLeavesTheLineAsItCame) {
  // The word is the price that could not be worked out: VALUTAPRIS when the own price or own net
  // was given, EGETPRIS when the invoice currency's price was. A blank or empty rate counts as
  // zero.
  const struct {
    Given given;
    const char* word;
  } cases[] = {
      {{.quantity = "10", .own = "12.50", .source = "E", .rate = " 0.0000"}, "VALUTAPRIS"},
      {{.quantity = "10", .own = "12.50", .source = "X", .rate = "       "}, "VALUTAPRIS"},
      {{.quantity = "10", .currency = "1.25", .source = "U", .rate = ""}, "EGETPRIS"},
      {{.quantity = "1", .source = "E", .netOwn = "500.00", .rate = "0"}, "VALUTAPRIS"},
  };
  for (const auto& c : cases) {
    dialogs::Clear();
    Line(c.given);
    QemFtap().netCurrency = QString(14, ' ');
    // A copy, not a reference, since the calculation changes the shared record in place.
    const InvoiceArticleLineRecord before = QemFtap();
    // Starts at 0, unlike the other tests, so that the expected 1 must come from the call.
    short status = 0;
    QEMSPTKF_CalcArticleAmounts(status);
    EXPECT_EQ(status, 1) << c.word;
    const InvoiceArticleLineRecord& l = QemFtap();
    EXPECT_EQ(l.ownPrice, before.ownPrice);
    EXPECT_EQ(l.currencyPrice, before.currencyPrice);
    // The source X of the second case must stay X here, although a successful calculation would
    // turn it into E.
    EXPECT_EQ(l.priceSource, before.priceSource);
    EXPECT_EQ(l.netOwn, before.netOwn);
    EXPECT_EQ(l.netCurrency, before.netCurrency);
    EXPECT_EQ(l.vatOwn, before.vatOwn);
    EXPECT_EQ(l.rateDifference, before.rateDifference);
    // One message per line, even though several amounts depend on the rate.
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Modulen SYSOREVP för ") + c.word))
        << Shown()[0].text.toStdString();
  }
}

// The rate matters only when there is a price or net to convert. With neither, the line counts as
// one without prices, gets source N and may be written.
TEST_F(ArticleAmountsTest, ZeroRateWithNothingToConvertIsNoRefusal) {
  Line({.quantity = "1", .rate = " 0.0000"});
  short status = 9;
  QEMSPTKF_CalcArticleAmounts(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(QemFtap().priceSource, "N");
  EXPECT_EQ(QemFtap().netOwn, Fit("", 14));  // no own net was given: nothing written there
  EXPECT_EQ(QemFtap().vatOwn, A("0.00"));
  EXPECT_TRUE(Shown().isEmpty());
}

}  // namespace
