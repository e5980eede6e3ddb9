// The invoice article program on the demo workstation: both demo invoices open without a
// message, with their packages counted in the three stores, their lines listed and the
// customer's freight prices offered.
#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00603/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00603::MASTER;
using vek::VEK00603::NamesOf;
using vek::test::FrameTest;

namespace {

// Opens the invoice article form on two demo invoices in turn and compares what it shows with a
// table of expected values. Start does what a calling program would: it writes the hand-over,
// empties the link area in memory and loads a new form, which then has to get its invoice from
// what was written. Both rounds share one workstation, while frame state, dialogs and form are
// renewed for each.
class InvoiceArticlesDemoTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    form.reset();
    FrameTest::TearDown();
  }
  MASTER& Start(const char* invoice) {
    // Start runs more than once in a test, so the form of the previous round goes first, with the
    // frame's pointer to it cleared before that.
    Frame().master = nullptr;
    form.reset();
    ResetFrameState();
    dialogs::Clear();
    AUTOLOAD_SetProgramName("VEK00603");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK00602";
    r.programToStart = "VEK00603";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(invoice, 60);
    r.returnToProgram = "VEK00600";
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    // Blanked after the write, so values left in memory cannot hide a hand-over that was not read
    // back.
    LinkArea() = LinkAreaRecord();
    form = std::make_unique<MASTER>(NamesOf("VEK00603"));
    Frame().master = form.get();
    form->Form_Load();
    return *form;
  }
  std::unique_ptr<MASTER> form;
};

TEST_F(InvoiceArticlesDemoTest, BothInvoicesOpen) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(root.path(), &error)) << error.toStdString();

  struct Case {
    const char* invoice;
    const char* currency;
    const char* packages;
    int lines;
    const char* next;
    const char* freight1;
  };
  // The next position number is one above the lines listed, in three digits: 3 lines give "004", 1
  // line gives "002".
  for (const Case& c : {Case{"000631", "SEK", "4", 3, "004", "0045"}, Case{"000632", "NOK", "2", 1, "002", "0040"}}) {
    SCOPED_TRACE(c.invoice);
    // The reference holds for this round only, as the next Start destroys the form.
    MASTER& f = Start(c.invoice);
    ASSERT_TRUE(Shown().isEmpty()) << Shown()[0].text.toStdString();
    EXPECT_EQ(f.LblVkod->text(), c.currency);
    EXPECT_EQ(f.LblAntal->text(), c.packages);
    EXPECT_GT(f.LblVolym[0]->text().trimmed().toDouble(), 0);
    EXPECT_EQ(f.CboNmmr->count(), c.lines);
    EXPECT_EQ(f.PositionNumber, c.next);
    EXPECT_GT(f.LblBlpp[2]->text().trimmed().toDouble(), 0);
    EXPECT_TRUE(f.CmdAval->isEnabled() && f.CmdEval->isEnabled() && f.CmdFval->isEnabled());
    // Called directly, as a click would need more of the form; the price text is read from the
    // button afterwards.
    f.VEK00603_ShowFreightPriceButtons();
    EXPECT_EQ(f.Cmd1pris->text(), c.freight1);
  }
}

}  // namespace
