// [OK] on the contract side: the invoice's positions (with their invoiced marks) and spec-sum
// lines deleted and built again at the contract's and call-off's prices, article lines only
// added, the head totalled and every article line checked; the refusals that end it.
#include "tests/programs/VEK00702/ContractPositionsFixture.h"

#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00602::MASTER;

namespace {

// The key fills positions 1 to 31 of an invoice position, with the package number at 22, so the
// first field checked behind it starts at 32.
const QString kPositionKey = "001F0001240001000101F200001    ";

// The caller passes the stock in its full width of ten characters, since the tests read it back as
// 317:10 and compare it with its leading blanks.
QString ArticleRecordText(const QString& stock) {
  return RecordText(kArticleRecordLength,
                    {{1, "001LIST " + Fit("LIST45", 20)}, {59, "0"}, {202, "2"}, {211, "0045"}, {215, "0095"},
                     {317, stock}});
}

// The members are public because the change functions in the refusal rows are plain functions
// outside the class and reach contract, contractHead, execution and records through a reference.
class ContractRebuildTest : public ContractPositionsFixture {
 public:
  void SetUp() override {
    ContractPositionsFixture::SetUp();
    Put(company, 465, 1, "N");
    // Both positions are held in members and not yet in their files, so that a test can still
    // alter them with Put. They are filed by Begin, and a change made after that no longer reaches
    // the program.
    contract = ContractPosition("001");
    callOff = CallOffPosition("001");
  }

  // One package of store F against contract position 001 (kind "K") or its call-off ("A").
  void OnePackage(const QString& kind = "K") {
    // A package has to stand in both files: the specification position names it and the package
    // file describes it. The refusal row MissingPackage empties the second file to break that
    // pair.
    records["\\QEM\\QEM-LSPD.BTR"] << ContractSpecPosition("01", "200001", "001", kind);
    records["\\WUT\\WUT-PSFL.BTR"] << ContractPackage("200001");
  }

  // Prepending keeps position 001 ahead of anything the test has already appended, such as
  // position 002 in the test with two price numbers.
  MASTER& Begin() {
    records["\\QEM\\QEM-KTPD.BTR"].prepend(contract);
    records["\\QEM\\QEM-ARPD.BTR"].prepend(callOff);
    return Start();
  }
  // [OK] pressed on a started program.
  MASTER& Built() {
    // The messages are counted after the start and before the press. Moving the count below the
    // click would hide the messages of [OK] from Later, and the checks for an empty list would
    // then pass whatever was reported.
    MASTER& m = Begin();
    atOk_ = Shown().size();
    m.CmdKlar_Click();
    return m;
  }
  QStringList Later() const { return Texts().mid(atOk_); }
  // The key is given without its price number, which stands at 38, so the same call finds the line
  // under price number 3 for a contract delivery and under 7 for a call-off.
  static QString Line() { return StoredOne("\\QEM\\QEM-FTSP.BTR", "001F000124N"); }
  static QString Position() { return StoredOne("\\QEM\\QEM-FTPD.BTR", kPositionKey); }

