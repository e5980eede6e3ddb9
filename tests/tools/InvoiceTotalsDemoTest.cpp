// The demo workstation's invoices add up as an accountant checks them: each line that pays VAT
// carries its code and the invoice's rate and pays that rate of its net, each head's net and
// VAT are the sums of its lines (its VAT its rate of its net), and the amount to pay is net and
// VAT rounded to whole units. The specification lines still to invoice carry their VAT as the
// invoices take it over.
#include <QHash>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/records/RecordText.h"
#include "tests/support/Workstation.h"
#include "tests/tools/DemoFrameTest.h"

using namespace vek;

namespace {

class InvoiceTotalsDemoTest : public test::DemoFrameTest {};

double Cents(double value) { return std::round(value * 100) / 100; }

// The records of a file, each unpacked into its program record by unpack.
template <typename Record>
std::vector<Record> Stored(const char* file, void (*unpack)(), Record& (*record)()) {
  std::vector<Record> records;
  for (const QString& text : test::StoredRecords(test::Workstation::DataPath(file))) {
    RecordBuffer() = Fit(text, kRecordBufferSize);
    unpack();
    records.push_back(record());
  }
  return records;
}

bool PaysVat(const QString& code) { return !code.isEmpty() && code[0] > QChar('0'); }

// What the lines of one invoice add up to, in the own currency and the invoice's.
struct Sums {
  double netOwn = 0, netCurrency = 0, vatOwn = 0, vatCurrency = 0;
  int lines = 0;
};

TEST_F(InvoiceTotalsDemoTest, EachInvoicesTotalsAreThoseOfItsLines) {
  ASSERT_NO_FATAL_FAILURE(BuildDemoFor("VEK00604"));
  const auto heads = Stored("\\QEM\\QEM-FTHD.BTR", QEM_FTHD_Unpack, QemFthd);
  QHash<QString, InvoiceHeadRecord> byNumber;
  for (const InvoiceHeadRecord& h : heads) byNumber[h.invoiceNumber] = h;
  QHash<QString, Sums> sums;

  // A line's VAT: the invoice's rate of its net where the invoice pays VAT, else none.
  auto checkLine = [&](const QString& invoice, double netOwn, double netCurrency, double vatOwn, double vatCurrency) {
    ASSERT_TRUE(byNumber.contains(invoice));
    const InvoiceHeadRecord& h = byNumber[invoice];
    const double rate = PaysVat(h.taxCode) ? Val(h.taxRate) / 100 : 0;
    EXPECT_NEAR(vatOwn, Cents(rate * netOwn), 0.005);
    EXPECT_NEAR(vatCurrency, Cents(rate * netCurrency), 0.005);
    Sums& s = sums[invoice];
    s.netOwn += netOwn;
    s.netCurrency += netCurrency;
    s.vatOwn += vatOwn;
    s.vatCurrency += vatCurrency;
    ++s.lines;
  };
  for (const InvoiceSpecSumRecord& l : Stored("\\QEM\\QEM-FTSP.BTR", QEM_FTSP_Unpack, QemFtsp)) {
    SCOPED_TRACE(("sum of " + l.invoiceNumber).toStdString());
    checkLine(l.invoiceNumber, Val(l.ownNet) - Val(l.ownDeduction), Val(l.currencyNet) - Val(l.currencyDeduction),
              Val(l.ownVat), Val(l.currencyVat));
  }
  for (const InvoiceArticleLineRecord& l : Stored("\\QEM\\QEM-FTAP.BTR", QEM_FTAP_Unpack, QemFtap)) {
    SCOPED_TRACE(("line " + l.lineNumber + " of " + l.invoiceNumber + " " + l.articleCode.trimmed()).toStdString());
    checkLine(l.invoiceNumber, Val(l.netOwn), Val(l.netCurrency), Val(l.vatOwn), Val(l.vatCurrency));
    if (PaysVat(byNumber[l.invoiceNumber].taxCode)) {
      EXPECT_TRUE(PaysVat(l.vatCode)) << "VAT code [" << l.vatCode.toStdString() << "]";
      EXPECT_EQ(Val(l.vatPercent), Val(byNumber[l.invoiceNumber].taxRate));
    }
  }

  // The ready invoice, the two with fee, extra and freight lines (one in NOK) among them.
  for (const char* invoice : {"000601", "000631", "000632"}) EXPECT_TRUE(sums.contains(invoice)) << invoice;
  for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
    const InvoiceHeadRecord& h = byNumber[it.key()];
    const Sums& s = it.value();
    SCOPED_TRACE(("invoice " + it.key()).toStdString());
    EXPECT_NEAR(Val(h.netOwn), s.netOwn, 0.005);
    EXPECT_NEAR(Val(h.netCurrency), s.netCurrency, 0.005);
    EXPECT_NEAR(Val(h.taxOwn), s.vatOwn, 0.005);
    EXPECT_NEAR(Val(h.taxCurrency), s.vatCurrency, 0.005);
    // The rate of the whole net, give or take the öre each line rounds.
    const double rate = PaysVat(h.taxCode) ? Val(h.taxRate) / 100 : 0;
    EXPECT_NEAR(Val(h.taxOwn), rate * Val(h.netOwn), 0.005 * s.lines);
    EXPECT_NEAR(Val(h.taxCurrency), rate * Val(h.netCurrency), 0.005 * s.lines);
    // To pay: net and VAT to whole units of the invoice's currency.
    const double toPay = Val(h.netCurrency) + Val(h.taxCurrency);
    EXPECT_NEAR(Val(h.totalCurrency), std::round(toPay), 0.005);
    EXPECT_NEAR(Val(h.totalCurrency), toPay + Val(h.roundingCurrency), 0.005);
    EXPECT_NEAR(Val(h.totalOwn), Val(h.netOwn) + Val(h.taxOwn) + Val(h.roundingOwn), 0.005);
    if (Val(h.exchangeRate) == 1) {
      EXPECT_NEAR(Val(h.totalOwn), Val(h.totalCurrency), 0.005);
    }
  }
}

