#pragma once
// Forms of several programs started one after the other on one demo workstation, each as its
// main starts it and handed over from the program named, driven by taps queued as the window
// system queues them (tests/support/Tap.h).
#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "tests/support/DemoHandOver.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/Tap.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::test {

inline QString U(const char* text) { return QString::fromUtf8(text); }

class DemoFormsTest : public FrameTest {
 public:
  void SetUp() override {
    FrameTest::SetUp();
    qputenv("VEK_ROOT", root_.path().toLocal8Bit());
    QString error;
    // No programs installed: a hand-over to the next program ends at its missing program.
    ASSERT_TRUE(demo::BuildDemoWorkstation(programs_.path(), &error)) << error.toStdString();
  }
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    FrameTest::TearDown();
  }

  // Starts the program's form as its main does, handed over from the program named with the
  // parameter; what the start showed is forgotten.
  template <class Form, class... Args>
  Form& Start(const char* program, const char* from, const QString& parameter, Args&&... args) {
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    form_.reset();
    ResetFrameState();
    dialogs::Clear();
    ended = 0;
    AUTOLOAD_SetProgramName(program);
    AUTOLOAD_InitGlobals();
    HandOver(program, from, parameter);
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    Form& f = *form;
    form_ = std::move(form);
    Frame().master = &f;
    f.Form_Load();
    EXPECT_EQ(ended, 0) << program << " did not start";
    dialogs::Clear();
    return f;
  }

  // The hand-over the program starts from, as the program before it writes it.
  virtual void HandOver(const char* program, const char* from, const QString& parameter) {
    EXPECT_EQ(HandDemoOver(program, parameter, from, "VEK00000"), 0);
    LinkArea() = LinkAreaRecord();
  }

  // Taps the control of that name as a user would: it must be there, shown and switched on.
  bool TapOn(const QString& name) {
    auto* control = form_->findChild<QWidget*>(name);
    if (!control || !control->isVisible() || !control->isEnabled()) {
      ADD_FAILURE() << name.toStdString() << " missing or switched off";
      return false;
    }
    Tap(control);
    return true;
  }
  // Taps the digits on the pad (its keys CmdNmr_0 .., or CmdNmr(0) .. as some forms name them).
  void TapDigits(const QString& digits) {
    for (const QChar d : digits) {
      const QString name = QString("CmdNmr_") + d;
      TapOn(form_->findChild<QWidget*>(name) ? name : QString("CmdNmr(%1)").arg(d));
    }
  }

  // The texts shown since the start, "|" between them.
  QString ShownTexts() const {
    QStringList texts;
    for (const ShownDialog& d : Shown()) texts << d.text;
    return texts.join('|');
  }

  QTemporaryDir root_;
  QTemporaryDir programs_;
  std::unique_ptr<MainForm> form_;
};

}  // namespace vek::test
