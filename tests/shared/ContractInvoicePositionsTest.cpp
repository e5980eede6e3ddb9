// The contract side of the invoice positions: the start-up write-back into the delivery
// specification, the invoiced marks of contract and call-off positions, and the deletion of
// an invoice's old positions.
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_PSML.h"
#include "shared/ContractInvoicePositions.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::Workstation;

const QString kContractPositions = Workstation::DataPath("\\QEM\\QEM-KTPD.BTR");
const QString kCallOffPositions = Workstation::DataPath("\\QEM\\QEM-ARPD.BTR");
const QString kSpecPositions = Workstation::DataPath("\\QEM\\QEM-LSPD.BTR");
const QString kInvoicePositions = Workstation::DataPath("\\QEM\\QEM-FTPD.BTR");
const QString kPackages = Workstation::DataPath("\\WUT\\WUT-PSML.BTR");
const QString kSpecSums = Workstation::DataPath("\\QEM\\QEM-LSSP.BTR");
const QString kAccounts = Workstation::DataPath("\\QEM\\QEM-BFPD.BTR");
const QString kExecutionCodes = Workstation::DataPath("\\WUT\\WUT-UFKD.BTR");
const QString kSpecArticles = Workstation::DataPath("\\QEM\\QEM-LSAP.BTR");
const QString kArticles = Workstation::DataPath("\\DUQ\\DUQ-ATKL.BTR");
const QString kArticleIdentities = Workstation::DataPath("\\DUQ\\DUQ-AVID.BTR");

QString U(const char* text) { return QString::fromUtf8(text); }

// Contract 004500 position <pos>: price code <code>, price number <number>, invoiced flag.
QString ContractPosition(const QString& pos, const QString& code = "U", const QString& number = "3",
                         const QString& invoiced = "N") {
  // The key is company, kind K, contract and position. The units M3 and the discount 2.50 differ
  // from those of the call-off position, so a test can tell which of the two records a value came
  // from.
  return RecordText(kContractPositionRecordLength,
                    {{1, "001K004500" + pos}, {208, "M3"}, {215, "M3"}, {250, " 2.50"}, {351, invoiced},
                     {436, code}, {493, number}});
}
// The key is company, kind A, contract, contract position, call-off 002 and call-off position 001.
// Price code, price number and invoiced flag stand in other columns than in a contract position.
QString CallOffPosition(const QString& pos, const QString& code = "E", const QString& number = "7",
                        const QString& invoiced = "N") {
  return RecordText(kCallOffPositionRecordLength,
                    {{1, "001A004500" + pos + "002" + "001"}, {214, "ST"}, {221, "ST"}, {256, " 1.00"},
                     {383, number}, {422, invoiced}, {478, code}});
}
// Specification 000777 position <n> of package <package> against contract position <pos>.
QString SpecPosition(const QString& n, const QString& package, const QString& pos, const QString& kind = "K",
                     const QString& company = "   ") {
  // The 25 columns of the key end with the store letter M, the package number and 0001. Kind K
  // refers to the contract position alone, kind A to the call-off position as well. Price number 0
  // and the blank quantities are what the start pass has to replace.
  return RecordText(kSpecPositionRecordLength, {{1, "001S00077701" + n + "M" + package + "0001"},
                                                {26, kind},
                                                {27, "004500"},
                                                {33, pos},
                                                {36, "002"},
                                                {39, "001"},
                                                {86, company},
                                                {99, "0"}});
}
QString Package(const QString& package, const QString& pieces, const QString& metres, const QString& volume) {
  // Pieces, metres and volume are 6, 8 and 6 columns wide, the same widths they get in the
  // specification position.
  return RecordText(kPackageRecordLength, {{1, "001" + package + "0001"}, {369, pieces}, {375, metres}, {383, volume}});
}
QString InvoicePosition(const QString& n, const QString& kind, const QString& pos) {
  // The key holds the invoice number before the specification number, so the positions of one
  // invoice lie together in key order.
  return RecordText(kInvoicePositionRecordLength,
                    {{1, "001F000950000777" "01" + n + "M" + "1000" + n + "0001"}, {32, kind}, {33, "004500"},
                     {39, pos}, {42, "002"}, {45, "001"}});
}

