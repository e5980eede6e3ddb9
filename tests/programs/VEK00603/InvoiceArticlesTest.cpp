// The invoice article program's own steps on a small invoice: the totals rebuilt from its
// lines, the line list with the next position, a position deleted with its stock, index
// and goods-value share, the control states, and what differs in the second build.
#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/DUQ/DUQ_KNPP.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "programs/VEK00603/MASTER.h"
#include "tests/frame/FaultyBackend.h"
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

const QString kHeadPath = Workstation::DataPath("\\QEM\\QEM-FTHD.BTR");
const QString kSumPath = Workstation::DataPath("\\QEM\\QEM-FTSP.BTR");
const QString kLinePath = Workstation::DataPath("\\QEM\\QEM-FTAP.BTR");
const QString kIndexPath = Workstation::DataPath("\\QEM\\QEM-FTAI.BTR");
const QString kArticlePath = Workstation::DataPath("\\DUQ\\DUQ-ATKL.BTR");
const QString kIdentityPath = Workstation::DataPath("\\DUQ\\DUQ-AVID.BTR");
const QString kCodePath = Workstation::DataPath("\\MOF\\MOF-DATA.BTR");
const QString kInvoice = "000456";
// Company, group padded to 5 and article code padded to 20, 28 characters in all. The same key
// opens the article record and, followed by a blank identity, the index record.
const QString kArticleKey = "001" + Fit("AVG", 5) + Fit("FRAKT", 20);

QString A(double v) { return Fit(QString(), 14 - int(QString::number(v, 'f', 2).size())) + QString::number(v, 'f', 2); }

// The defaults give a line of 2 pieces at 10.00 with no net of its own, so a test names only what
// it is about. Designated initializers must follow the declaration order, so moving a field here
// breaks the tests that name it.
struct Line {
  QString note = "  ";  // 11:2
  // Must be set for each line: left empty, it would pull the sub number three columns to the left
  // in the key.
  QString position = {};
  QString sub = "000";
  QString kind = "A";
  QString ownNet = {};
  QString quantity = "        2";
  QString unit = "ST";
  QString goodsFlag = "N";
  QString ownPrice = A(10);
  QString discount = "  0.0";
};

// Builds the record from pairs of a column, counted from 1, and its text. An empty ownNet is
// written as 0.00 in both net columns, 250 and 264, which lets a test make the program work out
// the net from quantity, price and discount.
QString LineText(const Line& l) {
  return RecordText(kInvoiceArticleLineLength,
                    {{1, "001F" + kInvoice + l.note + l.position + l.sub},
                     {19, Fit("AVG", 5)},
                     {24, Fit("FRAKT", 20)},
                     {49, Fit("Frakt " + l.position, 30)},
                     {188, l.quantity},
                     {197, l.unit},
                     {231, l.ownPrice},
                     {245, l.discount},
                     {250, l.ownNet.isEmpty() ? A(0) : l.ownNet},
                     {264, l.ownNet.isEmpty() ? A(0) : l.ownNet},
                     {492, l.goodsFlag},
                     {493, l.kind}});
}

// A specification sum of the invoice: nets and VAT in both currencies.
QString SumText(double ownNet, double currencyNet, double ownVat = 0, double currencyVat = 0) {
  // The record holds the currency amounts ahead of the own ones, while the parameters take own
  // first: SumText(125.40, 50.20) puts 50.20 at column 113 and 125.40 at 127.
  return RecordText(kInvoiceSpecSumRecordLength, {{1, "001F" + kInvoice + "1F"},
                                                  {113, A(currencyNet)},
                                                  {127, A(ownNet)},
                                                  {155, A(currencyVat)},
                                                  {169, A(ownVat)}});
}