TEST_F(InvoiceTotalsDemoTest, SpecificationLinesToInvoiceCarryTheirVat) {
  ASSERT_NO_FATAL_FAILURE(BuildDemoFor("VEK00602"));
  QHash<QString, DeliverySpecHeadRecord> specs;
  for (const DeliverySpecHeadRecord& h : Stored("\\QEM\\QEM-LSHD.BTR", QEM_LSHD_Unpack, QemLshd))
    specs[h.specNumber] = h;
  QHash<QString, ArticleRecord> articles;
  for (const ArticleRecord& a : Stored("\\DUQ\\DUQ-ATKL.BTR", DUQ_ATKL_Unpack, DuqAtkl))
    articles[a.articleGroup + a.articleCode] = a;

  QSet<QString> checked;
  for (const DeliverySpecArticleRecord& l : Stored("\\QEM\\QEM-LSAP.BTR", QEM_LSAP_Unpack, QemLsap)) {
    ASSERT_TRUE(specs.contains(l.specNumber)) << l.specNumber.toStdString();
    const DeliverySpecHeadRecord& h = specs[l.specNumber];
    if (!PaysVat(h.taxCode) || Val(l.netAmountOwn) == 0) continue;
    SCOPED_TRACE(("line " + l.lineNumber1 + " of " + l.specNumber + " " + l.articleCode.trimmed()).toStdString());
    checked << l.specNumber;
    const double rate = Val(h.taxRate);
    EXPECT_TRUE(PaysVat(l.carried181)) << "VAT code [" << l.carried181.toStdString() << "]";
    EXPECT_EQ(Val(l.percentage), rate);
    EXPECT_NEAR(Val(l.amount306), Cents(rate / 100 * Val(l.netAmountOwn)), 0.005);
    EXPECT_NEAR(Val(l.amount292), Cents(rate / 100 * Val(l.netAmount)), 0.005);
    ASSERT_TRUE(articles.contains(l.articleGroup + l.articleCode));
    EXPECT_TRUE(PaysVat(articles[l.articleGroup + l.articleCode].vatCode));
  }
  // The battens of specification 000611, the README's invoice.
  EXPECT_TRUE(checked.contains("000611"));
}

}  // namespace