class ContractInvoicePositionsTest : public FrameTest {
 protected:
  // Sets up what the functions under test take from shared state: the numbers of invoice,
  // specification, contract and call-off, the channels, and the header records that count as
  // already read. Files opens its channels by literal number, so the two lists have to agree.
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    ContractInvoiceState& s = ContractInvoice();
    s.companyCode = "001";
    s.invoiceNumber = "000950";
    s.specNumber = "000777";
    s.contractNumber = "004500";
    s.callOffNumber = "002";
    s.contractPositionChannel = 17;
    s.callOffPositionChannel = 18;
    s.specPositionChannel = 15;
    s.invoicePositionChannel = 10;
    s.packageStoreMChannel = 20;
    // The channels of stores F and H are never opened here, as the packages in these tests carry
    // the store letter M.
    s.packageStoreFChannel = 21;
    s.packageStoreHChannel = 22;
    s.specSumChannel = 19;
    s.accountChannel = 25;
    s.executionCodeChannel = 27;
    s.specArticleChannel = 16;
    s.articleChannel = 23;
    s.articleIdentityChannel = 24;
    // Records the latest text of each control instead of showing it. The function refers to the
    // fixture, so it must not be called after the test has ended.
    s.show = [this](const QString& control, const QString& text) { shown[control] = text; };
    LinkArea().companyCode = "001";
    QemLshd().recordKind = "S";
    QemLshd().specNumber = "000777";
    QemKthd().recordKind = "K";
    QemKthd().contractNumber = "004500";
    SysFrtg().goodsValueAccounts = "N";
  }
  // Replaces the whole set of files and opens the channels again. It can be called more than once
  // in a test, and a list left out gives an empty file, not a missing one.
  void Files(const QStringList& contract, const QStringList& callOff, const QStringList& spec,
             const QStringList& packages, const QStringList& invoice = {}, const QStringList& specSums = {},
             const QStringList& accounts = {}, const QStringList& specArticles = {},
             const QStringList& articles = {}, const QStringList& identities = {}) {
    // One execution code of species F with a blank code, the one that a contract position with F
    // in column 14 and nothing after it leads to.
    const QStringList executionCodes = {RecordText(kExecutionCodeRecordLength, {{1, "001F     "}, {356, "J"}})};
    const struct {
      QString path;
      int length, keyLength;
      // A reference is enough, because the lists are parameters or locals that live as long as the
      // table.
      const QStringList& records;
    } files[] = {{kContractPositions, kContractPositionRecordLength, kContractPositionKeyLength, contract},
                 {kCallOffPositions, kCallOffPositionRecordLength, kCallOffPositionKeyLength, callOff},
                 {kSpecPositions, kSpecPositionRecordLength, kSpecPositionKeyLength, spec},
                 {kPackages, kPackageRecordLength, kPackageKeyLength, packages},
                 {kInvoicePositions, kInvoicePositionRecordLength, kInvoicePositionKeyLength, invoice},
                 {kSpecSums, kSpecSumRecordLength, kSpecSumKeyLength, specSums},
                 {kAccounts, kContractBookingRecordLength, kContractBookingKeyLength, accounts},
                 {kExecutionCodes, kExecutionCodeRecordLength, kExecutionCodeKeyLength, executionCodes},
                 {kSpecArticles, kDeliverySpecArticleLength, kDeliverySpecArticleKeyLength, specArticles},
                 {kArticles, kArticleRecordLength, kArticleRecordKeyLength, articles},
                 {kArticleIdentities, kArticleIdentityRecordLength, kArticleIdentityRecordKeyLength, identities}};
    // The channels have to be closed before their files are removed and created anew, or a second
    // call would work on files that are still open.
    for (short channel : {10, 15, 16, 17, 18, 19, 20, 23, 24, 25, 27}) BTRWRARD_CloseChannel(channel);
    for (const auto& f : files) {
      // Removes the records of an earlier call, including what the functions under test have
      // written to them.
      QFile::remove(ws->Host(f.path));
      ws->CreateDataFile(f.path, f.length, f.keyLength, f.records);
    }
    // Starts at 1 so that the first open has to set it to 0 itself.
    short status = 1;
    QEM_KTPD_Open(17, status);
    ASSERT_EQ(status, 0);
    QEM_ARPD_Open(18, status);
    ASSERT_EQ(status, 0);
    QEM_LSPD_Open(15, status);
    ASSERT_EQ(status, 0);
    WUT_PSML_Open(20, status);
    ASSERT_EQ(status, 0);
    QEM_FTPD_Open(10, status);
    ASSERT_EQ(status, 0);
    const struct {
      short channel;
      // The remaining open functions share one signature, so they can be called from a table.
      void (*open)(short, short&);
    } more[] = {{19, QEM_LSSP_Open}, {25, QEM_BFPD_Open}, {27, WUT_UFKD_Open},
                {16, QEM_LSAP_Open}, {23, DUQ_ATKL_Open}, {24, DUQ_AVID_Open}};
    // A failed ASSERT ends only this helper and not the test that called it.
    for (const auto& m : more) {
      m.open(m.channel, status);
      ASSERT_EQ(status, 0);
    }
  }
  // pieces, metres, volume and price number of each stored specification position
  static QStringList WrittenBack() {
    QStringList out;
    for (const QString& r : StoredRecords(kSpecPositions))
      out << Cut(r, 112, 6) + "|" + Cut(r, 118, 8) + "|" + Cut(r, 126, 6) + "|" + Cut(r, 99, 1);
    return out;
  }
  QMap<QString, QString> shown;
};