// Calls the form's steps directly, without its Form_Load. SetUp fills the settings the steps read
// from shared records; Build then makes the files, opens them and creates the form, and must run
// before a test touches master.
class InvoiceArticlesTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    LinkArea().companyCode = "001";
    SysFrtg().currencyCountry = "SE";
    SysFrtg().goodsValueSwitch = "J";
    // These two lengths match the widths used in kArticleKey and in LineText; changed on one side
    // only, the article key would be cut differently from the stored one.
    Company().articleGroupLength = 5;
    Company().articleIdentityLength = 20;
  }

  // The files of the invoice, opened on the program's channels, and the form on them.
  void Build(const QList<Line>& lines, const QString& goodsValue = A(0), const QStringList& sums = {},
             const QString& currency = "SE", const QString& rate = " 1.0000") {
    // A table case builds its invoice afresh.
    master.reset();
    // The former form and its channels are let go before the files are removed and made again
    // under the same paths, so no channel is left on a removed file.
    BTRWRARD_CloseAll();
    for (const QString& path : {kHeadPath, kSumPath, kLinePath, kIndexPath, kArticlePath, kIdentityPath, kCodePath})
      QFile::remove(ws->Host(path));
    ws->CreateDataFile(kHeadPath, kInvoiceHeadRecordLength, kInvoiceHeadKeyLength,
                       {RecordText(kInvoiceHeadRecordLength,
                                   {{1, "001F" + kInvoice}, {619, currency}, {621, rate}, {889, goodsValue}})});
    ws->CreateDataFile(kSumPath, kInvoiceSpecSumRecordLength, kInvoiceSpecSumKeyLength, sums);
    QStringList lineTexts;
    for (const Line& l : lines) lineTexts << LineText(l);
    ws->CreateDataFile(kLinePath, kInvoiceArticleLineLength, kInvoiceArticleLineKeyLength, lineTexts);
    // The single index record points at position 002, sub 000, whatever lines the test asked for.
    // Only the delete test depends on it.
    ws->CreateDataFile(kIndexPath, kInvoiceArticleIndexLength, kInvoiceArticleIndexKeyLength,
                       {RecordText(kInvoiceArticleIndexLength, {{1, kArticleKey + "     "}, {34, "F" + kInvoice + "  002000"}})});
    // The stock of 100 stands at column 317, ten wide; the tests read it back with mid(316, 10),
    // since mid counts from 0.
    ws->CreateDataFile(kArticlePath, kArticleRecordLength, kArticleRecordKeyLength,
                       {RecordText(kArticleRecordLength, {{1, kArticleKey}, {181, "ST"}, {202, "0"}, {317, "       100"}})});
    ws->CreateDataFile(kIdentityPath, kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength);
    // A currency is looked up as "VK" followed by the country code. Only NO and SE are on file, so
    // "XX" serves as the missing one.
    ws->CreateDataFile(kCodePath, kShippingCodeRecordLength, kShippingCodeKeyLength,
                       {RecordText(kShippingCodeRecordLength, {{1, "VKNO"}, {12, "NOK"}, {37, "N"}}),
                        RecordText(kShippingCodeRecordLength, {{1, "VKSE"}, {12, "SEK"}, {37, "S"}})});
    OpenFiles();
    master = std::make_unique<MASTER>(NamesOf("VEK00603"));
    // Set by hand because Form_Load, which would otherwise start the program on an invoice, is not
    // run here.
    master->invoiceNumber = kInvoice;
  }

  // Kept apart from Build so that a test can close the files, put another engine in place and open
  // them again on the same channels. StoredHead relies on the head being on channel 3.
  static void OpenFiles() {
    short status = 0;
    QEM_FTHD_Open(3, status);
    QEM_FTSP_Open(7, status);
    QEM_FTAP_Open(9, status);
    DUQ_ATKL_Open(14, status);
    DUQ_AVID_Open(16, status);
    QEM_FTAI_Open(17, status);
    MOF_DATA_Open(2, status);
    ASSERT_EQ(status, 0);
  }

  // Reads the head from the file and unpacks it into the shared head record, overwriting what the
  // program left there. Call it only after the step under test is done.
  InvoiceHeadRecord StoredHead() {
    short status = 9;
    BTRSUBIO_Read("001F" + kInvoice, 3, 0, 1, status);
    EXPECT_EQ(status, 0);
    QEM_FTHD_Unpack();
    return QemFthd();
  }

  std::unique_ptr<MASTER> master;
};

