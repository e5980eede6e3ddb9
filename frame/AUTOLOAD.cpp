#include "frame/AUTOLOAD.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <cstdlib>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/OPENFILE.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"

namespace vek {
namespace {
struct Hooks {
  QString programName;
  std::function<void()> end;
  bool fileSystemFailing = false;
};
Hooks& H() {
  static Hooks h;
  return h;
}

QString ExecutableName() {
  if (!H().programName.isEmpty()) return H().programName;
  QString name = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                              : QString("VEK");
  return name;
}
}  // namespace

void AUTOLOAD_SetProgramName(const QString& name) { H().programName = name; }
void AUTOLOAD_SetEndHook(std::function<void()> hook) { H().end = std::move(hook); }
void AUTOLOAD_SetFileSystemFailing(bool failing) { H().fileSystemFailing = failing; }

void AUTOLOAD_InitGlobals() {
  FrameState& f = Frame();
  f.pendingError = PendingError();
  f.programName = Fit(ExecutableName().toUpper(), 8);
  f.systemDrive = SystemDrive();
  f.driveLetter = f.systemDrive.left(1);
  f.separator = QString(" ") + QChar(0xB7) + " ";
  f.paragraphBreak = "\r\n\r\n";
  f.lineBreak = "\r\n";
  f.quote = QString(QChar(34));
  f.middleDot = QString(QChar(0xB7));
  f.dash = "-";
  f.underscore = "_";
  f.longDash = QString(FromCp1252Char(151));
  f.zeroText = "0";
  f.savedStatusText.clear();
  f.lastMessageText.clear();
  f.reportText.clear();
  f.maxValue = 32765;
  f.idleLimit = 240;
  f.abortFlag = 0;
  f.normalEndFlag = 0;
  f.focusTextLock = 1;
  f.messageAnswer = 0;
  f.waitMode = 0;
  f.idleCounter = 0;
  f.functionRunning = 0;
  AUTOMORE_ClearAbort();
}

void AUTOLOAD_CreateFileSystem(short& status) {
  status = 0;
  FrameState& f = Frame();
  f.fileSystemCreated = !H().fileSystemFailing;
  if (!f.fileSystemCreated) {
    f.pendingError = {429, f.programName.trimmed(), "ActiveX component can't create object"};
    AUTOLOAD_ReportFileSystemError("AUTOLOAD", status);
  }
}

void AUTOLOAD_ReportFileSystemError(const QString& moduleName, short& status) {
  const FrameState& f = Frame();
  const QString who = (moduleName == f.programName) ? "Program" : "Modulen";
  AUTOMORE_ReportRuntimeError(QString::fromUtf8("Ladda FILE-SYSTEM-OBJECT kan EJ utföras!") + f.paragraphBreak +
                              who + ": " + moduleName);
  status = 1;
}

void AUTOLOAD_StampDateTime() {
  FrameState& f = Frame();
  const QDateTime now = Now();
  f.dateText = now.toString("yyyy-MM-dd");
  f.timeText = now.toString("HH:mm:ss");
  f.dateDigits = QString(f.dateText).remove('-');
  f.timeDigits = QString(f.timeText).remove(':');
  f.year = f.dateDigits.left(4);
  f.month = f.dateDigits.mid(4, 2);
  f.day = f.dateDigits.mid(6, 2);
  f.hour = f.timeDigits.left(2);
  f.minute = f.timeDigits.mid(2, 2);
}

void AUTOLOAD_ShellProgram(const QString& path, const QString& argumentText, short& status) {
  FrameState& f = Frame();
  if (f.master) f.master->setEnabled(false);
  status = 0;
  const QString trimmed = TrimBlanks(path);
  const QString host = HostPath(trimmed);
  const QFileInfo exe(host);
  if (host.isEmpty() || !exe.isFile()) {
    AUTOMORE_ShowMessage("Program '" + trimmed + QString::fromUtf8("' finns EJ på DISK-enheten!"), 3);
    status = 1;
  } else {
    QString commandLine = trimmed;
    QStringList arguments;
    if (!IsBlank(argumentText)) {
      commandLine += " " + argumentText;
      arguments = argumentText.split(' ', Qt::SkipEmptyParts);
    }
    QProcess process;
    process.setProgram(host);
    process.setArguments(arguments);
    process.setWorkingDirectory(exe.absolutePath());
    if (!process.startDetached()) {
      f.pendingError = {53, f.programName.trimmed(), process.errorString()};
      AUTOMORE_ReportRuntimeError("Program '" + commandLine + "' kan EJ anropas!");
      status = 1;
    }
  }
  if (f.master) f.master->setEnabled(true);
  f.idleCounter = 0;
  AUTOMORE_DoEvents();
}

void AUTOLOAD_BeginBusy() {
  FrameState& f = Frame();
  if (MainForm* m = f.master) {
    m->CmdExit->setEnabled(false);
    SetBackColor(m->CmdExit, color::kGrey);
  }
  f.lockOwnerMark = 1;
  f.waitMode = 0;
  f.idleCounter = 0;
  f.functionRunning = 1;
  AUTOMORE_LockFocusTexts();
}

void AUTOLOAD_EndBusy() {
  FrameState& f = Frame();
  f.idleCounter = 0;
  f.functionRunning = 0;
  if (MainForm* m = f.master) {
    m->CmdExit->setEnabled(true);
    SetBackColor(m->CmdExit, color::kLightYellow);
  }
  f.focusTextLock = 0;
  if (MainForm* m = f.master) m->CmdExit->setFocus();
  AUTOMORE_DoEvents();
}

void AUTOLOAD_EndProgram() {
  FrameState& f = Frame();
  if (f.master) f.master->setEnabled(false);
  f.normalEndFlag = 1;
  f.focusTextLock = 1;
  f.abortFlag = 1;
  OPENFILE_Close(0);
  if (H().end) {
    H().end();
    return;
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) std::exit(0);
  // The event loop ends once the handler that asked for it has returned, and main gives its
  // exit code; the process's end then waits for the program's workers (Workers.h). Asked
  // again until it holds: the start steps may end the program before main's loop runs, or a
  // loop of their own may take the first request.
  if (app->findChild<QTimer*>("EndProgram")) return;
  auto* quit = new QTimer(app);
  quit->setObjectName("EndProgram");
  QObject::connect(quit, &QTimer::timeout, app, [] { QCoreApplication::exit(0); });
  quit->start(10);
}

}  // namespace vek
