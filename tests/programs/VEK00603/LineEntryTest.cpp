// Keying, saving and deleting an article line on a started invoice article program: a new
// line from its type button, the four entry fields with the pad and the freight prices, an
// existing line from the list, [OK] with its stock, goods value and index, [TaBort], and the
// locks another program sees.
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "programs/VEK00603/MASTER.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/DUQ/DUQ_GRPP.h"
#include "records/DUQ/DUQ_KNPP.h"
#include "records/DUQ/DUQ_PRIS.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::VEK00603::MASTER;
using vek::VEK00603::NamesOf;
using vek::test::FaultyEngine;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::Workstation;

QString U(const char* text) { return QString::fromUtf8(text); }
QString D(const char* tail) { return Workstation::DataPath(tail); }

const QString kLines = D("\\QEM\\QEM-FTAP.BTR");
const QString kHead = D("\\QEM\\QEM-FTHD.BTR");
const QString kArticles = D("\\DUQ\\DUQ-ATKL.BTR");
const QString kIndex = D("\\QEM\\QEM-FTAI.BTR");
const QString kFreight = "001" + Fit("FRK", 5) + Fit("BIL", 20);
const QString kFee = "001" + Fit("AVG", 5) + Fit("EXP", 20);

struct Invoice {
  QString rate = " 1.0000";
  QString currency = "SE";
  QString vatCode = "1";        // of the freight article
  QString amountFlag = "J";     // of the freight article's price
  QString perQuantity = "     ";  // of the freight article's price, "F"
  QString quantityFlag = "J";
  QString discount = " 0.00";   // the customer's
  QString sign = " ";           // of button 3
  QList<QString> lines;         // article lines on file
  QString identityLength = "0";  // of the freight article
  QStringList identities;       // its identity records
  QString goodsValue = "        100.00";  // below the timber's net, so the recalculation keeps it
};

// An article line of the invoice as the program writes it.
QString LineText(const QString& position, const QString& quantity, const QString& net, const QString& goodsFlag,
                 const QString& identity = "     ") {
  return RecordText(kInvoiceArticleLineLength, {{1, "001F000456  " + position + "000"},
                                                {19, Fit("FRK", 5)},
                                                {24, Fit("BIL", 20)},
                                                {44, identity},
                                                {49, Fit("Lastbil", 30)},
                                                {179, "F"},
                                                {187, "1"},
                                                {188, quantity},
                                                {197, "M3"},
                                                {231, Fit("     " + QString("    45.00"), 14)},
                                                {245, " 0.00"},
                                                {250, net},
                                                {264, net},
                                                {349, "J"},
                                                {478, "E"},
                                                {492, goodsFlag},
                                                {493, "F"}});
}

class LineEntryTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  void Files(const Invoice& s) {
    ws->CreateDataFile(D("\\SYS\\SYS-FRTG.BTR"), kCompanyRecordLength, 3,
                       {RecordText(kCompanyRecordLength, {{1, "001"}, {4, U("Norrsågen AB")}, {217, "J"},
                                                          {247, "0"}, {248, "06"}, {303, "5"}, {304, "20"},
                                                          {372, "SE"}, {416, "N"}, {472, "J"}})});
    ws->CreateDataFile(D("\\MOF\\MOF-DATA.BTR"), kShippingCodeRecordLength, kShippingCodeKeyLength,
                       {RecordText(kShippingCodeRecordLength, {{1, "MVS1"}, {5, "  25.00"}}),
                        RecordText(kShippingCodeRecordLength, {{1, "VKNO"}, {12, "NOK"}, {37, "N"}}),
                        RecordText(kShippingCodeRecordLength, {{1, "VKSE"}, {12, "SEK"}, {37, "S"}})});
    ws->CreateDataFile(kHead, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength,
                       {RecordText(kInvoiceHeadRecordLength,
                                   {{1, "001F000456"}, {11, "000777"}, {26, "  "}, {31, Fit("000101", 15)},
                                    {46, "20221019"}, {613, "1"}, {614, "25.00"}, {619, s.currency}, {621, s.rate},
                                    {659, "      10000.00"}, {673, "      10000.00"}, {889, s.goodsValue}})});
    ws->CreateDataFile(D("\\QEM\\QEM-LSHD.BTR"), kDeliverySpecHeadLength, kDeliverySpecHeadKeyLength,
                       {RecordText(kDeliverySpecHeadLength, {{1, "001S000777"}})});
    ws->CreateDataFile(D("\\YAF\\YAF-KUND.BTR"), kCustomerRecordLength, kCustomerRecordKeyLength,
                       {RecordText(kCustomerRecordLength,
                                   {{1, "001"}, {9, Fit("000101", 15)}, {24, U("Trä AB")}, {325, s.discount}})});
    ws->CreateDataFile(D("\\YAF\\YAF-XTRA.BTR"), kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength,
                       {RecordText(kCustomerExtraRecordLength,
                                   {{1, "001"}, {9, Fit("000101", 15)}, {254, "0000"}, {258, "0120"}, {262, "    "}})});
    // The timber invoiced: 10,000.00 net.
    ws->CreateDataFile(D("\\QEM\\QEM-FTSP.BTR"), kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength,
                       {RecordText(kInvoiceSpecSumRecordLength, {{1, "001F0004561F"}, {113, "      10000.00"},
                                                                 {127, "      10000.00"}})});
    ws->CreateDataFile(D("\\QEM\\QEM-FTPD.BTR"), kInvoicePositionRecordLength, kInvoicePositionKeyLength,
                       {RecordText(kInvoicePositionRecordLength,
                                   {{1, "001F000456000777" "0101" "F100001    "}, {49, "F"}, {62, "HYV  "}, {150, "001"}})});
    ws->CreateDataFile(kLines, kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength, s.lines);
    ws->CreateDataFile(D("\\WUT\\WUT-LFID.BTR"), kLengthTableRecordLength, kLengthTableKeyLength,
                       {RecordText(kLengthTableRecordLength, {{1, "0010"}})});
    ws->CreateDataFile(D("\\WUT\\WUT-UFKD.BTR"), kExecutionCodeRecordLength, kExecutionCodeKeyLength,
                       {RecordText(kExecutionCodeRecordLength, {{1, "001FHYV  "}})});
    ws->CreateDataFile(D("\\DUQ\\DUQ-KNPP.BTR"), kArticleButtonRecordLength, kArticleButtonKeyLength,
                       {RecordText(kArticleButtonRecordLength,
                                   {{1, "001"}, {4, "AVG  "}, {9, Fit("EXP", 20)}, {29, "-"}, {56, "FRK  "},
                                    {61, Fit("BIL", 20)}, {81, s.sign}, {92, "20221019"}})});
    ws->CreateDataFile(D("\\DUQ\\DUQ-GRPP.BTR"), kArticleGroupRecordLength, kArticleGroupKeyLength,
                       {RecordText(kArticleGroupRecordLength, {{1, "001AVG  "}, {9, "Avgifter"}}),
                        RecordText(kArticleGroupRecordLength, {{1, "001FRK  "}, {9, "Frakter"}})});
    ws->CreateDataFile(kArticles, kArticleRecordLength, kArticleRecordKeyLength,
                       {RecordText(kArticleRecordLength, {{1, kFee}, {29, "Expedition"}, {59, "0"}, {92, "N"},
                                                          {177, "A"}, {181, "ST"}, {183, "30100"}, {202, "0"},
                                                          {221, "1"}, {317, "         0"}, {438, "N"}}),
                        RecordText(kArticleRecordLength, {{1, kFreight}, {29, "Lastbil"}, {59, s.identityLength}, {92, "J"},
                                                          {177, "F"}, {181, "M3"}, {183, "30500"}, {188, "K1   "},
                                                          {193, "P1 "}, {202, "1"}, {221, s.vatCode},
                                                          {317, "       100"}, {438, s.quantityFlag}})});
    ws->CreateDataFile(D("\\DUQ\\DUQ-PRIS.BTR"), kArticlePriceRecordLength, kArticlePriceKeyLength,
                       {RecordText(kArticlePriceRecordLength, {{1, kFreight}, {328, s.perQuantity}, {477, s.amountFlag}})});
    ws->CreateDataFile(D("\\DUQ\\DUQ-AVID.BTR"), kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength,
                       s.identities);
    ws->CreateDataFile(kIndex, kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength);
    ws->CreateDataFile(D("\\WUT\\WUT-PSML.BTR"), kPackageRecordLength, kPackageKeyLength);
    ws->CreateDataFile(D("\\WUT\\WUT-PSFL.BTR"), kPackageRecordLength, kPackageKeyLength,
                       {RecordText(kPackageRecordLength, {{1, "001100001    "}, {38, " 50.0"}, {43, "100.0"},
                                                          {369, "    40"}, {375, "  180.00"}, {421, "4500"}})});
    ws->CreateDataFile(D("\\WUT\\WUT-PSHL.BTR"), kPackageRecordLength, kPackageKeyLength);
  }

  MASTER& Start(const Invoice& s = {}) {
    Files(s);
    AUTOLOAD_SetProgramName(program_);
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = NamesOf(program_).backProgram;
    r.programToStart = program_;
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    r.parameter = Fit("000456", 60);
    r.returnToProgram = "VEK00600";
    short status = 0;
    LINKAREA_Write(status);
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<MASTER>(NamesOf(program_));
    Frame().master = form_.get();
    form_->Form_Load();
    EXPECT_TRUE(Shown().isEmpty()) << Shown().value(0).text.toStdString();
    return *form_;
  }

  // Digits and points keyed on the pad, then [Klart] unless the field filled up.
  void Key(const QString& keys, bool klart = true) {
    MASTER& f = *form_;
    for (QChar c : keys) QTest::mouseClick(c == '.' ? f.CmdDot : f.CmdNmr[c.digitValue()], Qt::LeftButton);
    if (klart && f.CmdSpara->isEnabled()) QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
  }

  InvoiceArticleLineRecord StoredLine(int index = 0) {
    RecordBuffer() = StoredRecords(kLines).value(index);
    QEM_FTAP_Unpack();
    return QemFtap();
  }
  QString Stock() { return StoredRecords(kArticles).value(1).mid(316, 10); }
  QString GoodsValue() { return StoredRecords(kHead).value(0).mid(888, 14); }

  std::unique_ptr<MASTER> form_;
  QString program_ = "VEK00603";  // or the contract side's build, VEK00703
};

