// The demo workstation's contracts as the first position step shows them: 004701's positions
// with the variant of pine, 004702's call-off positions in call-off 001 only.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00205/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/DemoHandOver.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00205::MASTER;
using vek::test::FrameTest;

namespace {

// Runs the step on the data the demo tool writes and can start it several times within one test;
// one form lives at a time, owned by form_.
class DemoDataTest : public FrameTest {
 protected:
  // The frame holds a bare pointer to the form, so that is cleared before the form is destroyed,
  // and both go before the base takes the frame down.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  // Does by hand what a fresh process would bring: old form gone, files closed, frame state reset,
  // then the program name and globals set again before the hand-over is written. The returned
  // reference ends with the next Start.
  MASTER& Start(const QString& parameter) {
    Frame().master = nullptr;
    form_.reset();
    BTRWRARD_CloseAll();
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK00205");
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    test::HandDemoOver("VEK00205", parameter, "VEK00201");
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->show();
    form_->activateWindow();
    (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    form_->Form_Load();
    return *form_;
  }
  QStringList Listed() const {
    QStringList numbers;
    for (int i = 0; i < form_->CboNmmr->count(); ++i) numbers << form_->CboNmmr->itemText(i);
    return numbers;
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoDataTest, PositionsOfTheDemoContracts) {
  QString error;
  ASSERT_TRUE(demo::CreateDataFiles(&error)) << error.toStdString();
  ASSERT_TRUE(demo::WriteSettingsFiles(&error) && demo::WriteCompany(&error) && demo::WriteCustomers(&error) &&
              demo::WritePackageCodes(&error) && demo::WritePackageChangeCodes(&error) &&
              demo::WriteContractSelection(&error))
      << error.toStdString();

  MASTER& m = Start("004701");
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Listed(), (QStringList{"001", "002", "005"}));
  // The third digit sets off the number check, so no Enter follows.
  QTest::keyClicks(m.TxtNmmr, "001");
  EXPECT_EQ(m.LblVnamn->text().trimmed(), "FASADPANEL");
  EXPECT_TRUE(m.CmdBort->isEnabled());
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  QTest::keyClicks(m.TxtNmmr, "002");
  EXPECT_TRUE(m.CmdBort->isEnabled());
  EXPECT_TRUE(dialogs::Shown().isEmpty());

  // Call-off 001 has call-off positions, call-off 003 none.
  MASTER& a = Start("004702001");
  QTest::keyClicks(a.TxtNmmr, "001");
  EXPECT_TRUE(a.CmdBort->isEnabled());
  // The parameter is the contract's six digits and the call-off's three: 004702 and 003. The forms
  // behind m and a are gone by now, hence form_ below.
  Start("004702003");
  QTest::keyClicks(form_->TxtNmmr, "001");
  EXPECT_FALSE(form_->CmdBort->isEnabled());
  ASSERT_EQ(dialogs::Shown().size(), 1);
  EXPECT_TRUE(dialogs::Shown()[0].text.contains("AVROPS-positionen"));
}

}  // namespace
