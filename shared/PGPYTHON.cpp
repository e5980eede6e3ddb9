#include "shared/PGPYTHON.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/WaitService.h"
#include "platform/HostPath.h"
#include "platform/UserSettings.h"
#include "shared/GETSETUP.h"

namespace vek {
namespace {

QString Interpreter() {
  QString configured;
  ReadUserSetting(HostPath(GETSETUP_SettingsPath()), "Python", QString(), "Program", QString(), configured);
  configured = configured.trimmed();
  if (!configured.isEmpty()) return QDir::isAbsolutePath(configured) ? configured : QString();
  // The search path only, never the current folder.
  const QString found = QStandardPaths::findExecutable("python3");
  return QDir::isAbsolutePath(found) ? found : QString();
}

int LongestWaitMilliseconds() {
  QString text;
  ReadUserSetting(HostPath(GETSETUP_SettingsPath()), "Python", QString(), "Sekunder", "120", text);
  bool ok = false;
  const int seconds = text.trimmed().toInt(&ok);
  return (ok && seconds > 0 ? seconds : 120) * 1000;
}

// Waits for the script's end, at most milliseconds, turning the program's events meanwhile
// through the frame's one wait, so that a script that takes long (a mail server that does not
// answer) never freezes the window. The run is a call the program waits in: a tap meanwhile,
// the abort key's too, acts only after the step that runs the script (the button that started
// it, tapped once more, finds it as the step left it). False when the wait ran out.
bool AwaitScript(QProcess& process, int milliseconds) {
  if (!QCoreApplication::instance()) return process.waitForFinished(milliseconds);
  const HoldAllInput held;
  QElapsedTimer waited;
  waited.start();
  while (process.state() != QProcess::NotRunning && waited.elapsed() < milliseconds) {
    if (process.waitForFinished(int(std::min<qint64>(10, std::max<qint64>(1, milliseconds - waited.elapsed())))))
      break;
    AUTOMORE_DoEvents();
  }
  return process.state() == QProcess::NotRunning;
}

// A return code as the messages write it: a leading blank for non-negative numbers.
QString CodeText(int code) { return code >= 0 ? " " + QString::number(code) : QString::number(code); }

}  // namespace

void PGPYTHON_RunScript(const QStringList& command, short windowStyle, int& returnCode, short& status,
                        const QMap<QString, QString>& environment, bool statusLineSet) {
  returnCode = 0;
  const FrameState& f = Frame();
  const short style = Settings().windowSwitch == "J" ? 1 : windowStyle;
  const QString scriptName = command.value(0);
  const QString pb = f.paragraphBreak;

  const QString interpreter = Interpreter();
  QProcess process;
  if (!interpreter.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.begin(); it != environment.end(); ++it) env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    QStringList arguments{HostPath(scriptName)};
    arguments += command.mid(1);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(interpreter, arguments);
  }
  if (interpreter.isEmpty() || !process.waitForStarted()) {
    if (style != 0)
      AUTOMORE_ReportRuntimeError(QString::fromUtf8("Funktion PYTHON för '") + scriptName + "' kan EJ utföras!" + pb +
                                  QString::fromUtf8("Kräver INSTALLATION av PYTHON-programmet!"));
    status = 1;
    return;
  }
  // What the status line showed, to be shown again after the wait.
  const MainForm* form = f.master;
  const QString shownText = StatusText();
  const quint32 shownFore = form ? ForeColor(form->Mf) : color::kNavy;
  const quint32 shownBack = form ? BackColor(form->Mb) : color::kLightYellow;
  // The wait counts as work: a program's idle timer starts over rather than leave meanwhile.
  Frame().idleCounter = 0;
  if (!statusLineSet)
    SetStatusLine(QString::fromUtf8("Bara VÄNTA på PYTHON-funktionen '") + scriptName + "'!", color::kBlack,
                  color::kYellow);
  // A script that never ends (a mail server that never answers) is ended after the longest wait.
  const bool ended = AwaitScript(process, LongestWaitMilliseconds());
  if (!statusLineSet) SetStatusLine(shownText, shownFore, shownBack);
  if (!ended) {
    process.kill();
    process.waitForFinished();
    returnCode = kScriptTimedOut;
  } else if (process.exitStatus() == QProcess::CrashExit) {
    returnCode = kScriptCrashed;
  } else {
    returnCode = process.exitCode();
  }
  status = 0;
  if (returnCode <= 0) return;
  status = 1;
  if (returnCode <= 9) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen PGPYTHON kunde EJ utföra PYTHON-funktionen!") + pb +
                             "Funktion: " + scriptName + pb + "RETUR-kod:" + CodeText(returnCode),
                         3);
  } else if (style == 1 && f.programName.trimmed() != "TRYGGVAL") {
    AUTOMORE_ShowMessage("Funktionen '" + scriptName + "' kunde EJ utföras!" + pb + "RETUR-kod:" + CodeText(returnCode),
                         2);
  }
}

}  // namespace vek