// The pass copies pieces, metres and volume from the package into each specification position and
// adds the price number of the contract or call-off position. The state afterwards is that of the
// last position read, plus the summed volume.
TEST_F(ContractInvoicePositionsTest, StartPassWritesPackageQuantitiesAndPriceNumber) {
  // Contract position 002 has price number 4 and its call-off position 7, so the 7 stored for the
  // second line can only come from the call-off.
  Files({ContractPosition("001"), ContractPosition("002", "E", "4")}, {CallOffPosition("002")},
        {SpecPosition("01", "100001", "001"), SpecPosition("02", "100002", "002", "A", "***")},
        {Package("100001", "    12", "   36.00", "01.250"), Package("100002", "     5", "   10.50", "00.500")});
  int count = 0;
  VEK00702_UpdateSpecPositions(count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(shown.value("LblIndex"), "2");
  EXPECT_TRUE(ContractInvoice().startPassComplete);
  // The sum of both packages, 1.25 and 0.5.
  EXPECT_DOUBLE_EQ(ContractInvoice().specVolume, 1.75);
  // A call-off delivery takes the call-off position's price number; the units stay the contract's.
  EXPECT_EQ(WrittenBack(), QStringList({"    12|   36.00|01.250|3", "     5|   10.50|00.500|7"}));
  EXPECT_EQ(ContractInvoice().quantityUnit, "M3");
  EXPECT_EQ(ContractInvoice().priceCurrencyCode, "E");
  // The call-off's 1.00, not the contract's 2.50.
  EXPECT_DOUBLE_EQ(ContractInvoice().positionDiscount, 1.0);
  EXPECT_EQ(ContractInvoice().packageCompany, "001");

  // A package changed in its store shows at the next start.
  Files({ContractPosition("001")}, {}, {SpecPosition("01", "100001", "001")},
        {Package("100001", "    10", "   30.00", "01.000")});
  // The pass writes the quantities again even though the position may have been filled before, so
  // 12 pieces become 10.
  VEK00702_UpdateSpecPositions(count);
  EXPECT_EQ(WrittenBack(), QStringList({"    10|   30.00|01.000|3"}));
}

TEST_F(ContractInvoicePositionsTest, MissingContractPositionStopsThePass) {
  // The broken position stands between two good ones. The third could be written, which makes it
  // visible that the pass stops instead of skipping.
  Files({ContractPosition("001")}, {},
        {SpecPosition("01", "100001", "001"), SpecPosition("02", "100002", "009"), SpecPosition("03", "100001", "001")},
        {Package("100001", "    12", "   36.00", "01.250"), Package("100002", "     5", "   10.50", "00.500")});
  int count = 0;
  VEK00702_UpdateSpecPositions(count);
  // Only the position written before the stop is counted.
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(ContractInvoice().startPassComplete);
  EXPECT_FALSE(Shown().isEmpty());
  // What was written before the stop stays. The second and third positions keep blank quantities
  // and price number 0.
  EXPECT_EQ(WrittenBack(), QStringList({"    12|   36.00|01.250|3", "      |        |      |0",
                                        "      |        |      |0"}));
}

// The preview after the pass: package volume, stowage deduction, article lines and volume.
TEST_F(ContractInvoicePositionsTest, PreviewShowsVolumesDeductionAndArticleLines) {
  // The summed line has 4.00 in column 69 against 10.00 in column 60, which makes the share of 40
  // percent that is compared with the limit.
  const QString line = RecordText(kSpecSumRecordLength, {{1, "001S000777N"},
                                                         {12, "FA 45   95   HYV  18M3"},
                                                         {38, "3"},
                                                         {60, "   10.00"},
                                                         {69, "    4.00"},
                                                         {79, "    100.00"}});
  const QString account = RecordText(kContractBookingRecordLength,
                                     {{1, "001K004500FA " + QString(10, ' ') + "HYV    M3    1"},
                                      {53, "    100.00"},
                                      {71, "     60.00"},
                                      {87, "J"}});
  // Builds an article line of the specification. Group and code lead to the article, and the
  // identity ID001 matters only where the article takes its size from there.
  auto article = [](const QString& n, const QString& group, const QString& code) {
    return RecordText(kDeliverySpecArticleLength,
                      {{1, "001S000777" "01" + n}, {19, group}, {24, code}, {44, "ID001"}, {188, "  100.000"}});
  };
  const QStringList articles = {
      RecordText(kArticleRecordLength, {{1, "001GRP01" + Fit("PLAIN", 20)}, {59, "0"}, {211, "  50"}, {215, " 100"}}),
      RecordText(kArticleRecordLength, {{1, "001GRP01" + Fit("SIZED", 20)}, {59, "5"}, {211, "  10"}, {215, "  10"}})};
  // The key is the article's key with the identity added. The size 200 x 100 stands against 10 x
  // 10 in the article itself, so using the wrong record would give 0.01 instead of 2.0.
  const QStringList identities = {RecordText(kArticleIdentityRecordLength,
                                             {{1, "001GRP01" + Fit("SIZED", 20) + "ID001"}, {134, " 200"}, {138, " 100"}})};
  QString limited = ContractPosition("001");
  // Sets the limit of 30 that the share is compared with.
  Put(limited, 371, 3, " 30");
  // Gives the position its species, so that the execution code record created in Files can be
  // found.
  Put(limited, 14, 1, "F");
  Files({limited}, {}, {SpecPosition("01", "100001", "001")}, {Package("100001", "    12", "   36.00", "01.250")},
        {}, {line}, {account}, {article("01", "GRP01", "PLAIN"), article("02", "GRP01", "SIZED")}, articles,
        identities);
  int count = 0;
  VEK00702_UpdateSpecPositions(count);
  // One package of 1.250, shown with one decimal and the half rounded up.
  EXPECT_EQ(shown.value("LblVolym_1"), "     1.3");
  // full 600, reduced 400 (share 40 above limit 30)
  EXPECT_EQ(shown.value("LblNetto"), "        200.00");
  EXPECT_EQ(shown.value("LblTrans"), "2");
  // 100 x 50 x 100 / 1e6 + 200 x 100 x 100 / 1e6
  EXPECT_EQ(shown.value("LblVolym_2"), "    2.5");

  // A missing article ends the walk: counted, but no volume shown.
  shown.clear();
  Files({limited}, {}, {SpecPosition("01", "100001", "001")}, {Package("100001", "    12", "   36.00", "01.250")},
        {}, {line}, {account}, {article("01", "GRP01", "GONE"), article("02", "GRP01", "PLAIN")}, articles,
        identities);
  VEK00702_UpdateSpecPositions(count);
  // The line whose article is missing is counted before the walk ends, and the PLAIN line after it
  // is not reached.
  EXPECT_EQ(shown.value("LblTrans"), "1");
  EXPECT_FALSE(shown.contains("LblVolym_2"));
  // The deduction does not depend on the articles, so it is still shown.
  EXPECT_TRUE(shown.contains("LblNetto"));
}

TEST_F(ContractInvoicePositionsTest, EmptySpecificationWritesNothing) {
  Files({ContractPosition("001")}, {}, {}, {});
  // The count starts at 5, so the 0 shows that the pass resets it.
  int count = 5;
  VEK00702_UpdateSpecPositions(count);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(shown.contains("LblIndex"));
  // Having nothing to do counts as complete; only a pass that was stopped leaves this false.
  EXPECT_TRUE(ContractInvoice().startPassComplete);
}

TEST_F(ContractInvoicePositionsTest, WrongPriceCodeIsReplacedByTheContractPositions) {
  // The call-off position has price code X, which is not accepted, while contract position 002 has
  // U. Unlike a missing contract position, this only gives a message: the position is still
  // written and counted.
  Files({ContractPosition("002", "U")}, {CallOffPosition("002", "X")}, {SpecPosition("01", "100002", "002", "A")},
        {Package("100002", "     5", "   10.50", "00.500")});
  int count = 0;
  VEK00702_UpdateSpecPositions(count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(ContractInvoice().priceCurrencyCode, "U");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown().last().level, 2);
  EXPECT_EQ(Shown().last().text, U("Läst SPECIFIKATIONS-position '002' har FELAKTIG tilldelad PRIS-kod!\r\n\r\n"
                                   "Aktuell PRIS-kod TILLDELAS från KONTRAKT-positionen!\r\n\r\nPRIS-kod: X"));
}

// Kind K changes the mark of the contract position alone, kind A that of the contract position and
// the call-off position together. Action S sets the mark to J and B puts it back to N.
TEST_F(ContractInvoicePositionsTest, MarksSetAndClearContractAndCallOffPositions) {
  Files({ContractPosition("001"), ContractPosition("002")}, {CallOffPosition("002")}, {}, {});
  struct Case {
    const char* kind;
    const char* pos;
    const char* action;
    // The cases build on each other, because the files are not created again in between. After the
    // second case both contract positions are marked, and the last two cases clear them one by
    // one.
    const char* contract;  // 351:1 of positions 001, 002
    const char* callOff;   // 422:1
  } cases[] = {
      {"K", "001", "S", "JN", "N"},
      {"A", "002", "S", "JJ", "J"},
      {"A", "002", "B", "JN", "N"},
      {"K", "001", "B", "NN", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + c.pos + c.action);
    // The function takes the position to mark from the current invoice position record, so filling
    // these fields stands in for reading one.
    QemFtpd().positionKind = c.kind;
    QemFtpd().contractPosition = c.pos;
    QemFtpd().calloffPosition = "001";
    short status = 1;
    VEK00702_MarkContractPositions(c.action, status);
    EXPECT_EQ(status, 0);
    const QStringList contract = StoredRecords(kContractPositions);
    EXPECT_EQ(Cut(contract[0], 351, 1) + Cut(contract[1], 351, 1), c.contract);
    EXPECT_EQ(Cut(StoredRecords(kCallOffPositions)[0], 422, 1), c.callOff);
  }
}

TEST_F(ContractInvoicePositionsTest, DeletionClearsMarksAndStopsAtAMissingPosition) {
  // All marks start as J. Positions 01 and 02 can be cleared, 03 refers to contract position 005,
  // which does not exist, and 04 would be fine again but comes after the stop.
  Files({ContractPosition("001", "U", "3", "J"), ContractPosition("002", "U", "3", "J")},
        {CallOffPosition("002", "E", "7", "J")}, {}, {},
        {InvoicePosition("01", "K", "001"), InvoicePosition("02", "A", "002"), InvoicePosition("03", "K", "005"),
         InvoicePosition("04", "K", "001")});
  // Starts at 0, the value for success, so the 1 has to come from the call.
  short status = 0;
  VEK00702_DeleteInvoicePositions(status);
  EXPECT_EQ(status, 1);
  const QStringList left = StoredRecords(kInvoicePositions);
  // The marks are cleared before an invoice position is deleted: 03 is still there because its
  // contract position was not found, and 04 was never reached.
  ASSERT_EQ(left.size(), 2);
  EXPECT_EQ(Cut(left[0], 39, 3), "005");
  const QStringList contract = StoredRecords(kContractPositions);
  // Contract position 002 is cleared through the invoice position of kind A, which also clears its
  // call-off position.
  EXPECT_EQ(Cut(contract[0], 351, 1) + Cut(contract[1], 351, 1), "NN");
  EXPECT_EQ(Cut(StoredRecords(kCallOffPositions)[0], 422, 1), "N");

  // Without a missing position every position of the invoice goes, another invoice's stays.
  Files({ContractPosition("001", "U", "3", "J")}, {}, {}, {},
        {InvoicePosition("01", "K", "001"), InvoicePosition("02", "K", "001"),
         RecordText(kInvoicePositionRecordLength, {{1, "001F000951000777" "0101M1000010001"}, {32, "K"}, {39, "001"}})});
  // Two invoice positions refer to the same contract position here, so the second one finds its
  // mark already cleared and is deleted all the same.
  VEK00702_DeleteInvoicePositions(status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(StoredRecords(kInvoicePositions).size(), 1);
  // Invoice 000951 follows directly in key order, so the deletion has to stop when the invoice
  // number changes.
  EXPECT_EQ(Cut(StoredRecords(kInvoicePositions)[0], 5, 6), "000951");
}

}  // namespace
