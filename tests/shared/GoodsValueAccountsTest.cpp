// The goods value of a contract specification from the contract's goods-value accounts:
// price ratio, two thirds above the excess limit, lines without or with several accounts,
// the account key by dimension and length, and the call-off position's price.
#include <QFile>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/QEMSBFVV.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::Workstation;

// Checks QEMSBFVV_ComputeGoodsValue against small data files that each test describes as lists of
// records. The builders place fields at their record positions, SetUp fills the shared record
// areas that select specification and contract, and Run writes the files, opens them and returns
// the three amounts as numbers. For each account a line gives quantity times the account's unit
// amount times the line price over the booked price. Above the excess limit two thirds of that
// remain. Switches and record areas keep their values between Run calls of one test.
const QString kSpecSums = Workstation::DataPath("\\QEM\\QEM-LSSP.BTR");
const QString kAccounts = Workstation::DataPath("\\QEM\\QEM-BFPD.BTR");
const QString kContractPositions = Workstation::DataPath("\\QEM\\QEM-KTPD.BTR");
const QString kCallOffPositions = Workstation::DataPath("\\QEM\\QEM-ARPD.BTR");
const QString kExecutionCodes = Workstation::DataPath("\\WUT\\WUT-UFKD.BTR");
constexpr short kLssp = 19, kBfpd = 25, kKtpd = 17, kArpd = 18, kUfkd = 27;

QString U(const char* text) { return QString::fromUtf8(text); }

// One spec-sum line of product FA 45x95 HYV 18 M3 with the length part given.
QString Line(const QString& quantity, const QString& second, const QString& price, const QString& length = "    ") {
  // The second quantity as a percentage of the first is the share compared with the excess limit:
  // 4.00 of 10.00 is 40.
  return RecordText(kSpecSumRecordLength, {{1, "001S000777N"},
                                           {12, "FA 45   95   HYV  18M3"},
                                           {34, length},
                                           {38, "1"},
                                           {60, quantity},
                                           {69, second},
                                           {79, price}});
}
// An account of contract 004500 for that product: dimensions and length as given.
QString Account(const QString& number, const QString& booked, const QString& perUnit, const QString& counted,
                const QString& dims = QString(10, ' '), const QString& moisture = "  ",
                const QString& length = "    ") {
  // The key runs from the contract number through product, dimensions, execution, moisture, unit
  // and length to the account number, which keeps several accounts of one product apart. With the
  // default arguments, dimensions, moisture and length are blank, the form used while the two key
  // switches are off.
  return RecordText(kContractBookingRecordLength,
                    {{1, "001K004500FA " + dims + "HYV  " + moisture + "M3" + length + number},
                     {53, booked},
                     {71, perUnit},
                     {87, counted}});
}
// The limit of 30 is the one most expected values here rest on: a share of 40 is reduced, a share
// of exactly 30 is not.
QString ContractPosition(const QString& ownPrice = "    100.00", const QString& limit = " 30") {
  return RecordText(kContractPositionRecordLength,
                    {{1, "001K004500001"}, {14, "F"}, {27, "HYV  "}, {240, ownPrice}, {371, limit}});
}
// The key continues the contract position with call-off number 002 and position 001, the values
// SetUp puts into the delivery position.
QString CallOffPosition(const QString& ownPrice, const QString& limit) {
  return RecordText(kCallOffPositionRecordLength, {{1, "001A004500001002001"}, {246, ownPrice}, {377, limit}});
}
// Rule "J" lets the excess reduction apply to execution HYV; with "N" the full value stands
// whatever the share.
QString ExecutionCode(const QString& excessRule = "J") {
  return RecordText(kExecutionCodeRecordLength, {{1, "001FHYV  "}, {356, excessRule}});
}

// Holds the amounts as numbers. In the tests goods takes in every account of the line, while full
// and reduced take only accounts marked "J".
struct Result {
  double goods = 0, full = 0, reduced = 0;
  short status = -1;
};

class GoodsValueAccountsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    // Company, kind and number must match the keys written by the builders, 001S000777 for the
    // lines and 001K004500 for the accounts, or nothing would be found.
    LinkArea().companyCode = "001";
    QemLshd().recordKind = "S";
    QemLshd().specNumber = "000777";
    QemKthd().recordKind = "K";
    QemKthd().contractNumber = "004500";
    // This flag and lengthSplit start as "N", so accounts are looked up with blank dimensions and
    // length until a test turns them on.
    QemKthd().flag611 = "N";
    SysFrtg().lengthSplit = "N";
    SysFrtg().goodsValueAccounts = "J";
    DeliverySpecPositionRecord& p = QemLspd();
    p.contractKind = "K";
    p.contractNumber = "004500";
    p.contractPosition = "001";
    p.calloffNumber = "002";
    p.calloffPosition = "001";
  }
  // The defaults give a contract position with price 100.00 and limit 30, no call-off position,
  // and an execution under the excess rule. An empty list still creates its file, just without
  // records.
  Result Run(const QStringList& lines, const QStringList& accounts,
             const QStringList& contract = {ContractPosition()}, const QStringList& callOff = {},
             const QString& excessRule = "J") {
    const struct {
      QString path;
      int length, keyLength;
      QStringList records;
    } files[] = {{kSpecSums, kSpecSumRecordLength, kSpecSumKeyLength, lines},
                 {kAccounts, kContractBookingRecordLength, kContractBookingKeyLength, accounts},
                 {kContractPositions, kContractPositionRecordLength, kContractPositionKeyLength, contract},
                 {kCallOffPositions, kCallOffPositionRecordLength, kCallOffPositionKeyLength, callOff},
                 {kExecutionCodes, kExecutionCodeRecordLength, kExecutionCodeKeyLength, {ExecutionCode(excessRule)}}};
    // A test may call Run several times, so the channels are closed before the files under them
    // are removed and written anew.
    for (short channel : {kLssp, kBfpd, kKtpd, kArpd, kUfkd}) BTRWRARD_CloseChannel(channel);
    for (const auto& f : files) {
      QFile::remove(ws->Host(f.path));
      ws->CreateDataFile(f.path, f.length, f.keyLength, f.records);
    }
    short status = 1;
    QEM_LSSP_Open(kLssp, status);
    QEM_BFPD_Open(kBfpd, status);
    QEM_KTPD_Open(kKtpd, status);
    QEM_ARPD_Open(kArpd, status);
    WUT_UFKD_Open(kUfkd, status);
    QString goods = "x", full = "x", reduced = "x";
    Result r;
    QEMSBFVV_ComputeGoodsValue(kLssp, kBfpd, kKtpd, kArpd, kUfkd, goods, full, reduced, r.status);
    // The amounts come back as text and are turned into numbers here, so the tests can compare
    // them with a small tolerance; thirds have no exact decimal form.
    r.goods = Val(goods);
    r.full = Val(full);
    r.reduced = Val(reduced);
    return r;
  }
};

TEST_F(GoodsValueAccountsTest, ValuesByRatioShareAndLimit) {
  struct Case {
    const char* name;
    QStringList lines, accounts;
    QString excessRule;
    double goods, full, reduced;
  };
  // In the first case account 1 gives 10 x 50 x 100/100 = 500 and account 2 gives 10 x 30 x
  // 100/200 = 150. Two thirds are 333.33 and 100, which add up to goods. Account 2 is marked "N",
  // so full stays 500 and reduced 333.33. In the fourth case the line price 80 over the booked 40
  // doubles the value: 10 x 10 x 2 = 200.
  const QList<Case> cases = {
      // share 40.00 above limit 30: two thirds of each account; a ratio of 1/2 on the second.
      {"share above limit",
       {Line("   10.00", "    4.00", "    100.00")},
       {Account("1", "    100.00", "     50.00", "J"), Account("2", "    200.00", "     30.00", "N")},
       "J", 1000.0 / 3 + 100, 500, 1000.0 / 3},
      {"execution outside the excess rule",
       {Line("   10.00", "    4.00", "    100.00")},
       {Account("1", "    100.00", "     50.00", "J")},
       "N", 500, 500, 500},
      {"booked price zero gives nothing",
       {Line("   10.00", "    1.00", "    100.00")},
       {Account("1", "      0.00", "     50.00", "J")},
       "J", 0, 0, 0},
      {"share at the limit is not reduced",
       {Line("   10.00", "    3.00", "     80.00")},
       {Account("1", "     40.00", "     10.00", "J")},
       "J", 200, 200, 200},
      {"quantity zero: no share, no reduction",
       {Line("    0.00", "    4.00", "    100.00")},
       {Account("1", "    100.00", "     50.00", "J")},
       "J", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = Run(c.lines, c.accounts, {ContractPosition()}, {}, c.excessRule);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.goods, c.goods, 1e-6);
    EXPECT_NEAR(r.full, c.full, 1e-6);
    EXPECT_NEAR(r.reduced, c.reduced, 1e-6);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(GoodsValueAccountsTest, LineWithoutAccountCountsAtItsFullAmount) {
  // With no account the line counts as quantity times price, 10 x 100 = 1000, and the share of 40
  // still brings the reduced amount down to two thirds.
  Result r = Run({Line("   10.00", "    4.00", "    100.00")}, {});
  EXPECT_NEAR(r.full, 1000, 1e-6);
  EXPECT_NEAR(r.reduced, 2000.0 / 3, 1e-6);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown().last().level, 2);
  // The message shows blanks of the length field as middle dots, four of them for an empty length.
  EXPECT_EQ(Shown().last().text,
            U("Läst SPECIFIKATIONS-post 'FA 45   95   HYV  18M3····' har INGA registrerade VARUVÄRDES-konton!"
              "\r\n\r\nNotera UPPGIFTEN då VARUVÄRDET blir HELA beloppet!"));

  SysFrtg().goodsValueAccounts = "N";
  r = Run({Line("   10.00", "    1.00", "    100.00")}, {});
  EXPECT_NEAR(r.goods, 1000, 1e-6);
  // Still the one dialog from the first run: with the switch at "N" the same value is used without
  // a message.
  EXPECT_EQ(Shown().size(), 1);
}

TEST_F(GoodsValueAccountsTest, SeveralCountedAccountsAreAllAddedAndReported) {
  const Result r = Run({Line("   10.00", "    1.00", "    100.00", "48 0")},
                       {Account("1", "    100.00", "      5.00", "J"), Account("2", "    100.00", "      7.00", "J")});
  // Both accounts are marked "J" and have ratio 1, so the sum is 10 x 5 + 10 x 7 = 120.
  EXPECT_NEAR(r.full, 120, 1e-6);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown().last().text,
            U("Läst SPECIFIKATIONS-post 'FA 45   95   HYV  18M348·0' har FLERA registrerade VARUVÄRDES-konton!"
              "\r\n\r\nNotera UPPGIFTEN och ÄNDRA via QEM-R03 programmet!"));
}

