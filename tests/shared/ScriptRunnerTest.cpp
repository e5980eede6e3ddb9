// The script runner: return codes and their messages, a script that does not start, crashes
// or hangs, the window switch, and that neither messages nor the command line carry secrets.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/HostPath.h"
#include "shared/GETSETUP.h"
#include "shared/PGPYTHON.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/Tap.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

const QString kScript = "C:\\WINNOLT\\PYCODES\\PROBE.PY";

class ScriptRunnerTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
  void Script(const QByteArray& body) const { ws->WriteBytes(kScript, "import os, sys, time\n" + body + "\n"); }
  void Setting(const QString& key, const QString& value) const {
    QSettings ini(HostPath(GETSETUP_SettingsPath()), QSettings::IniFormat);
    ini.setValue(key, value);
  }
  std::pair<int, short> Run(const QStringList& arguments = {}, short style = 0,
                            const QMap<QString, QString>& environment = {}) const {
    int code = -99;
    short status = -1;
    PGPYTHON_RunScript(QStringList{kScript} + arguments, style, code, status, environment);
    return {code, status};
  }
};

TEST_F(ScriptRunnerTest, ReturnCodesAndTheirMessages) {
  struct Case {
    int exitCode;
    short style;
    const char* windowSwitch;
    short status;
    int level;  // 0: no message
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "N", 0, 0, ""},
      {5, 0, "N", 1, 3,
       "Modulen PGPYTHON kunde EJ utföra PYTHON-funktionen!\r\n\r\nFunktion: C:\\WINNOLT\\PYCODES\\PROBE.PY\r\n\r\n"
       "RETUR-kod: 5"},
      {12, 0, "N", 1, 0, ""},
      {12, 0, "J", 1, 2, "Funktionen 'C:\\WINNOLT\\PYCODES\\PROBE.PY' kunde EJ utföras!\r\n\r\nRETUR-kod: 12"},
      {12, 1, "N", 1, 2, "Funktionen 'C:\\WINNOLT\\PYCODES\\PROBE.PY' kunde EJ utföras!\r\n\r\nRETUR-kod: 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.exitCode << " style " << c.style << " switch " << c.windowSwitch);
    dialogs::Clear();
    Settings().windowSwitch = c.windowSwitch;
    Script("sys.exit(" + QByteArray::number(c.exitCode) + ")");
    const auto [code, status] = Run({"secret-argument"}, c.style);
    EXPECT_EQ(code, c.exitCode);
    EXPECT_EQ(status, c.status);
    if (c.level == 0) {
      EXPECT_TRUE(Shown().isEmpty());
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown().last().level, c.level);
      EXPECT_EQ(Shown().last().text, QString::fromUtf8(c.text));
    }
    for (const ShownDialog& d : Shown()) EXPECT_FALSE(d.text.contains("secret-argument"));
  }
}

TEST_F(ScriptRunnerTest, ArgumentsArriveOneEachAndSecretsOnlyInTheEnvironment) {
  const QString out = ws->Host("C:\\OUT.TXT");
  Script("open(sys.argv[1], 'w', encoding='utf-8').write('|'.join(sys.argv[2:]) + '#' + os.environ.get('VEK_SECRET', ''))");
  const auto [code, status] =
      Run({out, "a b \"c\"", "x; rm -rf /", QString::fromUtf8("LEVERANS · å")}, 0, {{"VEK_SECRET", "hemligt"}});
  ASSERT_EQ(status, 0);
  EXPECT_EQ(code, 0);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), QString::fromUtf8("a b \"c\"|x; rm -rf /|LEVERANS · å#hemligt"));
}

TEST_F(ScriptRunnerTest, NoInterpreterGivesStatusOneAndCodeZero) {
  Script("sys.exit(0)");
  Setting("Python/Program", "/nowhere/python3");
  auto [code, status] = Run();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(Shown().isEmpty());  // a hidden window says nothing

  std::tie(code, status) = Run({}, 1);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(ReportBody(Shown().last())
                  .startsWith(QString::fromUtf8("Funktion PYTHON för 'C:\\WINNOLT\\PYCODES\\PROBE.PY' kan EJ utföras!"
                                                "\r\n\r\nKräver INSTALLATION av PYTHON-programmet!")));

  // A relative interpreter is never looked up in the current folder.
  Setting("Python/Program", "python3");
  std::tie(code, status) = Run();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(code, 0);
}

TEST_F(ScriptRunnerTest, ACrashedOrHangingScriptIsAFailure) {
  Script("os.kill(os.getpid(), 9)");
  auto [code, status] = Run();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(code, kScriptCrashed);

  Setting("Python/Sekunder", "1");
  Script("time.sleep(60)");
  std::tie(code, status) = Run();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(code, kScriptTimedOut);
}

// A script that takes its time does not freeze the form: its events go on (a timer fires
// during the wait), the status line says what it waits for, and shows its text again after.
TEST_F(ScriptRunnerTest, TheFormGoesOnWhileItsScriptRuns) {
  SetStatusLine("Tryck SKICKA!", 0x800000, 0xC0FFFF);
  Script("time.sleep(1.5)");
  bool tickedDuringTheWait = false;
  QString shownDuringTheWait;
  QObject context;  // the timer ends with the test
  QTimer::singleShot(200, &context, [&] {
    tickedDuringTheWait = true;
    shownDuringTheWait = StatusText();
  });
  const auto [code, status] = Run();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(tickedDuringTheWait);
  EXPECT_EQ(shownDuringTheWait, QString::fromUtf8("Bara VÄNTA på PYTHON-funktionen 'C:\\WINNOLT\\PYCODES\\PROBE.PY'!"));
  EXPECT_EQ(StatusText(), "Tryck SKICKA!");
}

// Taps while a script runs, on the button that started it and on the abort key, act only after
// the step that ran it, in their order: the run is a call the program waits in.
TEST_F(ScriptRunnerTest, TapsDuringTheRunActAfterIt) {
  Script("time.sleep(0.5)");
  QStringList log;
  auto* send = new QPushButton("SKICKA", form.get());
  auto* abort = new QPushButton("AVBRYT", form.get());
  abort->setObjectName("CmdBryt");
  abort->move(0, 60);
  QObject::connect(abort, &QPushButton::clicked, [&] { log << "Bryt"; });
  QObject::connect(send, &QPushButton::clicked, [&] {
    log << "run<";
    if (log.size() == 1)
      QTimer::singleShot(100, form.get(), [&] {
        vek::test::QueueTap(abort);
        vek::test::QueueTap(send);
      });
    Run();
    log << "run>";
  });
  form->show();
  send->show();
  abort->show();
  form->activateWindow();
  (void)QTest::qWaitForWindowActive(form.get(), 2000);
  vek::test::Tap(send);
  for (int i = 0; i < 20; ++i) vek::test::TurnEventLoop();
  EXPECT_EQ(log, QStringList({"run<", "run>", "Bryt", "run<", "run>"}));
}

}  // namespace
