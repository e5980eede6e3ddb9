// The position queries on the demo workstation: each build has something to show for the
// numbers the demo's programs hand over.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK000FP/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

class DemoDataTest : public FrameTest {
 protected:
  // The frame keeps a bare pointer to the form, so it is cleared before the form is destroyed, and
  // both go before the base fixture is torn down.
  void TearDown() override {
    Frame().master = nullptr;
    form.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<VEK000FP::MASTER> form;
};

TEST_F(DemoDataTest, EachBuildListsTheDemoRecords) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QTemporaryDir noPrograms;
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();

  // One form class serves all three programs, with BuildOf choosing the variant. The two VEK000LP
  // cases differ only in the last two digits of the parameter: 00010801 must list three rows,
  // 00010802 two.
  const struct {
    const char* program;
    const char* parameter;
    short count;
    const char* row0;
  } cases[] = {
      {"VEK000FP", "000001", 3, "000511 F 02 025.0*100.0 SKU12    2450.00 M3"},
      {"VEK000LP", "00010801", 3, "000501 F 02 025.0*100.0 022.0*095.0 SKU12 18"},
      {"VEK000LP", "00010802", 2, "000504 F 02 025.0*100.0 022.0*095.0 SKU12 18"},
      {"VEK000PP", "000108", 2, "F 02 022.0*095.0 SKU12    3.915   2450.00 M3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.parameter);
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK00600");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.programToStart = c.program;
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(c.parameter, 60);
    // Starts nonzero, so a write that never sets the status fails the assertion below.
    short status = 1;
    LINKAREA_Write(status);
    ASSERT_EQ(status, 0);

    // The hand-over was written as VEK00600; the queried program now starts from a fresh frame
    // state under its own name.
    ResetFrameState();
    AUTOLOAD_SetProgramName(c.program);
    form = std::make_unique<VEK000FP::MASTER>(VEK000FP::BuildOf(c.program));
    Frame().master = form.get();
    form->Form_Load();
    EXPECT_EQ(ended, 0);
    // Shown()[0] is evaluated only when the expectation fails, so the list then has a first entry.
    EXPECT_TRUE(Shown().isEmpty()) << Shown()[0].text.toStdString();
    EXPECT_EQ(form->Count(), c.count);
    EXPECT_EQ(form->LblRad[0]->text(), c.row0);
    // The fixture's form would outlive the local root directory, so each case drops it here.
    Frame().master = nullptr;
    form.reset();
  }
}

}  // namespace
