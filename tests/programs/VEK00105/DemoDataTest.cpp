// The demo workstation's split specifications as both builds list their notes and show them.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00105/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00105::MASTER;
using vek::VEK00105::SideOf;
using vek::test::FrameTest;

namespace {

// Writes the demo data files and opens the delivery-note form on them, once as VEK00105 and once
// as VEK00203. Start plays the part of the calling program: it resets the frame, writes the link
// area and only then loads the form, which therefore finds its parameter as after a real
// hand-over. Frame().master points to the form that form_ owns, so it is cleared before the form
// is destroyed.
class DemoDataTest : public FrameTest {
 protected:
  // The form goes before the base class tears down the frame it works on.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  MASTER& Start(const QString& name, const QString& parameter) {
    Frame().master = nullptr;
    form_.reset();
    ResetFrameState();
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    LinkAreaRecord& r = LinkArea();
    r.programToStart = name;
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(parameter, 60);
    short status = 0;
    // Must come before the form is loaded, since the parameter reaches it through the link area.
    LINKAREA_Write(status);
    form_ = std::make_unique<MASTER>(SideOf(name));
    Frame().master = form_.get();
    form_->Form_Load();
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoDataTest, BothBuildsListTheNotesOfTheSplitSpecificationsAndShowTheirDetails) {
  QString error;
  ASSERT_TRUE(demo::CreateDataFiles(&error)) << error.toStdString();
  // The chain stops at the first step that fails, so error holds that step's text.
  ASSERT_TRUE(demo::WriteSettingsFiles(&error) && demo::WriteCompany(&error) && demo::WriteCustomers(&error) &&
              demo::WriteSpecifications(&error) && demo::WriteDeliveryNotes(&error))
      << error.toStdString();

  struct Case {
    const char* program;
    const char* parameter;
    int notes;
  };
  // VEK00203 gets specification 000352 with note 01 appended, VEK00105 the bare specification
  // 000351.
  for (const Case& c : {Case{"VEK00105", "000351", 2}, Case{"VEK00203", "00035201", 1}}) {
    SCOPED_TRACE(c.program);
    MASTER& m = Start(c.program, c.parameter);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(dialogs::Shown().isEmpty()) << dialogs::Shown().value(0).text.toStdString();
    EXPECT_EQ(m.CboNmmr->count(), c.notes);
    EXPECT_EQ(m.CboTerm->count(), 4);
    EXPECT_EQ(m.CboVill->currentText(), Fit("1 Fritt levererat", 22));
    QTest::keyClicks(m.TxtNmmr, "01");
    EXPECT_EQ(m.WriteKind(), 2);
    // Term 1 came from the specification head; typing 01 replaces it with the note's own.
    EXPECT_EQ(m.CboVill->currentText(), Fit("2 Fritt kaj", 22));
    EXPECT_EQ(m.CboTerm->currentText(), Fit("2 FCA Free Carrier", 22));
    EXPECT_EQ(m.TxtGtext->text(), Fit("Torkat virke enligt avtal", 41));
  }
}

}  // namespace