// A new freight line from [Frakt] to [OK]: the customer's price, a quantity, the computed
// amount, then the record, stock, index, totals and list.
TEST_F(LineEntryTest, NewFreightLineSaved) {
  MASTER& f = Start();
  EXPECT_EQ(StatusText(), U("Tryck AVGIFT eller EXTRA eller FRAKT-knappen!"));
  EXPECT_FALSE(f.TxtNmmr->isEnabled());
  QTest::mouseClick(f.CmdFval, Qt::LeftButton);
  EXPECT_EQ(f.TxtNmmr->text(), "001");
  EXPECT_EQ(BackColor(f.TxtNmmr), 0xC0C0FFu);
  EXPECT_EQ(f.LblGnamn->text(), Fit("Frakter", 10));
  EXPECT_EQ(f.focusWidget(), f.TxtEgap);
  EXPECT_FALSE(f.CmdExit->isEnabled() || f.CmdBryt->isEnabled() || f.CmdProg->isEnabled());
  // Only the customer's second freight price is above zero.
  EXPECT_FALSE(f.Cmd1pris->isEnabled());
  ASSERT_TRUE(f.Cmd2pris->isEnabled());
  EXPECT_EQ(f.Cmd2pris->text(), "0120");
  QTest::mouseClick(f.Cmd2pris, Qt::LeftButton);
  EXPECT_EQ(f.TxtEgap->text(), "   120.00");
  EXPECT_EQ(f.TxtUlap->text(), "   120.00");
  EXPECT_EQ(f.focusWidget(), f.TxtEhat);
  EXPECT_TRUE(f.CmdDot->isEnabled());  // the article's quantity has one decimal
  Key("12.5");
  EXPECT_EQ(f.TxtEhat->text(), "     12.5");
  EXPECT_EQ(f.focusWidget(), f.TxtRbtt);
  Key("");  // the customer's discount, zero
  EXPECT_EQ(f.TxtBlpp->text(), "       1500.00");
  EXPECT_EQ(f.focusWidget(), f.CmdKlar);
  EXPECT_EQ(StatusText(), U("Tryck [OK] för SPARA angiven FAKTURA-position!"));

  QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
  ASSERT_EQ(StoredRecords(kLines).size(), 1);
  const InvoiceArticleLineRecord l = StoredLine();
  EXPECT_TRUE(l.image.startsWith("001F000456  001000"));
  EXPECT_EQ(l.articleGroup + l.articleCode, kFreight.mid(3));
  EXPECT_EQ(l.articleIdentity, "     ");
  EXPECT_EQ(l.lineKind, "F");
  EXPECT_EQ(l.ownPrice, "        120.00");
  EXPECT_EQ(l.quantity, "     12.5");
  EXPECT_EQ(l.netOwn, "       1500.00");
  EXPECT_EQ(l.vatPercent, "25.00");
  EXPECT_EQ(l.vatOwn, "        375.00");
  EXPECT_EQ(l.priceSource, "E");
  EXPECT_EQ(l.calculatedAmount, "J");
  EXPECT_EQ(l.goodsFlag, "J");
  EXPECT_EQ(l.flag349 + l.flag350 + l.flag351 + l.flag364 + l.flag387 + l.flag388 + l.flag389 + l.flag424 +
                l.fromSpecification + l.flag469 + l.flag470,
            QString(11, 'N'));
  EXPECT_EQ(l.kindMark, "N");
  EXPECT_EQ(l.booking1 + l.booking2 + l.booking3, "30500K1   P1 ");
  EXPECT_EQ(l.currencyCode + l.exchangeRate + l.currencyName, "SE 1.0000SEK");
  EXPECT_EQ(l.userSignature, "AB  ");
  EXPECT_EQ(Stock(), "     112.5");
  EXPECT_EQ(StoredRecords(kIndex).size(), 1);
  EXPECT_EQ(GoodsValue(), "       1600.00");
  EXPECT_EQ(StoredRecords(kHead).value(0).mid(672, 14), "      11500.00");  // net in own currency
  EXPECT_EQ(f.CboNmmr->count(), 1);
  EXPECT_EQ(f.PositionNumber, "002");
  EXPECT_EQ(f.focusWidget(), f.TxtNmmr->isEnabled() ? f.TxtNmmr : f.focusWidget());
  EXPECT_TRUE(f.CmdProg->isEnabled() && f.CmdExit->isEnabled() && f.CmdFval->isEnabled());
}

