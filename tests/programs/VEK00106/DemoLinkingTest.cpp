// The linking form on the demo workstation: barcode reading on, the finished store to start
// with, and a package of every store scanned onto a note of demo specification 000351 (customer
// side) and 000353 (contract 004701).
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
  MASTER& Start(const QString& program, const QString& parameter, const QString& extra) {
    Frame().master = nullptr;
    form_.reset();
    ResetFrameState();
    AUTOLOAD_SetProgramName(program);
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = program == "VEK00204" ? "VEK00203" : "VEK00105";
    r.programToStart = program;
    r.systemCode = "VEK";
    r.userSignature = demo::kDemoSignature;
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(parameter, 60);
    r.extraParameter = extra;
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    form_ = std::make_unique<MASTER>(VEK00106::SideOf(program));
    Frame().master = form_.get();
    form_->Form_Load();
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }
  // Scans the packages one after the other; each is linked without a message.
  void ScanAll(MASTER& m, const QStringList& codes) {
    int linked = 0;
    for (const QString& code : codes) {
      SCOPED_TRACE(code.toStdString());
      dialogs::Clear();
      QTest::keyClicks(m.TxtSkod, code);
      for (const ShownDialog& d : dialogs::Shown()) ADD_FAILURE() << d.text.toStdString();
      EXPECT_EQ(m.SelectedStore(), code.left(1));
      EXPECT_EQ(m.LblAntal->text(), QString::number(++linked));
    }
  }
  static int OnNote(const QString& note) {
    int count = 0;
    for (const QString& p : vek::test::StoredRecords(vek::test::Workstation::DataPath("\\QEM\\QEM-LSPD.BTR")))
      if (p.startsWith(QString(demo::kDemoCompany) + "S" + note)) ++count;
    return count;
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoLinkingTest, APackageOfEachStoreIsScannedOntoTheDemoNote) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(root.path(), &error)) << error.toStdString();
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00204" : "VEK00106");
    MASTER& m = contract ? Start("VEK00204", "00035301", "004701   ") : Start("VEK00106", "00035101", QString());
    ASSERT_EQ(ended, 0) << (dialogs::Shown().isEmpty() ? std::string() : dialogs::Shown()[0].text.toStdString());
    EXPECT_EQ(m.SelectedStore(), "F");
    EXPECT_EQ(m.focusWidget(), m.TxtSkod);
    if (contract) {
      // The contract's position is for the finished and planing sizes; the customer side
      // took 010602 and 010603 of these stores.
      ScanAll(m, {"F0106010001", "H0106010001"});
      EXPECT_EQ(OnNote("00035301"), 2);
    } else {
      ScanAll(m, {"M0106010001", "F0106020001", "H0106030001"});
      EXPECT_EQ(OnNote("00035101"), 3);
    }
  }
  qunsetenv("VEK_ROOT");
}

}  // namespace
