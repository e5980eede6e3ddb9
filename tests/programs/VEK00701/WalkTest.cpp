// The contract invoice registration's start-up walk: each position gets its package's figures
// written back and counts into its spec sum at the contract's or call-off's price, then the
// goods value is worked out; spec sums are checked and article lines recomputed.
#include "tests/programs/VEK00701/ContractFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00701::MASTER;

namespace {

const QString kToday = "20221019";
// The spec sum of the fixture's position: species F, quality A, 50 x 100, execution 00100,
// moisture 18, unit M3, no length part, price number 1.
const QString kSumKey = "001S000200NFA 50   100  0010018M3    1";

class ContractWalkTest : public ContractFixture {
 protected:
  static QString Position(const QString& number) {
    return Stored("\\QEM\\QEM-LSPD.BTR", "001S00020001" + number);
  }
  static QString Sum() { return Stored("\\QEM\\QEM-LSSP.BTR", kSumKey); }
};

TEST_F(ContractWalkTest, PositionsTakeTheirPackagesAndCountIntoTheirSpecSum) {
  // A second package of the same product whose price number is blank: it counts as "1".
  records["\\QEM\\QEM-LSPD.BTR"] << ContractSpecPosition("02", "100002", {{99, " "}});
  records["\\WUT\\WUT-PSML.BTR"] << ContractPackage("100002");
  MASTER& m = Start();
  EXPECT_EQ(ended, 0) << Texts().join("|").toStdString();
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();

  for (const char* number : {"01", "02"}) {
    SCOPED_TRACE(number);
    const QString p = Position(number);
    EXPECT_EQ(Cut(p, 89, 8), "  10.000");
    EXPECT_EQ(Cut(p, 99, 1), "1");
    EXPECT_EQ(Cut(p, 112, 6), "   400");
    EXPECT_EQ(Cut(p, 118, 8), " 2000.00");
    EXPECT_EQ(Cut(p, 126, 6), "10.000");
  }
  const QString sum = Sum();
  ASSERT_FALSE(sum.isEmpty()) << StoredRecords(Path("\\QEM\\QEM-LSSP.BTR")).join("|").toStdString();
  const std::vector<std::tuple<int, int, QString>> fields = {
      {39, 10, " 50  100  "}, {49, 2, "3M"},          {51, 3, "  2"},         {54, 2, "M3"},
      {56, 3, "100"},         {60, 8, "  20.000"},    {69, 8, "  20.000"},    {77, 2, "M3"},
      {79, 10, "   1000.00"}, {89, 6, "000300"},      {95, 3, "001"},         {98, 3, "001"},
      {101, 3, "001"},        {104, 3, "  2"},        {107, 1, "N"},          {108, 12, "000010000020"},
      {132, 4, "AB  "},       {136, 8, kToday}};
  for (const auto& [pos, width, value] : fields) EXPECT_EQ(Cut(sum, pos, width), value) << pos;

  // Two positions walked, 20 m3 at the call-off's 1,000.00 a m3, converted at the contract's 10.5.
  EXPECT_EQ(m.LblAntal->text(), "2");
  EXPECT_EQ(m.LblVolym[1]->text(), "    20.0");
  EXPECT_EQ(m.LblBlpp[0]->text(), "      20000.00");
  EXPECT_EQ(m.LblBlpp[1]->text(), "      20000.00");
  EXPECT_EQ(m.LblKblp[1]->text(), "       1904.76");
  // No article lines: zeros, right-aligned.
  EXPECT_EQ(m.LblVolym[2]->text(), "    0.0");
  EXPECT_EQ(m.LblBlpp[2]->text(), "          0.00");
  EXPECT_TRUE(m.LblTrans->text().isEmpty());
  EXPECT_TRUE(m.LblKblp[2]->text().isEmpty());
}

// Chosen: the linking program keeps the spec sums' quantities and counters, so a new start
// adds them only to a spec sum it inserts itself; an existing one gets the other fields.
TEST_F(ContractWalkTest, ASecondStartDoesNotGrowTheSpecSums) {
  Start();
  const QString first = Sum();
  ASSERT_EQ(Cut(first, 60, 8), "  10.000");
  Launch();
  EXPECT_EQ(ended, 0) << Texts().join("|").toStdString();
  const QString second = Sum();
  EXPECT_EQ(second, first);
}

TEST_F(ContractWalkTest, AnExistingSpecSumKeepsItsPriceQuantitiesAndCounters) {
  records["\\QEM\\QEM-LSSP.BTR"] << RecordText(kSpecSumRecordLength, {{1, kSumKey},
                                                                      {51, "999"},
                                                                      {56, " 90"},
                                                                      {60, "  55.000"},
                                                                      {69, "  54.000"},
                                                                      {79, "    900.00"},
                                                                      {104, "999"},
                                                                      {107, "J"}});
  Start();
  const QString sum = Sum();
  EXPECT_EQ(Cut(sum, 51, 3), "999");
  EXPECT_EQ(Cut(sum, 56, 3), " 90");
  EXPECT_EQ(Cut(sum, 60, 8), "  55.000");
  EXPECT_EQ(Cut(sum, 69, 8), "  54.000");
  EXPECT_EQ(Cut(sum, 79, 10), "    900.00");
  EXPECT_EQ(Cut(sum, 104, 3), "999");
  EXPECT_EQ(Cut(sum, 107, 1), "J");
  // Identities and stamp are the walk's.
  EXPECT_EQ(Cut(sum, 89, 15), "000300001001001");
  EXPECT_EQ(Cut(sum, 132, 12), "AB  " + kToday);
}

// Positions the walk must leave alone: written nothing, counted nowhere.
TEST_F(ContractWalkTest, APositionThatCannotBePricedOrWhosePackageIsGoneIsSkipped) {
  struct Case {
    const char* name;
    QString position;  // the second position
    QString message;   // a part of its message
  };
  const Case cases[] = {
      {"contract position missing", ContractSpecPosition("02", "100001", {{33, "009"}}), "001K000300009"},
      {"call-off position missing", ContractSpecPosition("02", "100001", {{39, "009"}}), "001A000300001001009"},
      {"package missing", ContractSpecPosition("02", "100009"), "001100009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    records.clear();
    SetUp();
    records["\\QEM\\QEM-LSPD.BTR"] << c.position;
    MASTER& m = Start();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Texts().join("|").contains(c.message)) << Texts().join("|").toStdString();
    EXPECT_EQ(m.LblAntal->text(), "1");
    EXPECT_EQ(Position("02"), c.position);
    EXPECT_EQ(Cut(Sum(), 51, 3), "  1");
    EXPECT_EQ(Cut(Sum(), 60, 8), "  10.000");
    EXPECT_EQ(m.LblVolym[1]->text(), "    10.0");
  }
}

TEST_F(ContractWalkTest, WithoutCallOffsTheContractPriceCounts) {
  contract = contract.left(927) + "N" + contract.mid(928);
  records["\\QEM\\QEM-LSPD.BTR"] = {ContractSpecPosition("01", "100001", {{26, "K"}})};
  MASTER& m = Start();
  EXPECT_EQ(ended, 0) << Texts().join("|").toStdString();
  EXPECT_EQ(Cut(Sum(), 79, 10), "   1200.00");
  EXPECT_EQ(Cut(Sum(), 108, 12), QString(12, QChar(' ')));
  EXPECT_EQ(m.LblBlpp[0]->text(), "      12000.00");
}

// The goods value warns and values at the contract's price; the spec sum takes the call-off's 0.
TEST_F(ContractWalkTest, ACallOffPriceOfZeroGoesIntoTheSpecSum) {
  QString& callOffPosition = records["\\QEM\\QEM-ARPD.BTR"][0];
  callOffPosition = callOffPosition.left(245) + "      0.00" + callOffPosition.mid(255);
  Start();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Texts().join("|").contains(U("har INGEN registrerad PRIS-uppgift!"))) << Texts().join("|").toStdString();
  EXPECT_EQ(Cut(Sum(), 79, 10), "      0.00");
  EXPECT_EQ(Cut(Sum(), 107, 1), "N");
  EXPECT_EQ(Cut(Sum(), 56, 3), "100");
}

