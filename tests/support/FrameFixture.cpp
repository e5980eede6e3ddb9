/*
 * Puts the process-wide frame state, scripted dialogs and clock into a known condition before a
 * test and takes them down after it. SetUp creates the workstation before it resets the state,
 * StartForm then installs a form as the frame's master, and TearDown lets the workstation go last.
 */
#include "tests/support/FrameFixture.h"

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/Clipboard.h"
#include "frame/FrameState.h"
#include "frame/OPENFILE.h"
#include "platform/Clock.h"

namespace vek::test {

QApplication& App() {
  // QApplication keeps references to argc and argv, so they must live as long as it does, here to
  // the end of the process.
  static int argc = 1;
  static char name[] = "vektest";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

MSFORM* ShownMessageForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<MSFORM*>(w); m && m->isVisible()) return m;
  return nullptr;
}

void FrameTest::SetUp() {
  App();
  ws = std::make_unique<Workstation>();
  ResetFrameState();
  dialogs::Clear();
  dialogs::SetScripted(true);
  Clipboard_SetFailing(false);
  OPENFILE_SetDeleteFailing(false);
  AUTOLOAD_SetFileSystemFailing(false);
  AUTOLOAD_SetProgramName("VEKTEST");
  AUTOLOAD_SetEndHook([this] { ++ended; });
  SetFixedNow(QDateTime(QDate(2022, 10, 19), QTime(14, 5, 30)));
  AUTOLOAD_InitGlobals();
}

void FrameTest::TearDown() {
  // Channels and locks of this test must not reach the next one in the same process.
  BTRWRARD_CloseAll();
  OPENFILE_Close(0);
  // Cleared before the form is destroyed, so the frame is not left pointing at a dead form.
  Frame().master = nullptr;
  form.reset();
  dialogs::Clear();
  SetFixedNow(QDateTime());
  ws.reset();
}

TestForm& FrameTest::StartForm(const QString& versionDate) { return StartForm(std::make_unique<TestForm>(), versionDate); }

TestForm& FrameTest::StartForm(std::unique_ptr<TestForm> own, const QString& versionDate) {
  form = std::move(own);
  Frame().master = form.get();
  BTRWRARD_InitProgram(versionDate);
  return *form;
}

void FrameTest::ReadSettings() {
  // Starts nonzero, so a read that leaves it untouched fails the test.
  short status = 1;
  DISKUNIT_Read(status);
  ASSERT_EQ(status, 0) << "DISKUNIT.DAT of the test workstation";
}

QString ReportBody(const ShownDialog& dialog) {
  const qsizetype cut = dialog.text.indexOf("\r\n\r\nKontakta NOLT");
  return cut < 0 ? dialog.text : dialog.text.left(cut);
}

}  // namespace vek::test
