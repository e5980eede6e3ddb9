// The package change on the demo workstation: the packages of the three stores read and shown
// with their codes' names, the number with three suffixes listed, the linked one marked, and
// the sort index holding each package's entry.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK000VP/MASTER.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK000VP::MASTER;
using vek::test::FrameTest;
using vek::test::StoredRecords;

namespace {

// Drives the form with simulated keys and clicks on a freshly built demo and checks the labels,
// the focus and the stored index records. Start writes the store letter to the link area and loads
// a new form, which the test then feeds either a whole scan code or a package number followed by a
// suffix. Both ways are tried on store F; M and H get the scan alone.
class PackageChangeDemoTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    vp.reset();
    FrameTest::TearDown();
  }
  MASTER& Start(const char* store) {
    ResetFrameState();
    dialogs::Clear();
    AUTOLOAD_SetProgramName("VEK000VP");
    AUTOLOAD_InitGlobals();
    LinkAreaRecord& r = LinkArea();
    r.programToStart = "VEK000VP";
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameterKind = store;
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    // Cleared first because the assignment below builds the new form before it destroys the old
    // one; the frame points to neither of them meanwhile.
    Frame().master = nullptr;
    vp = std::make_unique<MASTER>();
    Frame().master = vp.get();
    vp->Form_Load();
    return *vp;
  }
  std::unique_ptr<MASTER> vp;
};

TEST_F(PackageChangeDemoTest, PackagesOfTheThreeStoresAreShownWithTheirCodes) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(root.path(), &error)) << error.toStdString();

  MASTER& f = Start("F");
  // The scan code is the store letter, the six-digit number and the four-digit suffix: F, 012345,
  // 0002. No Enter follows, so the last character has to complete it.
  QTest::keyClicks(f.TxtSkod, "F0123450002");
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(f.focusWidget(), f.CmdBryt);
  EXPECT_EQ(f.LblXnamn->text(), Fit("SEXTA", 12));
  EXPECT_EQ(f.LblSnmmr->text(), "000017");
  EXPECT_TRUE(f.ImageNr1->isVisible());
  EXPECT_EQ(f.LblLangd[2]->text(), "4500");

  // The scanned package is released before the same number is keyed by hand.
  f.VEK000VP_ReleasePackage(f.PackageChannel);
  f.VEK000VP_ReadyForPackage();
  QTest::mouseClick(f.TxtPnmr, Qt::LeftButton);
  QTest::keyClicks(f.TxtPnmr, "012345");
  QStringList suffixes;
  for (int i = 0; i < f.CboSfix->count(); ++i) suffixes << f.CboSfix->itemText(i);
  EXPECT_EQ(suffixes, (QStringList{"0001", "0002", "0003"}));
  QTest::keyClicks(f.CboSfix, "0003");
  EXPECT_EQ(f.LblVnamn->text(), Fit("FASADPANEL", 12));
  EXPECT_EQ(f.LblUnamn->text(), Fit("PANEL HYVLAD", 25));
  EXPECT_FALSE(f.ImageNr1->isVisible());

  for (const auto& [store, scan] : {std::pair{"M", "M0123460001"}, std::pair{"H", "H0123470001"}}) {
    SCOPED_TRACE(store);
    // Each pass replaces the form, so f must not be used from the first pass on.
    MASTER& m = Start(store);
    QTest::keyClicks(m.TxtSkod, scan);
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(m.focusWidget(), m.CmdBryt);
    EXPECT_EQ(m.LblXnamn->text(), Fit("KVINTA", 12));
  }
  // The stock query's demo packages share these indexes: look for the package change's own.
  const auto entriesOf = [](const QString& path, const QString& package) {
    // Counts the records that hold the number anywhere in their text, so 012345 with suffixes
    // 0001, 0002 and 0003 gives 3.
    int n = 0;
    for (const auto& r : StoredRecords(path)) n += r.contains(package) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(entriesOf("D:\\VEKDATA\\WUT\\WUT-FLPS.BTR", "012345"), 3);
  // The entry looked for is 33 characters long and ends in number 012347 and suffix 0001, after
  // the sizes 22.0 and 95.0 in five characters each; whatever follows it in the record is not
  // compared.
  bool hEntry = false;
  for (const auto& r : StoredRecords("D:\\VEKDATA\\WUT\\WUT-HLPS.BTR"))
    hEntry = hEntry || r.left(33) == "001F02PAN12 22.0 95.0180123470001";
  EXPECT_TRUE(hEntry);
}

}  // namespace