TEST_F(ContractWalkTest, AZeroQuantityInThePriceUnitIsWrittenBackButNotSummed) {
  // Priced in pieces, of a package without pieces.
  records["\\QEM\\QEM-LSPD.BTR"] = {ContractSpecPosition("01", "100001", {{82, "ST"}})};
  QString& package = records["\\WUT\\WUT-PSML.BTR"][0];
  package = package.left(368) + "     0" + package.mid(374);
  MASTER& m = Start();
  EXPECT_EQ(m.LblAntal->text(), "1");
  EXPECT_EQ(Cut(Position("01"), 89, 8), "  10.000");
  EXPECT_TRUE(Sum().isEmpty());
}

TEST_F(ContractWalkTest, SpecSumsWithAMissingExecutionCodeEndTheirCheckAndTheStartGoesOn) {
  records["\\QEM\\QEM-LSSP.BTR"] << RecordText(kSpecSumRecordLength, {{1, "001S000200NXA 50   100  99999"}});
  MASTER& m = Start();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Texts().join("|").contains("001X99999")) << Texts().join("|").toStdString();
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
}

TEST_F(ContractWalkTest, ArticleLinesAreRecomputedAndTheirAmountShownAsRead) {
  Put(spec, 535, 7, " 1.0000");
  records["\\QEM\\QEM-LSAP.BTR"] << RecordText(kDeliverySpecArticleLength, {{1, "001S0002000101   "},
                                                                           {19, "LIST "},
                                                                           {24, Fit("LIST45", 20)},
                                                                           {188, "   120.00"},
                                                                           {197, "LM"},
                                                                           {199, "     1"},
                                                                           {231, "         10.00"},
                                                                           {264, "         99.00"},
                                                                           {493, "N"}});
  records["\\DUQ\\DUQ-ATKL.BTR"] << RecordText(kArticleRecordLength,
                                               {{1, "001LIST " + Fit("LIST45", 20)}, {59, "0"}, {211, "  45"}, {215, "  95"}});
  MASTER& m = Start();
  EXPECT_EQ(ended, 0) << Texts().join("|").toStdString();
  // 45 x 95 mm x 120 m = 0.513 m3; the amount as it was read, not as recomputed.
  EXPECT_EQ(m.LblVolym[2]->text(), "    0.5") << Texts().join("|").toStdString();
  EXPECT_EQ(m.LblBlpp[2]->text(), "         99.00");
  EXPECT_TRUE(m.LblTrans->text().isEmpty());
  EXPECT_NE(Cut(Stored("\\QEM\\QEM-LSAP.BTR", "001S000200"), 264, 14), "         99.00");
}

}  // namespace
