// The number-entry frame on its own, as the invoice programs use it (not the selection's way):
// the hooks it calls, the pad, [Rensa], [Klart], paging and the list's edit line.
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "shared/NumberEntry.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

// Drives the number-entry frame through real clicks and keys against a form whose hooks write a
// word into one shared list, so each test reads back which hooks ran and in what order. The pad,
// the paging buttons and the list's edit line all lead to the same check hook, which receives the
// six-digit number. The fixture shows the form, fills its list and empties the log before each
// test, so a test sees just what its own input caused.
class EntryForm : public NumberEntryForm {
 public:
  EntryForm() : NumberEntryForm("VEKTEST", 12000, 9000, false) { CreateIdleTimer(0, 0); }
  int MASTER_FillNumberList() override {
    calls << "fill";
    CboNmmr->clear();
    // The number is the first six characters of a line. Three lines give the page indexes 0 to 2
    // that the paging test runs up against.
    CboNmmr->addItems({"000077 20221001", "000076 20220901", "000075 20220801"});
    return CboNmmr->count();
  }
  void MASTER_CheckNumber() override { calls << "check " + TxtNmmr->text(); }
  void MASTER_DisableCommands() override { calls << "disable"; }
  void MASTER_ClearShownRecord() override { calls << "clear"; }
  void TxtNmmr_GotFocus() override {
    // While the lock is 1 a focus change is neither logged nor allowed to prepare the field again.
    if (Frame().focusTextLock == 1) return;
    calls << "enter";
    EnterNumberField();
  }
  void CboNmmr_GotFocus() override {}
  void CmdExit_Click() override {}
  QStringList calls;
};

class NumberEntryTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    form_ = std::make_unique<EntryForm>();
    form_->show();
    form_->activateWindow();
    // The pending show and focus events have to run now. Handled later, they could add calls to a
    // test's log.
    QCoreApplication::processEvents();
    form_->FillListAndResetPaging();
    // The lock must be open, or the field's hook would return before it logs "enter".
    Frame().focusTextLock = 0;
    form_->calls.clear();
  }
  void TearDown() override {
    form_.reset();
    FrameTest::TearDown();
  }
  std::unique_ptr<EntryForm> form_;
};

TEST_F(NumberEntryTest, PadColoursTheEntryAndTheSixthDigitPressesKlart) {
  EntryForm& f = *form_;
  f.TidVisa->start();
  for (int d : {0, 0, 0, 0, 7}) QTest::mouseClick(f.CmdNmr[d], Qt::LeftButton);
  EXPECT_EQ(f.TxtNmmr->text(), "00007");
  EXPECT_EQ(BackColor(f.TxtNmmr), color::kYellow);
  // Five digits are one short, so no check has started yet.
  EXPECT_TRUE(f.calls.isEmpty());
  QTest::mouseClick(f.CmdNmr[7], Qt::LeftButton);
  EXPECT_EQ(f.calls, QStringList{"check 000077"});
  // [Klart] took the pad and the idle timer away before the check.
  EXPECT_FALSE(f.CmdNmr[3]->isEnabled());
  EXPECT_FALSE(f.TidVisa->isActive());
  EXPECT_FALSE(f.CmdSpara->isEnabled());
}

TEST_F(NumberEntryTest, RensaRunsTheDisableHookFirstAndEntersTheFieldAgain) {
  EntryForm& f = *form_;
  QTest::mouseClick(f.CmdNmr[4], Qt::LeftButton);
  ASSERT_TRUE(f.CmdSudda->isEnabled());
  f.calls.clear();
  QTest::mouseClick(f.CmdSudda, Qt::LeftButton);
  // The size is asserted first because the next lines index the list. Further calls after these
  // two are accepted.
  ASSERT_GE(f.calls.size(), 2);
  EXPECT_EQ(f.calls[0], "disable");
  EXPECT_EQ(f.calls[1], "enter");
  EXPECT_EQ(f.TxtNmmr->text(), "");
  EXPECT_FALSE(f.CmdSudda->isEnabled());
}

TEST_F(NumberEntryTest, FramesOwnWritesNeverStartACheck) {
  EntryForm& f = *form_;
  QTest::mouseClick(f.CmdNer, Qt::LeftButton);  // shows line 0
  QTest::mouseClick(f.CmdNer, Qt::LeftButton);  // line 1
  EXPECT_EQ(f.TxtNmmr->text(), "000076");
  EXPECT_EQ(f.CboNmmr->currentText(), "000076 20220901");
  EXPECT_TRUE(f.calls.isEmpty());
  for (int i = 0; i < 4; ++i) QTest::mouseClick(f.CmdNer, Qt::LeftButton);
  EXPECT_EQ(f.PageIndex(), 2);
  for (int i = 0; i < 4; ++i) QTest::mouseClick(f.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(f.PageIndex(), 0);
  EXPECT_TRUE(f.calls.isEmpty());
  QTest::mouseClick(f.CmdSpara, Qt::LeftButton);
  EXPECT_EQ(f.calls, QStringList{"check 000077"});
}

TEST_F(NumberEntryTest, ListEditLineTakesSixCharactersAtOnceAndAWholeLineByItsNumber) {
  EntryForm& f = *form_;
  f.EmptyEntryFields();  // as entering the list does
  QTest::keyClicks(f.CboNmmr->lineEdit(), "75");
  EXPECT_TRUE(f.calls.isEmpty());
  // Return fills the short entry with zeros, so 75 is checked as 000075, and the edit line is
  // emptied.
  QTest::keyClick(f.CboNmmr->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(f.calls, QStringList{"check 000075"});
  EXPECT_EQ(f.CboNmmr->currentText(), "");
  f.calls.clear();
  QTest::keyClicks(f.CboNmmr->lineEdit(), "000076");
  EXPECT_EQ(f.calls, QStringList{"check 000076"});
  f.calls.clear();
  // The edit line now holds "000075 20220801", and just its first six characters go to the check.
  f.CboNmmr->setCurrentIndex(2);
  QTest::keyClick(f.CboNmmr->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(f.calls, QStringList{"check 000075"});
  EXPECT_TRUE(Shown().isEmpty());
}

// The message names the a, but the 5 at the end is what goes, leaving "12a4". That shortened text
// brings no second message.
TEST_F(NumberEntryTest, PastedTextWithANonDigitLosesOnlyItsLastCharacter) {
  EntryForm& f = *form_;
  f.TxtNmmr->setText("12a45");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angivet TECKEN-värde [ a ] är EJ tillåtet!\r\n\r\nEndast NUMERISK tillåts!"));
  EXPECT_EQ(f.TxtNmmr->text(), "12a4");
  EXPECT_TRUE(f.calls.isEmpty());
}

}  // namespace
