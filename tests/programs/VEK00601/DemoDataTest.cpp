// The demo workstation's specifications as the customer invoice registration opens them.
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00601/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00601::MASTER;
using vek::test::FrameTest;

namespace {

// Keeps at most one form alive in form_, with Frame().master pointing at it while it is open.
class InvoiceDemoDataTest : public FrameTest {
 protected:
  // The global pointer is cleared before the form is destroyed, so that it does not dangle; the
  // base teardown runs last.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  // Destroys the form of the previous call, so a reference from it, such as own once foreign is
  // opened, must not be used again. Frame state and shown dialogs are reset first, then the link
  // area is filled and written before Form_Load runs, as if another program had handed over the
  // specification.
  MASTER& Open(const QString& spec) {
    Frame().master = nullptr;
    form_.reset();
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK00601");
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    LinkAreaRecord& r = LinkArea();
    r.programToStart = "VEK00601";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(spec, 60);
    r.returnToProgram = "VEK00000";
    short status = 0;
    LINKAREA_Write(status);
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(InvoiceDemoDataTest, EachSpecificationOpensReadyForAnInvoiceNumber) {
  QString error;
  // The writers run in the listed order, and the first failure ends the test with its error text.
  for (auto step : {demo::WriteSettingsFiles, demo::CreateDataFiles, demo::WriteCompany, demo::WriteCountryCodes,
                    demo::WriteCustomers, demo::WritePackageCodes, demo::WriteInvoiceRegistration})
    ASSERT_TRUE(step(&error)) << error.toStdString();

  MASTER& own = Open("000611");
  EXPECT_TRUE(Shown().isEmpty()) << Shown().value(0).text.toStdString();
  EXPECT_EQ(own.LblVkod->text(), "SEK");
  EXPECT_EQ(own.Working().lpCode, "J");  // the associated customer's own prices
  EXPECT_EQ(own.LblVolym[1]->text(), "    18.6");
  EXPECT_EQ(own.LblVolym[2]->text(), "    0.5");
  EXPECT_EQ(own.LblKdtid->text(), "030");

  MASTER& foreign = Open("000612");
  EXPECT_TRUE(Shown().isEmpty()) << Shown().value(0).text.toStdString();
  EXPECT_EQ(foreign.LblVkod->text(), "NOK");
  EXPECT_EQ(foreign.LblKdtid->text(), "010");

  MASTER& order = Open("000613");
  EXPECT_TRUE(Shown().isEmpty()) << Shown().value(0).text.toStdString();
  EXPECT_EQ(order.LblPonmr->text(), "004712");
  // Checked once after three openings: none of them may have ended the program.
  EXPECT_EQ(ended, 0);
}

}  // namespace
