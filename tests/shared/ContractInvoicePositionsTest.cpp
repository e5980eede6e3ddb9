// The contract side of the invoice positions: the start-up write-back into the delivery
// specification, the invoiced marks of contract and call-off positions, and the deletion of
// an invoice's old positions.
#include <QFile>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_ARPD.h"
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

QString U(const char* text) { return QString::fromUtf8(text); }

// Contract 004500 position <pos>: price code <code>, price number <number>, invoiced flag.
QString ContractPosition(const QString& pos, const QString& code = "U", const QString& number = "3",
                         const QString& invoiced = "N") {
  return RecordText(kContractPositionRecordLength,
                    {{1, "001K004500" + pos}, {208, "M3"}, {215, "M3"}, {250, " 2.50"}, {351, invoiced},
                     {436, code}, {493, number}});
}
QString CallOffPosition(const QString& pos, const QString& code = "E", const QString& number = "7",
                        const QString& invoiced = "N") {
  return RecordText(kCallOffPositionRecordLength,
                    {{1, "001A004500" + pos + "002" + "001"}, {214, "ST"}, {221, "ST"}, {256, " 1.00"},
                     {383, number}, {422, invoiced}, {478, code}});
}
// Specification 000777 position <n> of package <package> against contract position <pos>.
QString SpecPosition(const QString& n, const QString& package, const QString& pos, const QString& kind = "K",
                     const QString& company = "   ") {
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
  return RecordText(kPackageRecordLength, {{1, "001" + package + "0001"}, {369, pieces}, {375, metres}, {383, volume}});
}
QString InvoicePosition(const QString& n, const QString& kind, const QString& pos) {
  return RecordText(kInvoicePositionRecordLength,
                    {{1, "001F000950000777" "01" + n + "M" + "1000" + n + "0001"}, {32, kind}, {33, "004500"},
                     {39, pos}, {42, "002"}, {45, "001"}});
}

class ContractInvoicePositionsTest : public FrameTest {
 protected:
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
    s.packageStoreFChannel = 21;
    s.packageStoreHChannel = 22;
    s.showCount = [this](int n) { shownCount = n; };
  }
  void Files(const QStringList& contract, const QStringList& callOff, const QStringList& spec,
             const QStringList& packages, const QStringList& invoice = {}) {
    const struct {
      QString path;
      int length, keyLength;
      const QStringList& records;
    } files[] = {{kContractPositions, kContractPositionRecordLength, kContractPositionKeyLength, contract},
                 {kCallOffPositions, kCallOffPositionRecordLength, kCallOffPositionKeyLength, callOff},
                 {kSpecPositions, kSpecPositionRecordLength, kSpecPositionKeyLength, spec},
                 {kPackages, kPackageRecordLength, kPackageKeyLength, packages},
                 {kInvoicePositions, kInvoicePositionRecordLength, kInvoicePositionKeyLength, invoice}};
    for (short channel : {10, 15, 17, 18, 20}) BTRWRARD_CloseChannel(channel);
    for (const auto& f : files) {
      QFile::remove(ws->Host(f.path));
      ws->CreateDataFile(f.path, f.length, f.keyLength, f.records);
    }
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
  }
  // pieces, metres, volume and price number of each stored specification position
  static QStringList WrittenBack() {
    QStringList out;
    for (const QString& r : StoredRecords(kSpecPositions))
      out << Cut(r, 112, 6) + "|" + Cut(r, 118, 8) + "|" + Cut(r, 126, 6) + "|" + Cut(r, 99, 1);
    return out;
  }
  int shownCount = -1;
};

