#include "shared/PGPYTHON.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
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

// A return code as the messages write it: a leading blank for non-negative numbers.
QString CodeText(int code) { return code >= 0 ? " " + QString::number(code) : QString::number(code); }

}  // namespace

void PGPYTHON_RunScript(const QStringList& command, short windowStyle, int& returnCode, short& status,
                        const QMap<QString, QString>& environment) {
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
  // A script that never ends (a mail server that never answers) must not freeze the program.
  if (!process.waitForFinished(LongestWaitMilliseconds())) {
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