  QString contract, callOff;
  qsizetype atOk_ = 0;
};

TEST_F(ContractRebuildTest, AContractDeliveryFieldByField) {
  OnePackage();
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  EXPECT_TRUE(Later().isEmpty()) << Later().join("|").toStdString();
  EXPECT_EQ(m.focusWidget(), m.CmdNext);
  // The date is taken once and expected in both records, at 190 in the position and at 241 in the
  // line. The own prices in the position follow from the currency prices at the rate 10.5000:
  // 12.00 gives 126.00 and 4.00 gives 42.00.
  const QString today = Now().toString("yyyyMMdd");
  // Dimensions from the package; limit, discount and prices from the contract position.
  ExpectFields(Position(), {{32, "K004500001002001D"},
                            {49, "FA  40.0100.0HYV    0"},
                            {70, "3M3"},
                            {73, " 30"},
                            {76, "     12.00"},
                            {86, "J"},
                            {87, "      4.00"},
                            {97, "J"},
                            {98, "DE10.5000EUR"},
                            {110, "    126.00"},
                            {120, "     42.00"},
                            {130, " 2.50"},
                            {135, "2000"},
                            {139, "    0.400"},
                            {148, "M3   NPN01"},
                            {158, QString(12, ' ')},
                            {190, "AB  " + today}});
  // Keyed by the price number written back at start.
  const QString line = Line();
  EXPECT_EQ(Cut(line, 38, 1), "3");
  // The text expected at 39 spans several fields: the store F, the package count "  1" at 40, the
  // limit " 30" at 43 and a 3 at 46. The quantity 0.400 of the single package is expected at both
  // 213 and 222.
  ExpectFields(line, {{39, "F  1 303"},
                      {47, "     12.00J"},
                      {58, "DE10.5000EUR    126.00 2.50"},
                      {211, "0"},
                      {213, "   0.400"},
                      {222, "   0.400"},
                      {230, "M3NNNNNUN01"},
                      {241, "AB  " + today}});
  // The mark at 351 is the contract position's own trace of being invoiced. A refused build leaves
  // it at N, as RefusalTest checks, so J here can only come from the build.
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-KTPD.BTR", "001K004500001"), 351, 1), "J");
}

TEST_F(ContractRebuildTest, ACallOffDeliveryTakesTheCallOffsFieldsInTheContractsUnits) {
  // J says that the contract has call-offs. With N the program starts even when there is no
  // call-off head, so a delivery against a call-off needs the flag set before the start.
  Put(contractHead, 928, 1, "J");
  OnePackage("A");
  // The currency price expected below is worked backwards from the own price: 50.00 divided by
  // 10.5 is 4.7619, stored as 4.76. It is the same rate that turns 5.00 into 52.50 in the price
  // cases.
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  EXPECT_TRUE(Later().isEmpty()) << Later().join("|").toStdString();
  // Own price 50.00 at the call-off's rate; the quantity in the contract position's M3.
  ExpectFields(Position(), {{32, "A"},
                            {73, " 20"},
                            {76, "      4.76"},
                            {86, "N"},
                            {110, "     50.00"},
                            {130, " 1.00"},
                            {139, "    0.400"},
                            {158, "REF339REF345"}});
  const QString line = Line();
  EXPECT_EQ(Cut(line, 38, 1), "7");
  ExpectFields(line, {{43, " 20"}, {213, "   0.400"}, {237, "E"}});
  // A call-off delivery marks two records, the call-off position at 422 and also the contract
  // position it belongs to at 351.
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-KTPD.BTR", "001K004500001"), 351, 1), "J");
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-ARPD.BTR", "001A004500001"), 422, 1), "J");
}

// An execution outside the excess rule: the limit 100 holds for this build only, the contract
// position keeps its own.
TEST_F(ContractRebuildTest, AnExecutionWithoutTheExcessRuleTakesTheLimit100InMemory) {
  Put(execution, 356, 1, "N");
  OnePackage();
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  ExpectFields(Position(), {{73, "100"}, {87, "      0.00"}, {97, "N"}});
  EXPECT_EQ(Cut(Line(), 43, 3), "100");
  // This reads the contract position from its file, not from the invoice. The build writes that
  // record for its invoiced mark, so a limit of 100 left in its fields at that moment would be
  // saved over the 30.
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-KTPD.BTR", "001K004500001"), 371, 3), " 30");
}

// Prices by delivery kind and price code, one case a row.
struct PriceCase {
  const char* name;
  const char* kind;
  // The codes in the rows are E for a price in own currency, U for one in foreign currency and N
  // for no price. X is none of these and brings out the message.
  const char* contractCode;
  const char* callOffCode;
  const char* currencyPrice;  // 76:10
  const char* ownPrice;       // 110:10
  const char* flag;           // 86:1
  bool message;               // the wrong code reported
};

class PriceTest : public ContractRebuildTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceTest, PricesThePosition) {
  const PriceCase& c = GetParam();
  Put(contract, 436, 1, c.contractCode);
  Put(callOff, 478, 1, c.callOffCode);
  // The flag goes with call-off rows alone, so the contract rows also cover a contract without
  // call-offs.
  if (QString(c.kind) == "A") Put(contractHead, 928, 1, "J");
  OnePackage(c.kind);
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  ExpectFields(Position(), {{76, c.currencyPrice}, {86, c.flag}, {110, c.ownPrice}});
  // A wrong code is reported but does not end [OK]: the check above already requires [Next] to be
  // enabled in these rows too. Exactly one message is expected, naming the specification position
  // and the code found.
  if (c.message) {
    ASSERT_EQ(Later().size(), 1);
    EXPECT_EQ(Later()[0], U("Läst SPECIFIKATIONS-position '001' har FELAKTIG tilldelad PRIS-kod!\r\n\r\n"
                            "Aktuell PRIS-kod TILLDELAS från KONTRAKT-positionen!\r\n\r\nPRIS-kod: X"));
  } else {
    EXPECT_TRUE(Later().isEmpty()) << Later().join("|").toStdString();
  }
}

