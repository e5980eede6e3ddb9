// The linking form on the demo workstation: barcode reading on, the finished store to start
// with, and a package of every store scanned onto a note of demo specification 000351.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00106/MASTER.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00106::MASTER;
using vek::test::FrameTest;

namespace {

class DemoLinkingTest : public FrameTest {
 protected:
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoLinkingTest, APackageOfEachStoreIsScannedOntoTheDemoNote) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(root.path(), &error)) << error.toStdString();
  ResetFrameState();
  AUTOLOAD_SetProgramName("VEK00106");
  AUTOLOAD_InitGlobals();
  dialogs::Clear();
  LinkAreaRecord& r = LinkArea();
  r.callingProgram = "VEK00105";
  r.programToStart = "VEK00106";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit("00035101", 60);
  short status = 0;
  LINKAREA_Write(status);
  ASSERT_EQ(status, 0);
  form_ = std::make_unique<MASTER>(VEK00106::SideOf("VEK00106"));
  Frame().master = form_.get();
  form_->Form_Load();
  if (!form_->isActiveWindow()) {
    form_->activateWindow();
    (void)QTest::qWaitForWindowActive(form_.get(), 2000);
  }
  MASTER& m = *form_;
  ASSERT_EQ(ended, 0);
  EXPECT_EQ(m.SelectedStore(), "F");
  EXPECT_EQ(m.focusWidget(), m.TxtSkod);
  int linked = 0;
  for (const char* code : {"M0106010001", "F0106020001", "H0106030001"}) {
    SCOPED_TRACE(code);
    dialogs::Clear();
    QTest::keyClicks(m.TxtSkod, code);
    for (const ShownDialog& d : dialogs::Shown()) ADD_FAILURE() << d.text.toStdString();
    EXPECT_EQ(m.SelectedStore(), QString(code).left(1));
    EXPECT_EQ(m.LblAntal->text(), QString::number(++linked));
  }
  const QStringList positions = vek::test::StoredRecords(vek::test::Workstation::DataPath("\\QEM\\QEM-LSPD.BTR"));
  int onNote = 0;
  for (const QString& p : positions)
    if (p.startsWith(QString(demo::kDemoCompany) + "S00035101")) ++onNote;
  EXPECT_EQ(onNote, 3);
  qunsetenv("VEK_ROOT");
}

}  // namespace
