// The article line amount worked out from the invoice article form's boxes: running metres,
// price-per quantity, discount, the currency's price box, and the refusals.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "frame/SYS_FRTG.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "shared/QEMAPBPB.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

// Holds just the boxes the calculation reads, under the names it looks them up by.
class ArticleLineForm : public TestForm {
 public:
  ArticleLineForm() {
    for (const char* name : {"TxtEhat", "TxtLfat", "TxtEgap", "TxtUlap", "TxtPpat", "TxtRbtt"}) {
      auto* box = new QLineEdit(this);
      box->setObjectName(name);
    }
  }
};

class LineAmountTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm(std::make_unique<ArticleLineForm>());
    // Decides which price box counts: an invoice in "SE" takes TxtEgap, one in another currency
    // takes TxtUlap.
    SysFrtg().currencyCountry = "SE";
    // The article record is shared, so it is emptied before each test.
    DUQ_ATKL_Clear();
  }
  // The box is used without a check, so the name must be one the form creates.
  void Type(const char* name, const QString& text) { form->findChild<QLineEdit*>(name)->setText(text); }
  // Fills every box, also with empty texts, so nothing remains from the case before.
  void Form(const QString& quantity, const QString& length, const QString& own, const QString& currency,
            const QString& perQuantity, const QString& discount) {
    Type("TxtEhat", quantity);
    Type("TxtLfat", length);
    Type("TxtEgap", own);
    Type("TxtUlap", currency);
    Type("TxtPpat", perQuantity);
    Type("TxtRbtt", discount);
  }
};

TEST_F(LineAmountTest, AmountFromTheForm) {
  // Running metres need unit "ST", flag "J" and a length above zero: 12 x 4500 mm = 54 m, at 10.00
  // gives 540. If one of them is lacking, the 12 pieces count: 120. With a price per 100, 250 x
  // 80.00 / 100 = 200, and 10 percent discount leaves 180. The foreign case takes the price 8.00
  // instead of 80.00: 250 x 8.00 = 2000.
  const struct {
    const char* what;
    const char* unit;
    const char* metreFlag;  // article 472:1
    const char* quantity, *length, *own, *currency, *perQuantity, *discount;
    const char* invoiceCurrency;
    // Compared as text: the amount has no padding or trailing zeros and is not cut to two
    // decimals, as 2.5 x 0.99 = 2.475 shows. Empty boxes give "0", not an empty text.
    const char* amount;
  } cases[] = {
      {"pieces by running metre: 54 m", "ST", "J", "12", "4500", "10.00", "", "", "", "SE", "540"},
      {"no length: pieces", "ST", "J", "12", "0", "10.00", "", "", "", "SE", "120"},
      {"not by running metre", "ST", "N", "12", "4500", "10.00", "", "", "", "SE", "120"},
      {"not pieces", "M3", "J", "12", "4500", "10.00", "", "", "", "SE", "120"},
      {"per 100", "M3", "N", "250", "", "80.00", "", "100", "", "SE", "200"},
      {"per 1 is per unit", "M3", "N", "250", "", "80.00", "", "1", "", "SE", "20000"},
      {"discount", "M3", "N", "250", "", "80.00", "", "100", "10", "SE", "180"},
      {"foreign currency", "M3", "N", "250", "", "80.00", "8.00", "", "", "EU", "2000"},
      {"decimals", "M3", "N", "2.5", "", "0.99", "", "", "", "SE", "2.475"},
      {"nothing typed", "ST", "N", "", "", "", "", "", "", "SE", "0"},
  };
  for (const auto& c : cases) {
    // Unit and flag come from the shared article record, not from the form, so they are set before
    // the call.
    DuqAtkl().unitCode = c.unit;
    DuqAtkl().runningMetreFlag = c.metreFlag;
    Form(c.quantity, c.length, c.own, c.currency, c.perQuantity, c.discount);
    QString amount = "?";
    short status = 9;
    QEMAPBPB_CalcLineAmount(amount, c.invoiceCurrency, "J", status);
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_EQ(amount, c.amount) << c.what;
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(LineAmountTest, FlagOtherThanJGivesNoAmount) {
  // The same figures are refused as too large in the next test. Here they pass because nothing is
  // multiplied.
  Form("100000", "", "100000.00", "", "", "");
  QString amount = "?";
  short status = 9;
  QEMAPBPB_CalcLineAmount(amount, "SE", "N", status);
  EXPECT_EQ(status, 0);
  // The amount is emptied, not left at "?", and the status is still 0.
  EXPECT_EQ(amount, "");
  EXPECT_TRUE(Shown().isEmpty());  // no size check
}

TEST_F(LineAmountTest, ProductBeyondTenDigitsIsRefused) {
  // 100000 x 100000.00 is 10000000000, eleven digits.
  Form("100000", "", "100000.00", "", "", "");
  QString amount = "?";
  short status = 9;
  QEMAPBPB_CalcLineAmount(amount, "SE", "J", status);
  EXPECT_EQ(status, 1);
  // A refusal leaves the caller's amount untouched, so the status must be looked at before the
  // amount is used.
  EXPECT_EQ(amount, "?");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Talet 100000.00 gånger 100000 är STÖRRE än MAX")))
      << Shown()[0].text.toStdString();
}

TEST_F(LineAmountTest, WrongParameterLengthsAreRefused) {
  Form("1", "", "1.00", "", "", "");
  const struct {
    const char* code, *flag;
  } cases[] = {{"S", "J"}, {"SEK", "J"}, {"SE", ""}, {"SE", "JJ"}};
  for (const auto& c : cases) {
    dialogs::Clear();
    QString amount = "?";
    short status = 9;
    QEMAPBPB_CalcLineAmount(amount, c.code, c.flag, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(amount, "?");
    ASSERT_EQ(Shown().size(), 1);
    // Level 3 for a wrong call, against level 2 for figures the user typed.
    EXPECT_EQ(Shown()[0].level, 3);
    // The message repeats both values as they were passed, also when one of them is empty.
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Modulen QEMAPBPB för BERÄKNING får FELAKTIG parameter!\r\n\r\n"
                                                 "VlKoden: ") +
                                   c.code + "\r\n\r\nFpKoden: " + c.flag);
  }
}

}  // namespace
