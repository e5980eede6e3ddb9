// The demo workstation's registered delivery addresses, listed and taken by the delivery
// address program for the demo customer's open specification.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK001LA/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class DemoDataTest : public FrameTest {
 protected:
  void TearDown() override {
    // The frame holds a bare pointer to the form, so it is cleared before the form is destroyed.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<VEK001LA::MASTER> form_;
};

TEST_F(DemoDataTest, TheDemoCustomersAddressesAreListedAndTaken) {
  QString error;
  ASSERT_TRUE(demo::CreateDataFiles(&error)) << error.toStdString();
  // The && chain stops at the first writer that fails, so the error printed is that step's and no
  // later writer runs.
  ASSERT_TRUE(demo::WriteSettingsFiles(&error) && demo::WriteCompany(&error) && demo::WriteCustomers(&error) &&
              demo::WriteSpecifications(&error) && demo::WriteDeliveryAddresses(&error))
      << error.toStdString();
  AUTOLOAD_SetProgramName("VEK001LA");
  AUTOLOAD_InitGlobals();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK001LA";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  // The customer number fills the first six of the parameter's 60 characters and blanks fill the
  // other 54.
  r.parameter = Fit("000302", 60);
  short status = 0;
  LINKAREA_Write(status);
  form_ = std::make_unique<VEK001LA::MASTER>(VEK001LA::SideOf("VEK001LA"));
  // The form is made known to the frame before Form_Load runs, and the hand-over record is written
  // before the form exists.
  Frame().master = form_.get();
  form_->Form_Load();
  ASSERT_EQ(ended, 0);
  EXPECT_TRUE(dialogs::Shown().isEmpty());
  EXPECT_EQ(form_->LblIndex->text(), "2");
  QTest::mouseClick(form_->CmdUpp, Qt::LeftButton);
  QTest::mouseClick(form_->CmdSpara, Qt::LeftButton);
  // The name is 21 characters once decoded, so nine blanks follow it; undecoded, the Ä would count
  // as two.
  EXPECT_EQ(form_->TxtNamn->text(), Fit(QString::fromUtf8("BYGG & TRÄ LAGER NORR"), 30));
}

}  // namespace
