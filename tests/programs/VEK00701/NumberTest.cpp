// Taking an invoice number in the contract invoice registration: a new one from the company's
// counter, an existing invoice reopened with its currency and FAS, or refused, and the
// invoice head filled from the contract and the specification.
#include "tests/programs/VEK00701/ContractFixture.h"

#include "frame/Colors.h"
#include "shared/NumberEntry.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00701::MASTER;

namespace {

class ContractNumberTest : public ContractFixture {
 protected:
  void SetUp() override {
    ContractFixture::SetUp();
    // Questions are answered with Yes and other dialogs get -1. The handler is set after the base
    // SetUp so that it is in place before a test starts the program.
    dialogs::SetHandler([](const ShownDialog& d) { return d.kind == DialogKind::Question ? dialogs::kYes : -1; });
  }
  static QString Counter() { return Cut(StoredRecords(Path("\\SYS\\SYS-FRTG.BTR")).value(0), 253, 6); }
};

TEST_F(ContractNumberTest, ANewInvoiceTakesTheCompanysNextNumber) {
  // Return in the empty number box takes 000123 + 1. The company record already holds 000124 at
  // this point, before the invoice itself is saved, so the counter moves when a number is taken
  // and not when it is used.
  MASTER& m = Start();
  QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  EXPECT_EQ(m.TxtNmmr->text(), "000124");
  EXPECT_EQ(Counter(), "000124");
  // The state is 0 without an invoice, 1 for a new one and 2 for one that was reopened. The box is
  // light red for 1 and light green for 2, and only a reopened invoice can be deleted.
  EXPECT_EQ(m.InvoiceState(), 1);
  EXPECT_EQ(BackColor(m.TxtNmmr), entrycolor::kLightRed);
  // The invoice's currency is the specification's.
  EXPECT_EQ(QemFthd().currencyCode, "SE");
  EXPECT_EQ(m.LblKurs->text(), " 1.0000");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_FALSE(m.CmdBort->isEnabled());

  // The due date is handed in; the rest comes from records already read. Name, seller, tax and DE
  // come from the contract, the 45 days and their text from the call-off, the code 10 from the
  // customer and the delivery name from the specification. The result lands in the shared record
  // behind QemFthd(), which h refers to.
  m.VEK00701_FillInvoiceHead("20221118");
  const InvoiceHeadRecord& h = QemFthd();
  const std::pair<QString, QString> fields[] = {
      {h.invoiceNumber, "000124"},  {h.specNumber, "000200"},     {h.orderNumber, "000300"},
      {h.callOffNumber, "001"},     {h.customerName.trimmed(), U("Trä AB kontrakt")},
      {h.customerCode, "DE"},       {h.sellerContactCode, "S001"}, {h.taxCode, "1"},
      {h.taxRate, "25.00"},         {h.contract873, "L"},          {h.flag882, "J"},
      {h.contractFlag, "J"},        {h.orderFlag, "N"},            {h.specFlag, "N"},
      {h.certificationCode, "F"},   {h.certificationClaim, "J"},   {h.exchangeRate, " 1.0000"},
      {h.printedFlag, "N"},         {h.postedFlag, "N"},           {h.bookedFlag, "N"},
      {h.sentFlag, "N"},            {h.paymentTermsDays, "045"},   {h.paymentTermsText.trimmed(), "45 dagar avrop"},
      {h.paymentTermsCode, "10"},   {h.languageCode, "0"},         {h.currencyFlag, "S"},
      {h.dueDate, "20221118"},      {h.userSignature, "AB  "},     {h.digit872, "0"},
      {h.deliveryName.trimmed(), "Lagret Norr"},
  };
  for (const auto& [got, want] : fields) EXPECT_EQ(got, want);
  EXPECT_EQ(h.invoiceDate.size(), 8);
  EXPECT_EQ(h.lastChangeDate, h.invoiceDate);
}

TEST_F(ContractNumberTest, AReopenedInvoiceShowsItsCurrencyAndFasAndKeepsItsDatesAndFlags) {
  // The stored currency, rate and dates differ from what a new invoice would get, so each check
  // below shows that the stored value was kept.
  records["\\QEM\\QEM-FTHD.BTR"] << ContractInvoiceHead("000050", {{46, "20221001"},
                                                                   {619, "DE"},
                                                                   {621, "10.5000"},
                                                                   {903, "        100.00"},
                                                                   {956, "N"},
                                                                   {992, "20221002"}});
  MASTER& m = Start();
  // The entry 50 is filled up to 000050 before the search.
  Enter(m, "50");
  ASSERT_EQ(m.InvoiceState(), 2) << Texts().join("|").toStdString();
  EXPECT_EQ(Counter(), "000123");
  // The stored 100.00 is in the invoice's currency and stays so in the label; the entry box shows
  // it in the company's: 100.00 x 10.5000 = 1050.00.
  EXPECT_EQ(m.TxtFblpp->text(), "       1050.00");
  EXPECT_EQ(m.LblKblp[3]->text().trimmed(), "100.00");
  EXPECT_EQ(m.LblVkod->text(), "EUR");
  EXPECT_EQ(m.LblKurs->text(), "10.5000");
  EXPECT_EQ(m.LblBvkod->text(), "10");
  EXPECT_EQ(BackColor(m.TxtNmmr), entrycolor::kLightGreen);
  EXPECT_TRUE(m.CmdBort->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);

  m.VEK00701_FillInvoiceHead("20221118");
  const InvoiceHeadRecord& h = QemFthd();
  EXPECT_EQ(h.exchangeRate, "10.5000");
  EXPECT_EQ(h.invoiceDate, "20221001");
  EXPECT_EQ(h.lastChangeDate, "20221002");
  EXPECT_EQ(h.dueDate, "20221118");
}

TEST_F(ContractNumberTest, APrintedInvoiceIsOnlyWarnedAbout) {
  records["\\QEM\\QEM-FTHD.BTR"] << ContractInvoiceHead("000050", {{881, "J"}});
  MASTER& m = Start();
  Enter(m, "50");
  EXPECT_EQ(m.InvoiceState(), 2);
  EXPECT_EQ(Texts(), QStringList{U("Angivet FAKTURA-nummer '000050' är UTSKRIVET redan!")});
}

// Refusals in their order: each case also carries the marks of the later ones.
TEST_F(ContractNumberTest, InvoicesOfAnotherKindContractOrSpecificationAreRefused) {
  // The checks run in the order 984, 985, contract at 17, specification at 11, 956, 965. The first
  // case has J at 984, 985 and 956 and must still give the text for 984 alone.
  const struct {
    std::vector<std::pair<int, QString>> changes;
    QString text;
  } cases[] = {
      {{{984, "J"}, {985, "J"}, {956, "J"}},
       U("Angivet FAKTURA-nummer '000050' tillhör PRODUKTIONS-order!\r\n\r\nREGISTRERINGS-datum: 20221001")},
      {{{985, "J"}, {17, "000399"}},
       U("Angivet FAKTURA-nummer '000050' tillhör KUND-försäljning!\r\n\r\nKUND-identitet: 001000101")},
      {{{17, "000399"}, {11, "000299"}},
       U("Angivet FAKTURA-nummer '000050' tillhör EJ detta KONTRAKTS-nummer!\r\n\r\nKONTRAKTS-nummer: 000399")},
      {{{11, "000299"}, {956, "J"}},
       U("Angivet FAKTURA-nummer '000050' tillhör EJ detta SPECIFIKATIONS-nummer!\r\n\r\n"
         "SPECIFIKATONS-nummer: 000299")},
      {{{956, "J"}, {957, "20221101"}, {965, "J"}},
       U("Angivet FAKTURA-nummer '000050' är AJOURFÖRD redan!\r\n\r\nAJOURFÖRINGS-datum: 20221101")},
      {{{965, "J"}, {966, "20221102"}},
       U("Angivet FAKTURA-nummer '000050' är BOKFÖRD redan!\r\n\r\nBOKFÖRINGS-datum: 20221102")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // The first pass takes down the set-up made by the test framework, and the framework's own
    // TearDown at the end closes the last one, so the calls stay in pairs.
    TearDown();
    records.clear();
    SetUp();
    records["\\QEM\\QEM-FTHD.BTR"] << ContractInvoiceHead("000050", c.changes);
    MASTER& m = Start();
    Enter(m, "50");
    EXPECT_EQ(m.InvoiceState(), 0);
    EXPECT_EQ(LastText(), c.text);
    EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
    EXPECT_FALSE(m.CmdKlar->isEnabled());
  }
}

}  // namespace