// The entry fields one by one: what the pad, the formats and the skips give.
TEST_F(LineEntryTest, EntryOfTheFields) {
  struct Case {
    const char* what;
    Invoice setup;
    QString price, quantity, discount;
    QString priceField, quantityField, discountField, amountField;
    bool amountKeyed;
  };
  Invoice minus;
  minus.sign = "-";
  Invoice perHundred;
  perHundred.perQuantity = "   100";
  Invoice foreign;
  foreign.currency = "NO";
  foreign.rate = " 2.0000";
  Invoice customerDiscount;
  customerDiscount.discount = " 5.00";
  Invoice noQuantity;
  noQuantity.quantityFlag = "N";
  const QList<Case> cases = {
      {"12.35 kept with its blanks", {}, "12.35", "2", "", "    12.35", "      2.0", " 0.00", "         24.70", false},
      {"a minus button's sign", minus, "5", "2", "", "    -5.00", "      2.0", " 0.00", "        -10.00", false},
      {"discount 10", {}, "10", "3", "10", "    10.00", "      3.0", "10.00", "         27.00", false},
      {"per 100", perHundred, "200", "50", "", "   200.00", "     50.0", " 0.00", "        100.00", false},
      {"foreign: the currency price", foreign, "10", "3", "", "    10.00", "      3.0", " 0.00", "         15.00", false},
      {"the customer's discount proposed", customerDiscount, "10", "2", "", "    10.00", "      2.0", " 5.00",
       "         19.00", false},
      {"price 0 skips quantity and discount", {}, "0", "", "", "     0.00", "", "", "", true},
      {"an article without quantity goes on with none", noQuantity, "10", "", "", "    10.00", "", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MASTER& f = Start(c.setup);
    QTest::mouseClick(f.CmdFval, Qt::LeftButton);
    Key(c.price);
    EXPECT_EQ(f.TxtEgap->text(), c.priceField);
    if (!c.quantity.isEmpty()) Key(c.quantity);
    EXPECT_EQ(f.TxtEhat->text(), c.quantityField);
    if (!c.quantityField.isEmpty()) Key(c.discount);
    EXPECT_EQ(f.TxtRbtt->text(), c.discountField);
    if (c.amountKeyed) {
      EXPECT_EQ(f.focusWidget(), f.TxtBlpp);
      EXPECT_EQ(StatusText(), U("Ange BELOPPET som 'SEK' gällande VALUTA-kurs!"));
      Key("75");
      EXPECT_EQ(f.TxtBlpp->text(), "         75.00");
    } else {
      EXPECT_EQ(f.TxtBlpp->text(), c.amountField);
    }
    EXPECT_EQ(f.focusWidget(), f.CmdKlar);
    // Saved, the stock grows by the quantity; a line without one moves nothing.
    const double stock = Stock().trimmed().toDouble();
    QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
    EXPECT_EQ(StoredRecords(kLines).size(), 1);
    EXPECT_DOUBLE_EQ(Stock().trimmed().toDouble(), stock + c.quantityField.trimmed().toDouble());
    TearDown();
    SetUp();
  }
}

// Mended: an amount keyed on a line without a unit price is in the currency the form asks
// for, the invoice's; the own net is worked out from it at the head's rate (0.9850 NOK: 1000
// NOK are 985.00 own), as for a priced line, and the head's nets take both. An invoice in the
// own currency is unchanged. Both builds of the program.
TEST_F(LineEntryTest, AKeyedAmountIsInTheInvoicesCurrency) {
  struct Case {
    const char* program;
    const char* currency;
    const char* rate;
    const char* asked;
    const char* keyed;
    const char* currencyNet;
    const char* ownNet;
    const char* headCurrencyNet;
    const char* headOwnNet;
  };
  const Case cases[] = {
      {"VEK00603", "NO", " 0.9850", "NOK", "1000", "       1000.00", "        985.00", "      11000.00",
       "      10985.00"},
      {"VEK00703", "NO", " 0.9850", "NOK", "1000", "       1000.00", "        985.00", "      11000.00",
       "      10985.00"},
      {"VEK00603", "NO", " 2.0000", "NOK", "75", "         75.00", "        150.00", "      10075.00",
       "      10150.00"},
      {"VEK00603", "SE", " 1.0000", "SEK", "75", "         75.00", "         75.00", "      10075.00",
       "      10075.00"},
      {"VEK00703", "SE", " 1.0000", "SEK", "1000", "       1000.00", "       1000.00", "      11000.00",
       "      11000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.currency + c.rate);
    program_ = c.program;
    Invoice invoice;
    invoice.currency = c.currency;
    invoice.rate = c.rate;
    MASTER& f = Start(invoice);
    QTest::mouseClick(f.CmdFval, Qt::LeftButton);
    Key("0");  // no unit price: the amount is keyed
    ASSERT_EQ(f.focusWidget(), f.TxtBlpp);
    EXPECT_EQ(StatusText(), U("Ange BELOPPET som '") + c.asked + U("' gällande VALUTA-kurs!"));
    Key(c.keyed);
    QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
    ASSERT_EQ(StoredRecords(kLines).size(), 1) << Shown().value(0).text.toStdString();
    const InvoiceArticleLineRecord l = StoredLine();
    EXPECT_EQ(l.priceSource, "N");
    EXPECT_EQ(l.netCurrency, c.currencyNet);
    EXPECT_EQ(l.netOwn, c.ownNet);
    const QString head = StoredRecords(kHead).value(0);
    EXPECT_EQ(head.mid(658, 14), c.headCurrencyNet);
    EXPECT_EQ(head.mid(672, 14), c.headOwnNet);
    // Opened again, the line shows the amount as keyed, and saved again it stays as it is.
    QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
    QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
    ASSERT_EQ(f.LineState, 2);
    EXPECT_EQ(f.TxtBlpp->text(), c.currencyNet);
    QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
    const InvoiceArticleLineRecord again = StoredLine();
    EXPECT_EQ(again.netCurrency, c.currencyNet);
    EXPECT_EQ(again.netOwn, c.ownNet);
    EXPECT_EQ(StoredRecords(kHead).value(0).mid(658, 28), QString(c.headCurrencyNet) + c.headOwnNet);
    TearDown();
    SetUp();
  }
}

// An empty quantity offers the invoice's volumes; a discount of 100 and a price too wide are
// refused with the entry's box for too many integer digits and the field is keyed again; an
// amount too large goes back to the quantity.
TEST_F(LineEntryTest, OfferedAndRefusedValues) {
  MASTER& f = Start();
  QTest::mouseClick(f.CmdFval, Qt::LeftButton);
  Key("12345678", false);  // eight digits do not fill the field
  QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
  EXPECT_TRUE(LastText().startsWith(U("Angivet HELTAL har FLER än 5 siffor!"))) << LastText().toStdString();
  EXPECT_EQ(f.focusWidget(), f.TxtEgap);
  EXPECT_EQ(f.TxtEgap->text(), "");
  Key("10");
  Key("");  // no quantity keyed: volume 1 + volume 2
  EXPECT_EQ(f.TxtEhat->text(), "      0.9");
  const int shown = int(Shown().size());
  Key("100");
  EXPECT_GT(Shown().size(), shown);
  EXPECT_TRUE(LastText().startsWith(U("Angivet HELTAL har FLER än 2 siffor!"))) << LastText().toStdString();
  EXPECT_EQ(f.focusWidget(), f.TxtRbtt);
  EXPECT_EQ(f.TxtRbtt->text(), "");
  Key("10");
  EXPECT_EQ(f.TxtBlpp->text(), "          8.10");

  // Quantity x price beyond ten integer digits.
  QTest::mouseClick(f.TxtEgap, Qt::LeftButton);
  Key("99999");
  Key("999999");
  Key("");
  EXPECT_EQ(f.focusWidget(), f.TxtEhat);
}

// An existing line from the list: shown locked with [OK] focused; changed from 10 to 12 the
// stock loses 10 and gains 12, the goods value moves by the difference, the flags stay.
TEST_F(LineEntryTest, ExistingLineChanged) {
  Invoice s;
  s.lines = {LineText("001", "     10.0", "        450.00", "J")};
  s.goodsValue = "        550.00";
  MASTER& f = Start(s);
  EXPECT_EQ(f.CboNmmr->count(), 1);
  QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(f.TxtNmmr->text(), "001");
  ASSERT_EQ(f.focusWidget(), f.CmdSpara);
  QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
  EXPECT_EQ(f.LineState, 2);
  EXPECT_EQ(f.focusWidget(), f.CmdKlar);
  EXPECT_TRUE(f.CmdBort->isEnabled() && f.CmdBryt->isEnabled());
  EXPECT_TRUE(f.TxtEhat->isEnabled());
  {
    // Held for this program while it is open.
    vek::test::LockPeer peer(kLines, "001F000456  001000");
    EXPECT_EQ(peer.LockStatus(), 84);
  }
  QTest::mouseClick(f.TxtEhat, Qt::LeftButton);
  Key("12");
  Key("");
  EXPECT_EQ(f.TxtBlpp->text(), "        540.00");
  QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
  const InvoiceArticleLineRecord l = StoredLine();
  EXPECT_EQ(l.quantity, "     12.0");
  EXPECT_EQ(l.netOwn, "        540.00");
  EXPECT_EQ(l.flag349, "J");  // an existing line keeps its flags
  {
    // Saved, the line is free for the other workstations again.
    vek::test::LockPeer peer(kLines, "001F000456  001000");
    EXPECT_EQ(peer.LockStatus(), 0);
  }
  EXPECT_EQ(Stock(), "     102.0");
  EXPECT_EQ(GoodsValue(), "        640.00");
  // Saved again unchanged: nothing moves.
  QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
  QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
  QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(Stock(), "     102.0");
  EXPECT_EQ(GoodsValue(), "        640.00");
}

// A line of an article kept by identity keeps its identity when saved again, and takes its
// booking values from that identity, not from whatever stock record was read last.
TEST_F(LineEntryTest, ExistingLineKeepsItsIdentity) {
  Invoice s;
  s.identityLength = "3";
  s.identities = {RecordText(kArticleIdentityRecordLength, {{1, kFreight + "ID1  "}, {113, "40100"}, {118, "K2   "},
                                                            {123, "P2 "}, {181, "        10"}})};
  s.lines = {LineText("001", "     10.0", "        450.00", "N", "ID1  ")};
  MASTER& f = Start(s);
  QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
  QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
  ASSERT_EQ(f.focusWidget(), f.CmdKlar);
  QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
  const InvoiceArticleLineRecord l = StoredLine();
  EXPECT_EQ(l.articleIdentity, "ID1  ");
  EXPECT_EQ(l.booking1 + l.booking2 + l.booking3, "40100K2   P2 ");
  EXPECT_EQ(StoredRecords(D("\\DUQ\\DUQ-AVID.BTR")).value(0).mid(180, 10).trimmed(), "10.0");
}

// [AvBryt] on an existing line lets it go; a line another program holds is met with the
// lock message and [AvBryt].
TEST_F(LineEntryTest, LocksOfAnOpenLine) {
  Invoice s;
  s.lines = {LineText("001", "     10.0", "        450.00", "N")};
  MASTER& f = Start(s);
  QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
  QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
  ASSERT_EQ(f.focusWidget(), f.CmdKlar);
  QTest::mouseClick(f.CmdBryt, Qt::LeftButton);
  EXPECT_TRUE(f.CmdFval->isEnabled());
  {
    vek::test::LockPeer peer(kLines, "001F000456  001000");
    EXPECT_EQ(peer.LockStatus(), 0);
    int locked = 0;
    dialogs::SetHandler([&](const ShownDialog& d) {
      if (d.text.startsWith(U("Nyckel '001F000456001000' är LÅST av ANNAT program!")) && d.abortShown) {
        ++locked;
        return dialogs::kAbort;
      }
      return dialogs::kClose;
    });
    QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
    QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
    EXPECT_EQ(locked, 1);
    EXPECT_NE(f.LineState, 2);
    EXPECT_TRUE(f.CmdFval->isEnabled());
  }
  // Group and article only shown: another program holding them does not stop a new line.
  dialogs::Clear();
  vek::test::LockPeer group(D("\\DUQ\\DUQ-GRPP.BTR"), "001FRK  ");
  vek::test::LockPeer article(kArticles, kFreight);
  ASSERT_EQ(group.LockStatus(), 0);
  ASSERT_EQ(article.LockStatus(), 0);
  QTest::mouseClick(f.CmdFval, Qt::LeftButton);
  EXPECT_TRUE(Shown().isEmpty());
  // A new line at the next free position, not the listed line given up before.
  EXPECT_EQ(f.TxtNmmr->text(), "002");
  EXPECT_EQ(f.LineState, 1);
  EXPECT_EQ(f.focusWidget(), f.TxtEgap);
}

// [TaBort]: [Nej] keeps the line and goes back to [OK]; [Ja] deletes it with its stock.
TEST_F(LineEntryTest, LineDeleted) {
  Invoice s;
  s.lines = {LineText("001", "     10.0", "        450.00", "N"), LineText("003", "      4.0", "        180.00", "N")};
  MASTER& f = Start(s);
  for (int answer : {dialogs::kNo, dialogs::kYes}) {
    QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
    QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
    QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
    ASSERT_EQ(f.TxtNmmr->text(), "003");
    dialogs::PushAnswer(answer);
    QTest::mouseClick(f.CmdBort, Qt::LeftButton);
    EXPECT_EQ(LastText(), U("Skall DATA-posten '003' tas BORT från POSITIONS-registret?"));
    if (answer == dialogs::kNo) {
      EXPECT_EQ(StoredRecords(kLines).size(), 2);
      EXPECT_EQ(f.focusWidget(), f.CmdKlar);
      QTest::mouseClick(f.CmdBryt, Qt::LeftButton);
    }
  }
  EXPECT_EQ(StoredRecords(kLines).size(), 1);
  EXPECT_EQ(Stock(), "      96.0");
  EXPECT_EQ(f.CboNmmr->count(), 1);
  EXPECT_EQ(f.PositionNumber, "002");
}

// Nothing is written when the article's VAT code has no rate, when the invoice's rate is
// zero, or when the write itself fails; a changed line's stock is then as before.
TEST_F(LineEntryTest, RefusedSaves) {
  struct Case {
    const char* what;
    Invoice setup;
    QString message;
    bool failWrite;
  };
  Invoice noVat;
  noVat.vatCode = "7";
  Invoice zeroRate;
  zeroRate.rate = " 0.00";
  Invoice existing;
  existing.lines = {LineText("001", "     10.0", "        450.00", "N")};
  const QList<Case> cases = {
      {"no VAT rate", noVat, U("Angiven VERKSAMHETS-kod '7' för 'MVS'"), false},
      {"zero rate", zeroRate, "", false},
      {"write refused", existing, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MASTER& f = Start(c.setup);
    const QStringList before = StoredRecords(kLines);
    const QString stock = Stock();
    if (c.setup.lines.isEmpty()) {
      QTest::mouseClick(f.CmdFval, Qt::LeftButton);
      Key("10");
      Key("2");
      Key("");
    } else {
      QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
      QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
    }
    ASSERT_EQ(f.focusWidget(), f.CmdKlar);
    std::unique_ptr<FaultyEngine> engine;
    if (c.failWrite) {
      BTRWRARD_CloseAll();
      engine = std::make_unique<FaultyEngine>([](const std::string& call) { return short(call == "Update" ? 80 : 0); });
      short status = 0;
      f.VEK00603_OpenFiles(status);
      // The line read again with its lock on the reopened files.
      QTest::mouseClick(f.CmdBryt, Qt::LeftButton);
      QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
      QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
    }
    QTest::mouseClick(f.CmdKlar, Qt::LeftButton);
    engine.reset();
    if (!c.message.isEmpty()) {
      bool seen = false;
      for (const auto& d : Shown()) seen = seen || d.text.contains(c.message);
      EXPECT_TRUE(seen);
    }
    EXPECT_EQ(StoredRecords(kLines), before);
    EXPECT_EQ(Stock(), stock);
    EXPECT_TRUE(StoredRecords(kIndex).isEmpty());
    TearDown();
    SetUp();
  }
}

}  // namespace
