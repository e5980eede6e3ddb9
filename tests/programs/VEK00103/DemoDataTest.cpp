// The demo workstation's specifications as both builds list and open them.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "programs/VEK00103/MASTER.h"
#include "tests/support/FrameFixture.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tests/support/DemoHandOver.h"
#include "tools/vekdemo/DemoWorkstation.h"
#include "tests/records/RecordText.h"

using namespace vek;
using vek::VEK00103::MASTER;
using vek::VEK00103::SideOf;
using vek::test::FrameTest;

namespace {

// Ties the shared form to the demo data: Start loads the form for one build, and Listed reads back
// the numbers it offers.
class DemoDataTest : public FrameTest {
 protected:
  void TearDown() override {
    // The frame's pointer is cleared first, so that it does not dangle while the form is
    // destroyed.
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }
  // SideOf turns the program name into the side the one form class runs as. Program name, globals
  // and hand-over have to be in place before Form_Load. Another call replaces the form, so a
  // reference returned earlier is then dangling.
  MASTER& Start(const QString& name, const QString& parameter) {
    ResetFrameState();
    AUTOLOAD_SetProgramName(name);
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    test::HandDemoOver(name, parameter);
    form_ = std::make_unique<MASTER>(SideOf(name));
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  // The first six characters of an entry are the specification number. The list order is kept, so
  // the comparisons check the order too.
  QStringList Listed() const {
    QStringList numbers;
    for (int i = 0; i < form_->CboNmmr->count(); ++i) numbers << form_->CboNmmr->itemText(i).left(6);
    return numbers;
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(DemoDataTest, BothBuildsStartOnTheDemoDataAndListTheirSpecifications) {
  QString error;
  ASSERT_TRUE(demo::CreateDataFiles(&error)) << error.toStdString();
  // The && chain stops at the first writer that fails, so no later one can overwrite its text in
  // error.
  ASSERT_TRUE(demo::WriteSettingsFiles(&error) && demo::WriteCompany(&error) && demo::WriteCustomers(&error) &&
              demo::WriteSpecifications(&error))
      << error.toStdString();

  MASTER& m = Start("VEK00103", "SE100000101");
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(dialogs::Shown().isEmpty());
  EXPECT_EQ(Listed(), (QStringList{"000303", "000302", "000301"}));
  QTest::keyClicks(m.TxtNmmr, "000301");
  EXPECT_EQ(m.WriteType(), 2);
  EXPECT_EQ(m.NoteState(), "F");
  EXPECT_EQ(m.LblAntal->text(), "2");

  // 004500001 is contract 004500 followed by call-off 001; 004600 below comes without a call-off.
  Start("VEK00201", "004500001");
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Listed(), (QStringList{"000306", "000307"}));
  Start("VEK00201", "004600");
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Listed(), (QStringList{"000308"}));
}

TEST_F(DemoDataTest, NewSpecificationIsSavedWithTheDemoCustomersCodes) {
  QString error;
  ASSERT_TRUE(demo::CreateDataFiles(&error)) << error.toStdString();
  ASSERT_TRUE(demo::WriteSettingsFiles(&error) && demo::WriteCompany(&error) && demo::WriteCountryCodes(&error) &&
              demo::WriteCustomers(&error) && demo::WriteSpecifications(&error) &&
              demo::WriteSpecificationCodes(&error))
      << error.toStdString();
  for (const char* name : {"VEK00103", "VEK00201"}) {
    SCOPED_TRACE(name);
    const bool contract = QString(name) == "VEK00201";
    MASTER& m = Start(name, contract ? "004500001" : "SE100000101");
    // Queued before the click, because the question comes up while the click is handled.
    dialogs::PushAnswer(dialogs::kYes);
    QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
    const QString number = m.SpecNumber();
    // One [N] key serves whichever field is open: the three clicks answer split, certification and
    // activation.
    for (QPushButton* b : {m.CmdNkod, m.CmdNkod, m.CmdNkod}) QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(m.CmdNmr[1], Qt::LeftButton);
    ASSERT_EQ(m.focusWidget(), m.CmdKlar);
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
    EXPECT_GT(ended, 0);  // on to the details program, not installed here
    ended = 0;
    QString head;
    for (const QString& r : test::StoredRecords(demo::kDataFolder + "\\QEM\\QEM-LSHD.BTR"))
      if (r.startsWith(QString(demo::kDemoCompany) + "S" + number)) head = r;
    ASSERT_FALSE(head.isEmpty());
    // Tax code 1, rate 25.00, country SE and currency SEK, joined to 125.00SESEK.
    EXPECT_EQ(Cut(head, 527, 1) + Cut(head, 528, 5) + Cut(head, 533, 2) + Cut(head, 542, 3), "125.00SESEK");
  }
}

}  // namespace
