// The demo workstation's unsplit specifications as both builds open them, walked to their
// single delivery note.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00104/MASTER.h"
#include "records/QEM/QEM_FSHD.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/DemoHandOver.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using vek::VEK00104::MASTER;
using vek::VEK00104::SideOf;
using vek::test::FrameTest;

namespace {

class DemoDataTest : public FrameTest {
 protected:
  // The frame's pointer is cleared before the form is destroyed, so nothing run during the
  // destruction can reach a dead form through it.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  // Starts one build over the demo files and can be called again within a test. The former form,
  // open files and frame state go first, then the name is set before the globals are read, and the
  // hand-over is written before Form_Load. A reference from an earlier call is dead afterwards.
  MASTER& Start(const QString& name, const QString& parameter) {
    Frame().master = nullptr;
    form_.reset();
    BTRWRARD_CloseAll();
    ResetFrameState();
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    test::HandDemoOver(name, parameter);
    form_ = std::make_unique<MASTER>(SideOf(name));
    Frame().master = form_.get();
    form_->Form_Load();
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    }
    return *form_;
  }
  // Looks for note "00" by its key: company, S, specification and note number. The result is empty
  // when it is not stored.
  static QString Note(const QString& spec) {
    for (const QString& r : vek::test::StoredRecords(vek::test::Workstation::DataPath("\\QEM\\QEM-FSHD.BTR")))
      if (r.startsWith(QString(demo::kDemoCompany) + "S" + spec + "00")) return r;
    return QString();
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoDataTest, BothBuildsOpenTheirSpecificationAndWriteItsNote) {
  QString error;
  ASSERT_TRUE(demo::CreateDataFiles(&error)) << error.toStdString();
  // The writers run in this order and stop at the first that fails, so error holds that one's
  // text.
  ASSERT_TRUE(demo::WriteSettingsFiles(&error) && demo::WriteCompany(&error) && demo::WriteCustomers(&error) &&
              demo::WriteSpecifications(&error) && demo::WriteDeliveryNotes(&error) &&
              demo::WriteDeliveryDetails(&error))
      << error.toStdString();

  // The customer side opens in the delivery mode and walks on to the note.
  MASTER& m = Start("VEK00104", "000361");
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(dialogs::Shown().isEmpty()) << dialogs::Shown().value(0).text.toStdString();
  EXPECT_EQ(m.CboVill->currentText(), Fit("1 Fritt levererat", 22));
  EXPECT_EQ(m.CboTerm->count(), 4);
  // The terms are given but the delivery mode is not, so the walk opens at the second list.
  ASSERT_EQ(m.CurrentList(), VEK00104::CodeList::Modes);
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.CboSatt->currentText(), Fit("0 VALFRITT", 22));
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);  // the Incoterm as shown
  QTest::mouseClick(m.CmdNmr[2], Qt::LeftButton);
  // Seven blanks follow the 14 letters of the first name in its 20 places plus the separator.
  // Three pairs and one odd blank leave four; the seven after "ISPM15" also become four.
  EXPECT_EQ(m.TxtGtext->text(), QString::fromUtf8("Värmebehandlat    enligt ISPM15    "));
  ASSERT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  const QString n = Note("000361");
  ASSERT_FALSE(n.isEmpty());
  // Mode 0, Incoterm code 2 with its term FCA, and goods code 2 read together as "02FCA2".
  EXPECT_EQ(Cut(n, 392, 1) + Cut(n, 413, 4) + Cut(n, 182, 1), "02FCA2");

  // The contract side has every detail: [Nästa] at once.
  MASTER& c = Start("VEK00202", "000362");
  EXPECT_TRUE(dialogs::Shown().isEmpty()) << dialogs::Shown().value(0).text.toStdString();
  EXPECT_EQ(c.LblKtnmr->text() + c.LblArnmr->text(), "004500001");
  ASSERT_EQ(c.focusWidget(), c.CmdKlar);
  QTest::mouseClick(c.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(Cut(Note("000362"), 13, 9), "004500001");
}

}  // namespace