// The price that is not entered is worked out at 10.5: 120.00 in own currency gives 11.43, and
// 5.00 in foreign currency gives 52.50. The call-off rows give the two positions different codes
// to show that the call-off's own code decides as long as it is a known one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceTest,
    ::testing::Values(PriceCase{"ContractOwnCurrency", "K", "E", "E", "     11.43", "    120.00", "J", false},
                      PriceCase{"ContractNoPrice", "K", "N", "E", "      0.00", "      0.00", "J", false},
                      PriceCase{"CallOffForeign", "A", "E", "U", "      5.00", "     52.50", "J", false},
                      PriceCase{"CallOffNoPrice", "A", "U", "N", "      0.00", "      0.00", "N", false},
                      // The contract position's code stands in; the price stays the call-off's.
                      PriceCase{"CallOffWrongCode", "A", "U", "X", "      5.00", "     52.50", "J", true}),
    [](const ::testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

TEST_F(ContractRebuildTest, TwoPriceNumbersGiveTwoLines) {
  // Position 002 gets price number 4 while position 001 keeps 3, the number seen in the single
  // delivery. The lines are gathered by price number, so the two packages must not end up in one
  // line with a count of 2.
  records["\\QEM\\QEM-KTPD.BTR"] << ContractPosition("002", "U", "4");
  records["\\QEM\\QEM-LSPD.BTR"] << ContractSpecPosition("01", "200001") << ContractSpecPosition("02", "200002", "002");
  records["\\WUT\\WUT-PSFL.BTR"] << ContractPackage("200001") << ContractPackage("200002");
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  const QStringList lines = Stored("\\QEM\\QEM-FTSP.BTR");
  ASSERT_EQ(lines.size(), 2);
  // Joining the two cuts checks the order as well as the values: the line for price number 3 is
  // stored before the one for 4.
  EXPECT_EQ(Cut(lines[0], 38, 1) + Cut(lines[1], 38, 1), "34");
  EXPECT_EQ(Cut(lines[0], 40, 3) + Cut(lines[1], 40, 3), "  1  1");
  EXPECT_EQ(Stored("\\QEM\\QEM-FTPD.BTR").size(), 2);
}

// Counted in pieces, priced by m3: the line's quantities are m3 with three decimals, whatever
// the customer's price unit.
TEST_F(ContractRebuildTest, QuantitiesAreInTheContractPositionsPriceUnit) {
  // The contract position has two units, the counted one at 208 and the priced one at 215. Only
  // the first is changed, so a line that followed it would show pieces in place of 0.400.
  Put(contract, 208, 2, "ST");
  Put(records["\\YAF\\YAF-XTRA.BTR"][0], 309, 1, "0");
  OnePackage();
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  ExpectFields(Line(), {{213, "   0.400"}, {222, "   0.400"}});
}

TEST_F(ContractRebuildTest, TheLineCounterStopsAt999) {
  for (int i = 1; i <= 1200; ++i) {
    const QString number = QString::number(200000 + i);
    QString position = ContractSpecPosition("01", number);
    // All positions are made from the same "01", so each gets its own number here, 0001 to 1200.
    // Without it they would differ only in their package.
    Put(position, 11, 4, QString("%1").arg(i, 4, 10, QChar('0')));
    records["\\QEM\\QEM-LSPD.BTR"] << position;
    records["\\WUT\\WUT-PSFL.BTR"] << ContractPackage(number);
  }
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  // The count has three positions and stays at 999, while the quantity goes on adding up: 1200
  // packages of 0.400 make 480.000. The count can therefore not be used to work out the quantity
  // of a large line.
  ExpectFields(Line(), {{40, "999"}, {213, " 480.000"}});
  EXPECT_EQ(Stored("\\QEM\\QEM-FTPD.BTR").size(), 1200);
}

// What ends [OK] at a package: the message, nothing written for it, only [ÅTER] left.
struct RefusalCase {
  const char* name;
  // Runs after the fixture has set up its records and before the program starts, so it can alter a
  // position, a head or a whole file.
  void (*change)(ContractRebuildTest&);
  const char* message;  // the start of the last message
};

class RefusalTest : public ContractRebuildTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, EndsOkWithoutThePosition) {
  const RefusalCase& c = GetParam();
  OnePackage();
  // The change must come after OnePackage. The other way round, the row that empties the package
  // file would have its package put back and the build would succeed.
  c.change(*this);
  MASTER& m = Built();
  // The list is tested with ASSERT because last() below may not be called on an empty list. Only
  // the last message is compared, which leaves room for others ahead of it.
  ASSERT_FALSE(Later().isEmpty());
  EXPECT_TRUE(Later().last().startsWith(U(c.message))) << Later().last().toStdString();
  ExpectOnlyBack(m);
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTPD.BTR").isEmpty());
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTSP.BTR").isEmpty());
  // The invoiced mark is checked along with the two invoice files, since a mark without a stored
  // position would show the contract position as invoiced when it is not.
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-KTPD.BTR", "001K004500001"), 351, 1), "N");
}

