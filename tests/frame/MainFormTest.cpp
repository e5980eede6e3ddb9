// The form base's event routing: key presses and focus changes reach the handlers a form
// registered for its controls, a combo box takes its edit line's keys, and a control without
// handlers is left alone.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/Tap.h"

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
    OnGotFocus(TxtNmmr, [this] {
      calls << "TxtNmmr_GotFocus";
      // Bounded, so that a recursion shows as runs too many rather than a crash.
      if (enterAgainInside && calls.size() < 4) EnterAgain(TxtNmmr);
    });
    OnLostFocus(TxtNmmr, [this] { calls << "TxtNmmr_LostFocus"; });
    OnKeyPress(CboKod, [this](QKeyEvent& key) {
      calls << "CboKod_KeyPress " + key.text();
      return false;
    });
    OnGotFocus(CboKod, [this](QFocusEvent& event) {
      calls << QString("CboKod_GotFocus %1").arg(event.reason() == Qt::MouseFocusReason ? "tap" : "other");
    });
  }
  using ControlEvents::EnterAgain;
  using ControlEvents::FocusOn;

  QLineEdit* TxtNmmr;
  QComboBox* CboKod;
  QLineEdit* TxtFri;
  QStringList calls;
  bool enterAgainInside = false;  // TxtNmmr's GotFocus enters TxtNmmr again
};

