// The contract side of the invoice positions program started headless: its heads, the
// write-back into the specification that happens at every start, and where its buttons lead.
#include "tests/programs/VEK00702/ContractPositionsFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00602::MASTER;

namespace {

class StartTest : public ContractPositionsFixture {
 public:
  void SetUp() override {
    ContractPositionsFixture::SetUp();
    Put(head, 557, 1, "2");
    records["\\QEM\\QEM-KTPD.BTR"] << ContractPosition("001");
    records["\\QEM\\QEM-LSPD.BTR"] << ContractSpecPosition("01", "200001");
    QString package = ContractPackage("200001");
    Put(package, 375, 8, "  100.00");
    Put(package, 383, 6, " 0.400");
    records["\\WUT\\WUT-PSFL.BTR"] << package;
  }
};

TEST_F(StartTest, ShowsTheContractInvoiceAndWritesBackBeforeAnythingIsPressed) {
  Put(head, 673, 14, "       9999.99");  // stale: no line holds it
  records["\\QEM\\QEM-FTAP.BTR"] << ArticleLine("001", "        100.00", "        100.00");
  MASTER& m = Start();
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(m.windowTitle().startsWith("VEK00702"));
  EXPECT_EQ(m.LblKtnmr->text(), "004500");
  EXPECT_EQ(m.findChild<QLabel*>("LblPonmr"), nullptr);
  EXPECT_EQ(m.findChild<QLabel*>("LblRader"), nullptr);
  EXPECT_EQ(m.LblSpkod->text(), "2");  // the head's language, not the customer's
  EXPECT_EQ(m.LblLsnmr->text(), "000100");
  EXPECT_EQ(m.LblKnamn->text().trimmed(), U("Trä AB"));
  EXPECT_EQ(m.LblIndex->text(), "1");
  EXPECT_EQ(m.LblVolym[1]->text(), "     0.4");
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);

  // Leaving at once: the specification and the head totals are already up to date.
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  const QString position = StoredOne("\\QEM\\QEM-LSPD.BTR", "001S000100");
  ExpectFields(position, {{99, "3"}, {112, "    50"}, {118, "  100.00"}, {126, " 0.400"}});
  EXPECT_EQ(Cut(StoredHead(), 673, 14), "        100.00");
}

// Which heads the start needs: the call-off head only when the contract has call-offs.
struct HeadCase {
  const char* name;
  const char* callOffFlag;  // the contract head's 928:1
  bool contractHead;
  bool callOffHead;
  bool starts;
};

class HeadTest : public StartTest, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(HeadTest, MissingHeadsGoBackToTheRegistration) {
  const HeadCase& c = GetParam();
  Put(contractHead, 928, 1, c.callOffFlag);
  if (!c.contractHead) contractHead.clear();
  if (!c.callOffHead) callOffHead.clear();
  MASTER& m = Start();
  if (c.starts) {
    EXPECT_EQ(ended, 0) << Texts().join("|").toStdString();
    EXPECT_TRUE(m.CmdKlar->isEnabled());
    return;
  }
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS")) << Shown()[0].text.toStdString();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00701"));
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), "VEK00701");
  EXPECT_EQ(r.parameter, Fit("000100", 60));
  EXPECT_EQ(r.extraParameter.trimmed(), "");
}

INSTANTIATE_TEST_SUITE_P(Heads, HeadTest,
                         ::testing::Values(HeadCase{"NoContractHead", "N", false, true, false},
                                           HeadCase{"NoCallOffHeadWithCallOffs", "J", true, false, false},
                                           HeadCase{"NoCallOffHeadNeededWithout", "N", true, false, true},
                                           HeadCase{"BothHeads", "J", true, true, true}),
                         [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

struct Target {
  const char* program;
  void (MASTER::*click)();
  const char* parameter;
  const char* lineFour;
  const char* returnTo;
};

class ButtonTest : public StartTest, public ::testing::WithParamInterface<Target> {};

TEST_P(ButtonTest, HandsOn) {
  const Target& t = GetParam();
  MASTER& m = Start("000124 as received");
  (m.*t.click)();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran(t.program));
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), t.program);
  EXPECT_EQ(r.systemCode, "VEK");
  EXPECT_EQ(r.parameter, Fit(t.parameter, 60));
  EXPECT_EQ(r.extraParameter.trimmed(), t.lineFour);
  EXPECT_EQ(r.returnToProgram.trimmed(), t.returnTo);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(Target{"VEK000FP", &MASTER::CmdKoll_Click, "000124", "000124 as received", "VEK00000"},
                      Target{"VEK00703", &MASTER::CmdProg_Click, "000124", "000124 as received", "VEK00000"},
                      Target{"VEK00701", &MASTER::CmdExit_Click, "000100", "", "VEK00000"}),
    [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.program); });

// The contract invoice's print lies outside the suite: handed over by name, and when it is
// not installed the frame says so and the program stops.
TEST_F(StartTest, PrintIsHandedOverByNameAndItsAbsenceStops) {
  MASTER& m = Start("000124 as received");
  m.CmdNext_Click();
  // The frame's stop follows (its own stop tool is not installed here either).
  ASSERT_FALSE(Shown().isEmpty());
  const QString text = Shown()[0].text;
  EXPECT_TRUE(text.startsWith("Program '") && text.endsWith(U("VEK00704.EXE' finns EJ på DISK-enheten!")))
      << text.toStdString();
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_GT(ended, 0);
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), "VEK00704");
  EXPECT_EQ(r.parameter, Fit("000124", 60));
  EXPECT_EQ(r.extraParameter.trimmed(), "000100 line four");  // as it came
  EXPECT_EQ(r.returnToProgram.trimmed(), "VEK00700");
}

}  // namespace