TEST_F(InvoiceArticlesTest, TotalsRecalculated) {
  struct Case {
    const char* what;
    QList<Line> lines;
    QStringList sums;
    QString goodsValue;
    QString switch217;
    QString netOwn, goods, volume, lineCount;
    QString currency = "SE", rate = " 1.0000";
    QString roundingCurrency = {}, totalCurrency = {}, roundingOwn = {}, totalOwn = {};
  };
  // Without lines or sums the totals are zero. The goods total is the currency net of the
  // specification sums, so the 150.00 of the M3 case adds nothing to it. With switch "J" a goods
  // value of 300 stays below 1000, 1500 is cut to 1000, and 0 is replaced by the total. Rounding
  // goes to whole units of net plus VAT: 100.30 + 25.10 = 125.40 gives 125 and -0.40, while 50.20
  // + 12.50 = 62.70 gives 63 and 0.30.
  const QList<Case> cases = {
      {"no lines", {}, {}, A(0), "J", A(0), A(0), "0.0", "   "},
      {"an M3 line adds its quantity",
       {Line{.position = "001", .ownNet = A(100), .quantity = "      2.5", .unit = "M3"},
        Line{.position = "002", .ownNet = A(50)}},
       {}, A(0), "J", A(150), A(0), "2.5", "002"},
      {"217 N: the goods total", {}, {SumText(1000, 1000)}, A(300), "N", A(1000), A(1000), "0.0", "   "},
      {"a goods value up to the total stays", {}, {SumText(1000, 1000)}, A(300), "J", A(1000), A(300), "0.0", "   "},
      {"one above it is cut", {}, {SumText(1000, 1000)}, A(1500), "J", A(1000), A(1000), "0.0", "   "},
      {"rounded in own currency", {}, {SumText(100.30, 100.30, 25.10, 25.10)}, A(0), "J", A(100.30), A(100.30),
       "0.0", "   ", "SE", " 1.0000", " -0.40", A(125), " -0.40", A(125)},
      {"rounded in the invoice currency", {}, {SumText(125.40, 50.20, 25.10, 12.50)}, A(0), "J", A(125.40),
       A(50.20), "0.0", "   ", "NO", " 2.5000", "  0.30", A(63)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The switch lives in a shared record and SetUp does not run between the cases, so each case
    // sets it; otherwise the "N" would carry over to the next ones.
    SysFrtg().goodsValueSwitch = c.switch217;
    Build(c.lines, c.goodsValue, c.sums, c.currency, c.rate);
    // Starts at a value other than the expected one, so a step that never sets its status fails
    // the check.
    short status = 9;
    master->VEK00603_RecalculateInvoiceTotals(status);
    EXPECT_EQ(status, 0);
    const InvoiceHeadRecord h = StoredHead();
    EXPECT_EQ(h.netOwn, c.netOwn);
    EXPECT_EQ(h.computedAmount, c.goods);
    EXPECT_EQ(h.articleLineCount, c.lineCount);
    EXPECT_EQ(h.currencyName, c.currency == "SE" ? "SEK" : "NOK");
    EXPECT_EQ(master->LblVolym[1]->text().trimmed(), c.volume);
    EXPECT_EQ(master->LblBlpp[0]->text(), c.goods);
    // A case that leaves its expected rounding empty does not have it compared; the foreign one
    // gives only the amounts in the invoice currency.
    if (!c.roundingCurrency.isEmpty()) {
      EXPECT_EQ(h.roundingCurrency, c.roundingCurrency);
      EXPECT_EQ(h.totalCurrency, c.totalCurrency);
    }
    if (!c.roundingOwn.isEmpty()) {
      EXPECT_EQ(h.roundingOwn, c.roundingOwn);
      EXPECT_EQ(h.totalOwn, c.totalOwn);
    }
  }
}

TEST_F(InvoiceArticlesTest, MissingCurrencyLeavesHeadUnchanged) {
  Build({Line{.position = "001", .ownNet = A(100)}}, A(0), {}, "XX");
  // The whole record is kept, so a change to even one field before the currency lookup fails would
  // show.
  const QString before = StoredRecords(kHeadPath).value(0);
  short status = 0;
  master->VEK00603_RecalculateInvoiceTotals(status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(LastText().contains(QString::fromUtf8("Angiven VERKSAMHETS-kod 'XX' för 'VK'")));
  EXPECT_EQ(StoredRecords(kHeadPath).value(0), before);
}

TEST_F(InvoiceArticlesTest, LineListAndNextPosition) {
  Build({Line{.position = "001", .kind = "A", .ownNet = A(12.5)},
         Line{.position = "002", .kind = "E", .discount = " 10.0"},  // no net: 2 x 10 less 10 %
         Line{.position = "003", .kind = "F"}, Line{.position = "004", .kind = "X"}});
  short status = 9;
  master->VEK00603_FillLineList(master->ListIndex, status);
  EXPECT_EQ(status, 0);
  // Kinds A, E and F are listed, X is not.
  ASSERT_EQ(master->CboNmmr->count(), 3);
  EXPECT_EQ(master->CboNmmr->itemText(0), "001 A " + Fit("Frakt 001", 30) + " " + A(12.5));
  // The last 14 characters of an entry are its net: 2 x 10.00 = 20.00, less 10 % is 18.00.
  EXPECT_EQ(master->CboNmmr->itemText(1).right(14), A(18));
  EXPECT_EQ(master->LineKeys[2], "001F" + kInvoice + "  003000");
  // The index of the last entry, not the number of entries; an empty list gives -1.
  EXPECT_EQ(master->ListLast, 2);
  EXPECT_EQ(master->ListFilled, 1);
  EXPECT_TRUE(master->CmdUpp->isEnabled());
  EXPECT_EQ(master->PositionNumber, "005");  // the unlisted line counts
}

TEST_F(InvoiceArticlesTest, NextPositionAtTheEnd) {
  struct Case {
    QList<Line> lines;
    short status;
    QString next;
  };
  const QString full = QString::fromUtf8("För FAKTURA-nummer '000456' kan EJ fler POSITIONER registreras!");
  // Position 998 still leaves 999 free, but after 999 no three-digit number remains: the step then
  // reports status 1 and leaves the next position empty.
  for (const Case& c : QList<Case>{{{}, 0, "001"}, {{Line{.position = "998"}}, 0, "999"}, {{Line{.position = "999"}}, 1, ""}}) {
    Build(c.lines);
    // The shown boxes add up over the cases, so the count before the call tells whether this case
    // brought one. The check below wants the message exactly when the status is 1.
    const int shown = int(Shown().size());
    short status = 9;
    master->VEK00603_FillLineList(master->ListIndex, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(master->PositionNumber, c.next);
    EXPECT_EQ(Shown().size() > shown && LastText() == full, c.status == 1);
    if (c.lines.isEmpty()) {
      EXPECT_EQ(master->ListFilled, 0);
      EXPECT_EQ(master->ListLast, -1);
      EXPECT_FALSE(master->CboNmmr->isEnabled());
    }
  }
}

TEST_F(InvoiceArticlesTest, PositionDeletedWithStockIndexAndGoodsValue) {
  // Position 002 has subs 000 and 001, and both go with it. The stock falls by both quantities,
  // 100 - 3 - 1 = 96, but the goods value only by the net of the "J" line, 100 - 40 = 60. The line
  // with note "01" shares the position number but not the key, so neither it nor its quantity
  // counts.
  Build({Line{.position = "001", .ownNet = A(5)},
         Line{.position = "002", .ownNet = A(40), .quantity = "        3", .goodsFlag = "J"},
         Line{.position = "002", .sub = "001", .ownNet = A(10), .quantity = "        1", .goodsFlag = "N"},
         Line{.note = "01", .position = "002", .ownNet = A(7)}},
        A(100));
  // The delete takes its position from this field, so no list needs to be filled first.
  master->PositionNumber = "002";
  short status = 9;
  master->VEK00603_DeleteArticleLine(status);
  EXPECT_EQ(status, 0);
  const QStringList left = StoredRecords(kLinePath);
  ASSERT_EQ(left.size(), 2);
  EXPECT_TRUE(left[0].startsWith("001F" + kInvoice + "  001"));
  EXPECT_TRUE(left[1].startsWith("001F" + kInvoice + "01002"));  // another program's line stays
  EXPECT_EQ(StoredHead().computedAmount, A(60));                 // only the "J" line's net
  EXPECT_EQ(StoredRecords(kArticlePath).value(0).mid(316, 10), "        96");
  EXPECT_TRUE(StoredRecords(kIndexPath).isEmpty());
}

// Beyond the list's 1000 entries the walk still finds the next position.
TEST_F(InvoiceArticlesTest, MoreLinesThanTheListHolds) {
  QList<Line> lines;
  // Positions 001 to 500 get two subs each and 501 only one, 1001 lines in all. The one line too
  // many is thus the only line of position 501, and a next position taken from the listed entries
  // would be 501 instead of 502.
  for (int n = 1; n <= 501; ++n)
    for (const char* sub : {"000", "001"})
      if (n < 501 || QString(sub) == "000") lines << Line{.position = QString("%1").arg(n, 3, 10, QChar('0')), .sub = sub};
  Build(lines);
  short status = 9;
  master->VEK00603_FillLineList(master->ListIndex, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(master->CboNmmr->count(), 1000);
  EXPECT_EQ(master->ListLast, 999);
  EXPECT_EQ(master->PositionNumber, "502");
}

// A line that cannot be deleted keeps its share of the goods value.
TEST_F(InvoiceArticlesTest, RefusedDeleteLeavesGoodsValue) {
  Build({Line{.position = "001", .ownNet = A(40), .goodsFlag = "J"}}, A(100));
  // The files are built with the ordinary engine, then closed and opened again so that the
  // channels go through the faulty one. It refuses only the delete and must stay in scope until
  // the checks are done.
  BTRWRARD_CloseAll();
  FaultyEngine engine([](const std::string& call) { return short(call == "Delete" ? 80 : 0); });
  OpenFiles();
  master->PositionNumber = "001";
  short status = 0;
  master->VEK00603_DeleteArticleLine(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(StoredRecords(kLinePath).size(), 1);
  EXPECT_EQ(StoredHead().computedAmount, A(100));
  // The line's 2 pieces are still in the stock figure: a refused delete must leave line, goods
  // value and stock agreeing with one another.
  EXPECT_EQ(StoredRecords(kArticlePath).value(0).mid(316, 10), "       100");
}

TEST_F(InvoiceArticlesTest, ControlStates) {
  Build({});
  DuqKnpp().feeCode = Fit("AVG", 20);
  DuqKnpp().extraCode = Fit("EXTRA", 20);
  // A code of blanks only means that the button has no article, so [Frakt] stays disabled while
  // the other two open.
  DuqKnpp().freightCode = Fit(QString(), 20);
  // Locking first makes sure that an enabled button was enabled by the next call and not left so
  // from the start.
  master->VEK00603_LockForm();
  master->VEK00603_EnableArticleTypeButtons();
  EXPECT_TRUE(master->CmdAval->isEnabled());
  EXPECT_TRUE(master->CmdEval->isEnabled());
  EXPECT_FALSE(master->CmdFval->isEnabled());
  struct Case {
    short mode;
    QString decimals;
    bool dot;
  };
  // Only in mode 2 do the unit's decimals decide about the point: "0" shuts it, "2" opens it. The
  // other modes allow it even with "0".
  for (const Case& c : QList<Case>{{1, "0", true}, {2, "0", false}, {2, "2", true}, {3, "0", true}, {4, "0", true}}) {
    // Shuts the pad left open by the former case, so the states checked belong to this one.
    master->VEK00603_DisableNumberPad();
    master->EntryMode = c.mode;
    master->unitDecimals = c.decimals;
    master->VEK00603_EnableNumberPad();
    EXPECT_EQ(master->CmdDot->isEnabled(), c.dot) << c.mode << " " << c.decimals.toStdString();
    EXPECT_TRUE(master->CmdSpara->isEnabled());
    EXPECT_TRUE(master->CmdNmr[9]->isEnabled());
  }
}

// Needs no files or form, hence no fixture. Each build must name its own family of programs: a
// mixed-up name would send the user from one side's invoice into the other side's programs.
TEST(InvoiceArticlesBuilds, NamesOfTheTwoBuilds) {
  const auto customer = NamesOf("VEK00603");
  const auto contract = NamesOf("VEK00703");
  EXPECT_EQ(QStringList({customer.programName, customer.printProgram, customer.returnProgram, customer.backProgram}),
            QStringList({"VEK00603", "VEK00604", "VEK00600", "VEK00602"}));
  EXPECT_EQ(QStringList({contract.programName, contract.printProgram, contract.returnProgram, contract.backProgram}),
            QStringList({"VEK00703", "VEK00704", "VEK00700", "VEK00702"}));
}

}  // namespace