class MainFormTest : public FrameTest {
 protected:
  // The form started as a program's main form, shown and active, its entries open.
  template <class Form = RoutedForm>
  Form& ShownForm() {
    auto own = std::make_unique<Form>();
    Form* f = own.get();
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

TEST_F(MainFormTest, FocusOnAControlThatHasTheFocusRunsNothingAgain) {
  RoutedForm& f = ShownForm();
  f.FocusOn(f.CboKod);
  f.FocusOn(f.CboKod);
  f.FocusOn(f.TxtFri);  // no handler: nothing runs
  f.FocusOn(f.TxtFri);
  EXPECT_EQ(f.calls, QStringList({"CboKod_GotFocus other"}));
}

// A press that takes no focus leaves the field the active control: EnterAgain runs its GotFocus
// again, once a call; a control not active is entered as by FocusOn; from within the control's
// own GotFocus it runs nothing.
TEST_F(MainFormTest, EnterAgainEntersTheActiveControlAgain) {
  RoutedForm& f = ShownForm();
  f.EnterAgain(f.TxtNmmr);
  f.EnterAgain(f.TxtNmmr);
  f.EnterAgain(f.CboKod);
  EXPECT_EQ(f.calls, QStringList({"TxtNmmr_GotFocus", "TxtNmmr_GotFocus", "TxtNmmr_LostFocus",
                                  "CboKod_GotFocus other"}));
  EXPECT_TRUE(f.CboKod->hasFocus());
  f.calls.clear();
  f.enterAgainInside = true;
  f.EnterAgain(f.TxtNmmr);
  f.EnterAgain(f.TxtNmmr);
  EXPECT_EQ(f.calls, QStringList({"TxtNmmr_GotFocus", "TxtNmmr_GotFocus"}));
  EXPECT_TRUE(f.TxtNmmr->hasFocus());
}

// Three entry fields whose focus handlers count their runs; the leaving of TxtA and the entering
// of TxtB may show a message, which the test answers.
class CountingForm : public TestForm {
 public:
  CountingForm() {
    for (int i = 0; i < 3; ++i) {
      auto* field = new QLineEdit(this);
      field->setObjectName(QString("Txt") + char('A' + i));
      field->move(0, 40 * i);
      fields[i] = field;
      OnGotFocus(field, [this, i] {
        ++got[i];
        if (i == 1) abortAtGotB = Frame().abortFlag;
        if (gotMessage[i]) Message();
      });
      OnLostFocus(field, [this, i] {
        ++lost[i];
        if (!lostMessage[i]) return;
        Message();
        // Refused: back to the field once the move under way has ended.
        if (sendBack) QTimer::singleShot(0, this, [this, i] { FocusOn(fields[i]); });
      });
    }
  }
  // The level-4 message of a locked read: [AvBryt] stops what runs.
  void Message() {
    AUTOMORE_ShowMessage("Posten är LÅST!", 4);
    if (Frame().messageAnswer == 1) AUTOMORE_AbortFunction();
  }
  using ControlEvents::FocusOn;

  std::array<QLineEdit*, 3> fields{};
  std::array<int, 3> got{}, lost{};
  std::array<bool, 3> gotMessage{}, lostMessage{};
  bool sendBack = false;
  int abortAtGotB = -1;
};

// A move of the focus between a form's controls runs the LostFocus of the control left and the
// GotFocus of the one reached once each, messages shown from either included; an [AvBryt]
// stands until the user begins an entry after it. The window getting the keyboard back when a
// message of the LostFocus closes gives the focus to its first control: the field left, when
// the buttons take none, is not entered anew, and the tapped field is entered once.
TEST_F(MainFormTest, EachFocusMoveRunsItsHandlersOnceMessagesIncluded) {
  struct Row {
    const char* what;
    bool lostAMessage, gotBMessage, sendBack;
    bool backToA;  // the leave button takes no focus: the keyboard comes back to TxtA
    int answer;
    std::array<int, 3> got, lost;  // after TxtA, a tap on TxtB (and the way back, when sent back)
    int abortAfter;                // the abort flag then
  };
  const Row rows[] = {
      {"a tap", false, false, false, false, dialogs::kClose, {1, 1, 0}, {1, 0, 0}, 0},
      {"message from LostFocus, [STÄNG]", true, false, false, false, dialogs::kClose, {1, 1, 0}, {1, 0, 0}, 0},
      {"message from LostFocus, [AvBryt]", true, false, false, false, dialogs::kAbort, {1, 1, 0}, {1, 0, 0}, 1},
      {"message from GotFocus, [STÄNG]", false, true, false, false, dialogs::kClose, {1, 1, 0}, {1, 0, 0}, 0},
      {"message from GotFocus, [AvBryt]", false, true, false, false, dialogs::kAbort, {1, 1, 0}, {1, 0, 0}, 1},
      {"message from LostFocus, sent back by FocusOn", true, false, true, false, dialogs::kClose, {2, 1, 0}, {1, 1, 0}, 0},
      {"message from LostFocus, the keyboard back to TxtA, [STÄNG]", true, false, false, true, dialogs::kClose, {1, 1, 0}, {1, 0, 0}, 0},
      {"message from LostFocus, the keyboard back to TxtA, [AvBryt]", true, false, false, true, dialogs::kAbort, {1, 1, 0}, {1, 0, 0}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    CountingForm& f = ShownForm<CountingForm>();
    ASSERT_TRUE(f.isActiveWindow());
    if (row.backToA) f.CmdExit->setFocusPolicy(Qt::NoFocus);
    Frame().abortFlag = 0;
    f.FocusOn(f.fields[0]);
    test::TurnEventLoop();
    ASSERT_EQ(f.got[0], 1);
    f.lostMessage[0] = row.lostAMessage;
    f.gotMessage[1] = row.gotBMessage;
    f.sendBack = row.sendBack;
    dialogs::PushAnswer(row.answer);
    // Where the window system gives the focus while the message is shown and once it closes.
    QStringList focused;
    const QMetaObject::Connection watch =
        QObject::connect(&test::App(), &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
          if (now && f.isAncestorOf(now)) focused << now->objectName();
        });
    test::Tap(f.fields[1]);
    for (int i = 0; i < 3; ++i) test::TurnEventLoop();
    QObject::disconnect(watch);
    if (row.backToA) {
      ASSERT_TRUE(focused.contains("TxtA")) << "the keyboard came back to TxtA";
      EXPECT_EQ(QApplication::focusWidget(), f.fields[1]);
    }
    EXPECT_EQ(f.got, row.got);
    EXPECT_EQ(f.lost, row.lost);
    EXPECT_EQ(Frame().abortFlag, row.abortAfter);
    if (!row.lostAMessage || row.answer != dialogs::kAbort) EXPECT_EQ(f.abortAtGotB, 0);
    else EXPECT_EQ(f.abortAtGotB, 1) << "the tapped field is reached under the abort";
    EXPECT_EQ(Shown().size(), row.lostAMessage || row.gotBMessage ? 1 : 0);

    // Onto the control that has the focus: nothing runs again.
    QWidget* now = QApplication::focusWidget();
    ASSERT_TRUE(now == f.fields[0] || now == f.fields[1]);
    const auto got = f.got;
    const auto lost = f.lost;
    f.FocusOn(now);
    test::TurnEventLoop();
    EXPECT_EQ(f.got, got);
    EXPECT_EQ(f.lost, lost);

    // The user's next entry begins anew: the abort is over.
    f.lostMessage = {};
    f.gotMessage = {};
    f.sendBack = false;
    test::Tap(f.fields[2]);
    test::TurnEventLoop();
    EXPECT_EQ(f.got[2], 1);
    EXPECT_EQ(Frame().abortFlag, 0);
  }
}

// [AvBryt] while a function runs (a print run, a load): the run's own focus move and the user's
// tap onto an entry field find the abort standing, so the run stops; the entry after the run
// begins anew.
TEST_F(MainFormTest, AnAbortWhileAFunctionRunsStandsWhenTheFocusReachesAnEntryField) {
  CountingForm& f = ShownForm<CountingForm>();
  ASSERT_TRUE(f.isActiveWindow());
  f.FocusOn(f.fields[0]);
  Frame().functionRunning = 1;  // as a print run sets it
  AUTOMORE_AbortFunction();     // its [AvBryt]
  f.FocusOn(f.fields[1]);
  EXPECT_EQ(f.got[1], 1);
  EXPECT_EQ(Frame().abortFlag, 1) << "the run's own focus move";
  test::Tap(f.fields[2]);
  EXPECT_EQ(f.got[2], 1);
  EXPECT_EQ(Frame().abortFlag, 1) << "a tap while it runs";
  Frame().functionRunning = 0;
  test::Tap(f.fields[0]);
  EXPECT_EQ(f.got[0], 2);
  EXPECT_EQ(Frame().abortFlag, 0) << "the entry after the run";
}

}  // namespace
