// The demo workstation's contract specification as the contract invoice registration opens it.
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00701/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00701::MASTER;
using vek::test::FrameTest;

namespace {

class ContractDemoDataTest : public FrameTest {
 protected:
  // The frame holds only a plain pointer to the form, so it is cleared before the form is
  // destroyed, and the form goes before the base class takes its surroundings down.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(ContractDemoDataTest, TheContractSpecificationOpensReadyForAnInvoiceNumber) {
  QString error;
  // The order matters: settings and empty files have to be there before the steps that write
  // records. The assertion ends the test at the first step that fails, with that step's own error
  // text.
  for (auto step : {demo::WriteSettingsFiles, demo::CreateDataFiles, demo::WriteCompany, demo::WriteCountryCodes,
                    demo::WriteCustomers, demo::WritePackageCodes, demo::WriteInvoiceRegistration,
                    demo::WriteContractInvoiceRegistration})
    ASSERT_TRUE(step(&error)) << error.toStdString();
  AUTOLOAD_SetProgramName("VEK00701");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00701";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit("000711", 60);
  r.returnToProgram = "VEK00000";
  short status = 0;
  LINKAREA_Write(status);
  // The form gets its specification from the link area alone, so that area is written first. The
  // frame must know the form before Form_Load runs.
  form_ = std::make_unique<MASTER>();
  Frame().master = form_.get();
  form_->Form_Load();
  EXPECT_TRUE(Shown().isEmpty()) << Shown().value(0).text.toStdString();
  EXPECT_EQ(ended, 0);
  // The parameter named specification 000711; the contract number 000710 was read from its
  // records.
  EXPECT_EQ(form_->LblKtnmr->text(), "000710");
  EXPECT_EQ(form_->Working().creditDays, "045");
  EXPECT_EQ(form_->LblVkod->text(), "SEK");
  EXPECT_TRUE(form_->TxtNmmr->isEnabled());
  // The package at the call-off's price: 10.26 m3 at 1,450.00.
  EXPECT_EQ(form_->LblAntal->text(), "1");
  EXPECT_EQ(form_->LblBlpp[0]->text(), "      14877.00");
  EXPECT_EQ(form_->LblKblp[1]->text(), "      14877.00");
}

}  // namespace