TEST_F(ContractInvoicePositionsTest, StartPassWritesPackageQuantitiesAndPriceNumber) {
  Files({ContractPosition("001"), ContractPosition("002", "E", "4")}, {CallOffPosition("002")},
        {SpecPosition("01", "100001", "001"), SpecPosition("02", "100002", "002", "A", "***")},
        {Package("100001", "    12", "   36.00", "01.250"), Package("100002", "     5", "   10.50", "00.500")});
  int count = 0;
  VEK00702_UpdateSpecPositions(count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(shownCount, 2);
  EXPECT_TRUE(ContractInvoice().startPassComplete);
  EXPECT_DOUBLE_EQ(ContractInvoice().specVolume, 1.75);
  // A call-off delivery takes the call-off position's price number; the units stay the contract's.
  EXPECT_EQ(WrittenBack(), QStringList({"    12|   36.00|01.250|3", "     5|   10.50|00.500|7"}));
  EXPECT_EQ(ContractInvoice().quantityUnit, "M3");
  EXPECT_EQ(ContractInvoice().priceCurrencyCode, "E");
  EXPECT_DOUBLE_EQ(ContractInvoice().positionDiscount, 1.0);
  EXPECT_EQ(ContractInvoice().packageCompany, "001");

  // A package changed in its store shows at the next start.
  Files({ContractPosition("001")}, {}, {SpecPosition("01", "100001", "001")},
        {Package("100001", "    10", "   30.00", "01.000")});
  VEK00702_UpdateSpecPositions(count);
  EXPECT_EQ(WrittenBack(), QStringList({"    10|   30.00|01.000|3"}));
}

TEST_F(ContractInvoicePositionsTest, MissingContractPositionStopsThePass) {
  Files({ContractPosition("001")}, {},
        {SpecPosition("01", "100001", "001"), SpecPosition("02", "100002", "009"), SpecPosition("03", "100001", "001")},
        {Package("100001", "    12", "   36.00", "01.250"), Package("100002", "     5", "   10.50", "00.500")});
  int count = 0;
  VEK00702_UpdateSpecPositions(count);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(ContractInvoice().startPassComplete);
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_EQ(WrittenBack(), QStringList({"    12|   36.00|01.250|3", "      |        |      |0",
                                        "      |        |      |0"}));
}

TEST_F(ContractInvoicePositionsTest, EmptySpecificationWritesNothing) {
  Files({ContractPosition("001")}, {}, {}, {});
  int count = 5;
  VEK00702_UpdateSpecPositions(count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(shownCount, -1);
  EXPECT_TRUE(ContractInvoice().startPassComplete);
}

TEST_F(ContractInvoicePositionsTest, WrongPriceCodeIsReplacedByTheContractPositions) {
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

TEST_F(ContractInvoicePositionsTest, MarksSetAndClearContractAndCallOffPositions) {
  Files({ContractPosition("001"), ContractPosition("002")}, {CallOffPosition("002")}, {}, {});
  struct Case {
    const char* kind;
    const char* pos;
    const char* action;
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
  Files({ContractPosition("001", "U", "3", "J"), ContractPosition("002", "U", "3", "J")},
        {CallOffPosition("002", "E", "7", "J")}, {}, {},
        {InvoicePosition("01", "K", "001"), InvoicePosition("02", "A", "002"), InvoicePosition("03", "K", "005"),
         InvoicePosition("04", "K", "001")});
  short status = 0;
  VEK00702_DeleteInvoicePositions(status);
  EXPECT_EQ(status, 1);
  const QStringList left = StoredRecords(kInvoicePositions);
  ASSERT_EQ(left.size(), 2);
  EXPECT_EQ(Cut(left[0], 39, 3), "005");
  const QStringList contract = StoredRecords(kContractPositions);
  EXPECT_EQ(Cut(contract[0], 351, 1) + Cut(contract[1], 351, 1), "NN");
  EXPECT_EQ(Cut(StoredRecords(kCallOffPositions)[0], 422, 1), "N");

  // Without a missing position every position of the invoice goes, another invoice's stays.
  Files({ContractPosition("001", "U", "3", "J")}, {}, {}, {},
        {InvoicePosition("01", "K", "001"), InvoicePosition("02", "K", "001"),
         RecordText(kInvoicePositionRecordLength, {{1, "001F000951000777" "0101M1000010001"}, {32, "K"}, {39, "001"}})});
  VEK00702_DeleteInvoicePositions(status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(StoredRecords(kInvoicePositions).size(), 1);
  EXPECT_EQ(Cut(StoredRecords(kInvoicePositions)[0], 5, 6), "000951");
}

}  // namespace