// Each row breaks one thing in an otherwise complete delivery. LimitAbove100 uses 120, while
// exactly 100 is accepted, as the test of the execution without the excess rule shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"PriceUnitNotAllowed", [](ContractRebuildTest& t) { Put(t.contract, 215, 2, "KG"); },
                    "Läst KONTRAKTS-position '004500-001' har EJ tillåten PRIS-enhet!\r\n\r\n"
                    "PRIS-enhet: KG · PRIS-kod: 1"},
        // Mended: a zero rate converts nothing, so nothing is written from it.
        RefusalCase{"ZeroContractRate", [](ContractRebuildTest& t) { Put(t.contractHead, 719, 7, " 0.0000"); },
                    "Modulen SYSOREVP för EGETPRIS får FELAKTIG parameter!"},
        RefusalCase{"MissingPackage", [](ContractRebuildTest& t) { t.records["\\WUT\\WUT-PSFL.BTR"].clear(); },
                    "Angiven PAKET-nyckel '001200001    ' saknas!"},
        RefusalCase{"MissingExecutionCode", [](ContractRebuildTest& t) { t.execution.clear(); },
                    "Angiven DATA-nyckel SAKNAS"},
        RefusalCase{"LimitAbove100", [](ContractRebuildTest& t) { Put(t.contract, 371, 3, "120"); },
                    "Modulen QEMKFPBP för BERÄKNING får FELAKTIG parameter!"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Mended: a position that cannot be deleted (its contract position is gone) ends [OK] after
// the deletion's message; nothing is built on top of it.
TEST_F(ContractRebuildTest, AFailedDeletionBuildsNothing) {
  OnePackage();
  // The old position points at contract position 004500-009 at 32, which is not on file. Its
  // package 200009 differs from the new 200001, so the record found afterwards can be told from a
  // newly built one.
  records["\\QEM\\QEM-FTPD.BTR"] << RecordText(kInvoicePositionRecordLength, {{1, "001F0001240001000102F200009    "},
                                                                             {32, "K004500009"}});
  MASTER& m = Built();
  ASSERT_EQ(Later().size(), 1);
  EXPECT_TRUE(Later()[0].startsWith("Angiven DATA-nyckel SAKNAS")) << Later()[0].toStdString();
  ExpectOnlyBack(m);
  const QStringList positions = Stored("\\QEM\\QEM-FTPD.BTR");
  ASSERT_EQ(positions.size(), 1);
  EXPECT_EQ(Cut(positions[0], 22, 6), "200009");
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTSP.BTR").isEmpty());
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-KTPD.BTR", "001K004500001"), 351, 1), "N");
}

TEST_F(ContractRebuildTest, OkAgainGivesTheSameBodyAndWithdrawsOnce) {
  OnePackage();
  QString article = SpecArticle("001");
  // The text at 390 is set on the specification article and looked for at the same place in the
  // invoice line, which shows that it is carried over.
  Put(article, 390, 10, "V123R4567X");
  records["\\QEM\\QEM-LSAP.BTR"] << article;
  records["\\DUQ\\DUQ-ATKL.BTR"] << ArticleRecordText("   1000.00");
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  const QString line = StoredOne("\\QEM\\QEM-FTAP.BTR", "001F00012401001");
  ExpectFields(line, {{19, "LIST LIST45"}, {390, "V123R4567X"}});
  const QStringList positions = Stored("\\QEM\\QEM-FTPD.BTR");
  const QStringList lines = Stored("\\QEM\\QEM-FTSP.BTR");
  ASSERT_EQ(positions.size(), 1);

  // The second start works on what the first [OK] stored. Its result is read through form_,
  // because m still refers to the form of the first start.
  Launch().CmdKlar_Click();
  EXPECT_TRUE(form_->CmdNext->isEnabled()) << Texts().join("|").toStdString();
  EXPECT_EQ(Stored("\\QEM\\QEM-FTPD.BTR"), positions);
  EXPECT_EQ(Stored("\\QEM\\QEM-FTSP.BTR"), lines);
  EXPECT_EQ(Stored("\\QEM\\QEM-FTAP.BTR"), QStringList{line});
  EXPECT_EQ(Stored("\\QEM\\QEM-FTAI.BTR").size(), 1);
  // The first [OK] takes 120.00 from the stock of 1000.00. A withdrawal repeated by the second
  // would leave 760.00.
  EXPECT_EQ(Cut(StoredOne("\\DUQ\\DUQ-ATKL.BTR", "001LIST"), 317, 10), "    880.00");
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-KTPD.BTR", "001K004500001"), 351, 1), "J");
}

TEST_F(ContractRebuildTest, ARateDifferenceThatCannotBeWorkedOutStopsTheLine) {
  // Only the invoice head's rate is set to zero. The message shows the other rate, 10.5000, which
  // is still in order.
  Put(head, 621, 7, " 0.0000");
  records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001");
  records["\\DUQ\\DUQ-ATKL.BTR"] << ArticleRecordText("   1000.00");
  MASTER& m = Built();
  ASSERT_FALSE(Later().isEmpty());
  EXPECT_TRUE(Later().last().startsWith(
      U("Funktionen BERÄKNA gällande VALUTA kan EJ utföras!\r\n\r\nVlKursen: 10.5000")))
      << Later().last().toStdString();
  ExpectOnlyBack(m);
  // The refusal comes before either half of the booking: no line is stored and the stock keeps its
  // 1000.00.
  EXPECT_TRUE(Stored("\\QEM\\QEM-FTAP.BTR").isEmpty());
  EXPECT_EQ(Cut(StoredOne("\\DUQ\\DUQ-ATKL.BTR", "001LIST"), 317, 10), "   1000.00");
}

// Every article line is checked, not only those sold by length: a line in pieces whose article
// is gone fails [OK] after the totals.
TEST_F(ContractRebuildTest, AnArticleLineInPiecesWithoutItsArticleFailsOk) {
  QString article = SpecArticle("001");
  // These two changes make it a line in pieces. No article record is filed, so the check of the
  // line finds nothing under its key.
  Put(article, 188, 9, "     0.00");
  Put(article, 197, 2, "ST");
  records["\\QEM\\QEM-LSAP.BTR"] << article;
  MASTER& m = Built();
  ExpectOnlyBack(m);
  ASSERT_FALSE(Later().isEmpty());
  EXPECT_TRUE(Later().last().startsWith("Angiven DATA-nyckel SAKNAS"));
  // Unlike the refusals at a package, the line is already stored when the check fails, so one line
  // remains although only [ÅTER] is left.
  EXPECT_EQ(Stored("\\QEM\\QEM-FTAP.BTR").size(), 1);
}

// A fee line entered in the article program stays over [OK] as it was written, with its
// withdrawal and index entry, and the head's totals count it after the spec-sum line.
TEST_F(ContractRebuildTest, OkKeepsTheLinesEnteredInTheArticleProgram) {
  OnePackage();
  // The key has blanks at 11 where a line built from the specification has 01, as in
  // 001F00012401001. The amounts fit the line's rate: 25.00 in currency at 10.0000 is 250.00.
  const QString fee = RecordText(kInvoiceArticleLineLength, {{1, "001F000124  001000"},
                                                             {19, "AVG  " + Fit("EXPEDITION", 20)},
                                                             {188, "        1"},
                                                             {197, "ST"},
                                                             {219, "DE10.0000EUR"},
                                                             {250, "         25.00        250.00"},
                                                             {433, "N"},
                                                             {492, "NA"}});
  const QString feeIndex = RecordText(kInvoiceArticleIndexLength,
                                      {{1, "001AVG  " + Fit("EXPEDITION", 20) + "     F000124  001000"}});
  records["\\QEM\\QEM-FTAP.BTR"] << fee;
  records["\\QEM\\QEM-FTAI.BTR"] << feeIndex;
  const QString feeArticle = "001AVG  " + Fit("EXPEDITION", 20);
  // The stock of 9.00 must stay as it is through all the presses. Withdrawing the line's quantity
  // of 1 again would leave 8.00, and giving it back 10.00.
  records["\\DUQ\\DUQ-ATKL.BTR"] << RecordText(kArticleRecordLength, {{1, feeArticle}, {59, "0"}, {317, "      9.00"}});
  MASTER& m = Built();
  ASSERT_TRUE(m.CmdNext->isEnabled()) << Texts().join("|").toStdString();
  // The first round checks the build made by Built, the second the one pressed at the end of the
  // first round. The press that ends the second round is checked only for enabling [Next].
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(Stored("\\QEM\\QEM-FTAP.BTR"), QStringList{fee});
    EXPECT_EQ(Stored("\\QEM\\QEM-FTAI.BTR"), QStringList{feeIndex});
    EXPECT_EQ(Cut(StoredOne("\\DUQ\\DUQ-ATKL.BTR", "001AVG"), 317, 10), "      9.00");
    const QString line = Line();
    const QString head = StoredOne("\\QEM\\QEM-FTHD.BTR", "001F000124");
    // Both totals are the spec-sum line's amount less its deduction, plus the fee: 250.00 at 673
    // in own currency and 25.00 at 659 in foreign currency. The comparison allows for the small
    // binary error of adding decimals.
    EXPECT_DOUBLE_EQ(Val(Cut(head, 673, 14)), Val(Cut(line, 127, 14)) - Val(Cut(line, 85, 14)) + 250.00);
    EXPECT_DOUBLE_EQ(Val(Cut(head, 659, 14)), Val(Cut(line, 113, 14)) - Val(Cut(line, 99, 14)) + 25.00);
    EXPECT_EQ(Cut(head, 865, 3), "001");
    Launch().CmdKlar_Click();
    ASSERT_TRUE(form_->CmdNext->isEnabled()) << Texts().join("|").toStdString();
  }
}

}  // namespace
