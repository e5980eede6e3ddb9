// The package stock query on the demo workstation: each store lists more than a screen of
// packages in stock, with the columns a newcomer should see, and completes its sort index.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "programs/VEK000PL/GridColors.h"
#include "programs/VEK000PL/MASTER.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::StoredRecords;

namespace {

class DemoStockTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    form.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<VEK000PL::MASTER> form;
};

TEST_F(DemoStockTest, EveryStoreListsMoreThanAScreenAndCompletesItsSortIndex) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QTemporaryDir noPrograms;
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();

  struct Store {
    const char* code;
    const char* index;
  };
  for (const Store& s : {Store{"M", "D:\\VEKDATA\\WUT\\WUT-MLPS.BTR"}, Store{"F", "D:\\VEKDATA\\WUT\\WUT-FLPS.BTR"},
                         Store{"H", "D:\\VEKDATA\\WUT\\WUT-HLPS.BTR"}}) {
    SCOPED_TRACE(s.code);
    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK000VP");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK000VP";
    r.programToStart = "VEK000PL";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameterKind = s.code;
    short status = 1;
    LINKAREA_Write(status);
    ASSERT_EQ(status, 0);
    const qsizetype entriesBefore = StoredRecords(s.index).size();

    ResetFrameState();
    AUTOLOAD_SetProgramName("VEK000PL");
    form = std::make_unique<VEK000PL::MASTER>();
    Frame().master = form.get();
    form->Form_Load();
    ASSERT_EQ(ended, 0);
    EXPECT_TRUE(Shown().isEmpty()) << Shown()[0].text.toStdString();
    const SpreadGrid& g = *form->GridBox;
    EXPECT_GT(form->RowCounter(), 14);
    // Every listed package has its entry now; the package change's demo data adds entries of
    // packages that are linked and so not listed.
    EXPECT_GE(StoredRecords(s.index).size(), form->RowCounter());
    EXPECT_GT(StoredRecords(s.index).size(), entriesBefore);
    int repeated = 0, variants = 0, green = 0;
    for (int row = 1; row <= form->RowCounter(); ++row) {
      if (g.Cell(1, row).foreColor == VEK000PL::kGridBlack) ++repeated;
      if (!g.Cell(27, row).text.trimmed().isEmpty()) ++variants;
      if (g.Cell(12, row).backColor == VEK000PL::kGridLightGreen) ++green;
    }
    EXPECT_GE(repeated, 1);
    EXPECT_GT(variants, 0);
    EXPECT_GT(green, 0);
    for (int col : {7, 10, 16, 17, 18, 19, 27}) EXPECT_GT(g.ColWidth(col), 0) << col;
    Frame().master = nullptr;
    form.reset();
  }
}

}  // namespace
