// The form base's event routing: key presses and focus changes reach the handlers a form
// registered for its controls, a combo box takes its edit line's keys, and a control without
// handlers is left alone.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

class RoutedForm : public TestForm {
 public:
  RoutedForm() {
    TxtNmmr = new QLineEdit(this);
    TxtNmmr->setObjectName("TxtNmmr");
    CboKod = new QComboBox(this);
    CboKod->setObjectName("CboKod");
    CboKod->setEditable(true);
    TxtFri = new QLineEdit(this);
    TxtFri->setObjectName("TxtFri");
    TxtFri->move(0, 60);
    OnEnter(TxtNmmr, [this] { calls << "TxtNmmr_KeyPress"; });
    OnGotFocus(TxtNmmr, [this] { calls << "TxtNmmr_GotFocus"; });
    OnLostFocus(TxtNmmr, [this] { calls << "TxtNmmr_LostFocus"; });
    OnKeyPress(CboKod, [this](QKeyEvent& key) {
      calls << "CboKod_KeyPress " + key.text();
      return false;
    });
    OnGotFocus(CboKod, [this](QFocusEvent& event) {
      calls << QString("CboKod_GotFocus %1").arg(event.reason() == Qt::MouseFocusReason ? "tap" : "other");
    });
  }
  using ControlEvents::FocusOn;

  QLineEdit* TxtNmmr;
  QComboBox* CboKod;
  QLineEdit* TxtFri;
  QStringList calls;
};

class MainFormTest : public FrameTest {
 protected:
  RoutedForm& ShownForm() {
    auto own = std::make_unique<RoutedForm>();
    RoutedForm* f = own.get();
    StartForm(std::move(own));
    f->show();
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f, 2000);
    Frame().focusTextLock = 0;
    return *f;
  }
};

TEST_F(MainFormTest, KeysAndFocusChangesReachTheRegisteredHandlersOnly) {
  RoutedForm& f = ShownForm();
  QSignalSpy entered(f.TxtNmmr, &QLineEdit::returnPressed);
  QSignalSpy freeEntered(f.TxtFri, &QLineEdit::returnPressed);

  f.TxtNmmr->setFocus();
  QTest::keyClicks(f.TxtNmmr, "12");
  QTest::keyClick(f.TxtNmmr, Qt::Key_Return);
  // [ENTER] is used up by its handler; the digits reach the field.
  EXPECT_EQ(f.TxtNmmr->text(), "12");
  EXPECT_EQ(entered.count(), 0);

  f.TxtFri->setFocus();
  QTest::keyClicks(f.TxtFri, "ab");
  QTest::keyClick(f.TxtFri, Qt::Key_Return);
  EXPECT_EQ(f.TxtFri->text(), "ab");
  EXPECT_EQ(freeEntered.count(), 1);

  // The box takes the keys typed into its edit line; its handler let them through.
  f.CboKod->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(f.CboKod->lineEdit(), "x");
  EXPECT_EQ(f.CboKod->currentText(), "x");

  EXPECT_EQ(f.calls, QStringList({"TxtNmmr_GotFocus", "TxtNmmr_KeyPress", "TxtNmmr_LostFocus",
                                  "CboKod_GotFocus tap", "CboKod_KeyPress x"}));
}

TEST_F(MainFormTest, FocusOnRunsTheHandlerOfAControlThatHasTheFocusAlready) {
  RoutedForm& f = ShownForm();
  f.FocusOn(f.CboKod);
  f.FocusOn(f.CboKod);
  f.FocusOn(f.TxtFri);  // no handler: nothing runs
  f.FocusOn(f.TxtFri);
  // Once by the focus event, once run directly.
  EXPECT_EQ(f.calls, QStringList({"CboKod_GotFocus other", "CboKod_GotFocus other"}));
}

}  // namespace
