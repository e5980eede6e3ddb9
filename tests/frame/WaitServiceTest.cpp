// The frame's one wait: taps and keys that land while a step waits act after the step, once
// each, in their order, on the form as the step left it; the abort key acts during it; the
// program's start is a step until its first idle moment. Input is queued in the window system's
// queue as a touch screen and a scanner make it.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/Tap.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::QueueKeys;
using vek::test::QueueTap;
using vek::test::TestForm;
using vek::test::TurnEventLoop;

class StepForm : public TestForm {
 public:
  StepForm() {
    int top = 0;
    for (QPushButton** b : {&CmdA, &CmdB, &CmdBryt}) {
      *b = new QPushButton(this);
      (*b)->setGeometry(0, top, 120, 40);
      top += 50;
    }
    CmdA->setObjectName("CmdA");
    CmdB->setObjectName("CmdB");
    CmdBryt->setObjectName("CmdBryt");
    TxtSkod = new QLineEdit(this);
    TxtSkod->setObjectName("TxtSkod");
    TxtSkod->setGeometry(200, 0, 200, 30);
    connect(CmdA, &QPushButton::clicked, this, [this] {
      log << "A<";
      if (onA) std::exchange(onA, {})();
      AUTOMORE_Wait(30);
      log << "A>";
    });
    connect(CmdB, &QPushButton::clicked, this, [this] { log << "B"; });
    connect(CmdBryt, &QPushButton::clicked, this, [this] { log << "Bryt"; });
    // A code of three characters is taken whole: the field is busy a moment, then emptied.
    connect(TxtSkod, &QLineEdit::textChanged, this, [this](const QString& text) {
      if (text.size() != 3) return;
      log << text;
      AUTOMORE_Wait(30);
      TxtSkod->clear();
    });
  }
  QPushButton* CmdA;
  QPushButton* CmdB;
  QPushButton* CmdBryt;
  QLineEdit* TxtSkod;
  QStringList log;
  std::function<void()> onA;  // runs once inside [A]'s step, before its wait
};

class WaitServiceTest : public FrameTest {
 protected:
  StepForm& Shown() {
    auto own = std::make_unique<StepForm>();
    StepForm* f = own.get();
    StartForm(std::move(own));
    f->show();
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f, 2000);
    return *f;
  }
  // Turns the event loop until no input waits and the form's log stands still.
  static void Settle() {
    for (int i = 0; i < 20; ++i) TurnEventLoop();
  }
};

TEST_F(WaitServiceTest, TapsDuringAStepActAfterItInOrderOnTheFormAsItWasLeft) {
  struct Case {
    const char* name;
    std::function<void(StepForm&)> during;  // inside [A]'s step
    QStringList log;
  };
  const Case cases[] = {
      {"[B] and [A] again wait for the step, then run once each",
       [](StepForm& f) {
         QueueTap(f.CmdB);
         QueueTap(f.CmdA);
       },
       {"A<", "A>", "B", "A<", "A>"}},
      {"a control the step disabled takes no tap",
       [](StepForm& f) {
         QueueTap(f.CmdB);
         f.CmdB->setEnabled(false);
       },
       {"A<", "A>"}},
      {"the abort key acts during the step, a tap before it after the step",
       [](StepForm& f) {
         QueueTap(f.CmdB);
         QueueTap(f.CmdBryt);
       },
       {"A<", "Bryt", "A>", "B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepForm& f = Shown();
    f.onA = [&f, &c] { c.during(f); };
    vek::test::Tap(f.CmdA);
    Settle();
    EXPECT_EQ(f.log, c.log);
  }
}

TEST_F(WaitServiceTest, KeysBehindACodeTheFieldIsBusyWithTypeIntoItAfterwards) {
  StepForm& f = Shown();
  f.CmdBryt->hide();  // nothing may act during the step: all input stays queued
  f.TxtSkod->setFocus();
  TurnEventLoop();
  // Two codes back to back, and a third after the first is taken: none is lost or joined.
  QueueKeys(&f, "F01F02");
  TurnEventLoop();
  QueueKeys(&f, "H03");
  Settle();
  EXPECT_EQ(f.log, QStringList({"F01", "F02", "H03"}));
  EXPECT_TRUE(f.TxtSkod->text().isEmpty());
}

TEST_F(WaitServiceTest, TheStartIsAStepUntilItsFirstIdleMoment) {
  auto own = std::make_unique<StepForm>();
  StepForm& f = *own;
  StartForm(std::move(own));
  f.show();
  // A tap landing while the start waits.
  QueueTap(f.CmdB);
  AUTOMORE_Wait(30);
  EXPECT_TRUE(f.log.isEmpty());
  Settle();
  EXPECT_EQ(f.log, QStringList({"B"}));
}

}  // namespace