TEST_F(GoodsValueAccountsTest, AccountKeyByDimensionAndLength) {
  const QString dims = "45   95   ";
  const QStringList accounts = {Account("1", "    100.00", "      5.00", "J", dims, "18", "4800")};
  // Silences the message about a missing account; an account that is found is still used, as the
  // value 50 below shows.
  SysFrtg().goodsValueAccounts = "N";
  // Without the two switches the account keyed by dimension and length is not found.
  EXPECT_NEAR(Run({Line("   10.00", "    1.00", "    100.00", "4800")}, accounts).full, 1000, 1e-6);
  // With both switches on, the key takes in dimensions, moisture and length, so the account is
  // found and gives 10 x 5 = 50 instead of the whole line amount of 1000.
  QemKthd().flag611 = "J";
  SysFrtg().lengthSplit = "J";
  EXPECT_NEAR(Run({Line("   10.00", "    1.00", "    100.00", "4800")}, accounts).full, 50, 1e-6);
  // A length of 45 or less never goes into the key.
  EXPECT_NEAR(Run({Line("   10.00", "    1.00", "    100.00", "  45")},
                  {Account("1", "    100.00", "      5.00", "J", dims, "18", "    ")})
                  .full,
              50, 1e-6);
}

TEST_F(GoodsValueAccountsTest, CallOffPositionPriceAndItsFallback) {
  // Kind "A" makes the routine look for the call-off position first; the key parts were set in
  // SetUp.
  QemLspd().contractKind = "A";
  const QStringList lines = {Line("   10.00", "    4.00", "    100.00")};
  const QStringList accounts = {Account("1", "    100.00", "     50.00", "J")};
  // The call-off position's own limit 50 keeps the share 40 unreduced.
  Result r = Run(lines, accounts, {ContractPosition()}, {CallOffPosition("    120.00", " 50")});
  // 10 x 50 x 100/100 = 500: the position's own price of 120 does not enter the ratio, which uses
  // the line price.
  EXPECT_NEAR(r.reduced, 500, 1e-6);
  EXPECT_TRUE(Shown().isEmpty());
  // Without its own price the contract position's price and limit 30 apply.
  r = Run(lines, accounts, {ContractPosition()}, {CallOffPosition("      0.00", " 50")});
  // A price of zero sets aside the whole call-off position, its limit of 50 included, so the share
  // of 40 is above 30 again and two thirds of 500 remain.
  EXPECT_NEAR(r.reduced, 1000.0 / 3, 1e-6);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown().last().text, U("Läst AVROPS-position '001A004500001002001' har INGEN registrerad PRIS-uppgift!"
                                   "\r\n\r\nTilldelar PRISET från KONTRAKT-positionen!"));
}

TEST_F(GoodsValueAccountsTest, MissingContractPositionEndsWithStatusOne) {
  // The second empty list is the contract file, so the position named in the delivery record
  // cannot be read; only the status and the presence of a dialog are checked, not the amounts.
  const Result r = Run({Line("   10.00", "    4.00", "    100.00")}, {}, {});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(Shown().isEmpty());
}

}  // namespace
