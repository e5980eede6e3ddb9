// The demo workstation's specifications as both builds list them.
#include <QFile>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "programs/VEK00600/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00600::MASTER;
using vek::VEK00600::SideOf;
using vek::test::FrameTest;

namespace {

// Fills a workstation with the demo data and loads the selection form once per program name,
// comparing the numbers in its list. Listed() starts each run from a reset frame and a newly
// written hand-over file, so the second side sees nothing of the first.
class DemoDataTest : public FrameTest {
 protected:
  void TearDown() override {
    // The frame's pointer is cleared before the form goes, so it never points at a destroyed form.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  QStringList Listed(const QString& name) {
    ResetFrameState();
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    LinkAreaRecord& r = LinkArea();
    r.programToStart = name;
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.returnToProgram = "VEK00000";
    short status = 0;
    LINKAREA_Write(status);
    form_ = std::make_unique<MASTER>(SideOf(name));
    Frame().master = form_.get();
    form_->Form_Load();
    QStringList numbers;
    // A list line starts with the six-digit number; the rest is cut off.
    for (int i = 0; i < form_->CboNmmr->count(); ++i) numbers << form_->CboNmmr->itemText(i).left(6);
    Frame().master = nullptr;
    form_.reset();
    return numbers;
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoDataTest, EachSideListsItsOpenSpecifications) {
  QString error;
  for (auto step : {demo::WriteSettingsFiles, demo::CreateDataFiles, demo::WriteCompany,
                    demo::WriteInvoiceSpecifications})
    ASSERT_TRUE(step(&error)) << error.toStdString();

  // Every noted invoice is there: the list asks nothing.
  EXPECT_EQ(Listed("VEK00600"), (QStringList{"000108", "000107", "000104"}));
  // Checked between the two runs, because Listed() clears the recorded messages when it starts.
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Listed("VEK00700"), (QStringList{"000203", "000202"}));
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(ended, 0);
}

}  // namespace
