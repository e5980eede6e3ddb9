/*
 * Chooses the log-off command and starts it detached, so it can outlive the menu. A default is
 * built first and replaced only when the workstation's file names a program.
 */
#include "programs/VEK00000/LOGOFF.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include "frame/FrameState.h"
#include "platform/HostPath.h"

namespace vek {

LogOffCommand LOGOFF_Command() {
  // An empty session name ends the session of the caller.
  LogOffCommand command{"loginctl", {"terminate-session", ""}};
  const QString path = HostPath(Frame().systemDrive + "\\WINNOLT\\SYSTEM\\VEK.INI");
  if (path.isEmpty() || !QFileInfo(path).isFile()) return command;
  QSettings settings(path, QSettings::IniFormat);
  settings.beginGroup("Avslut");
  const QString program = settings.value("Program").toString().trimmed();
  if (program.isEmpty()) return command;
  // Both parts are replaced together: with no Argument key the program runs without arguments, not
  // with the default ones.
  command.program = program;
  command.arguments = settings.value("Argument").toStringList();
  return command;
}

bool LOGOFF_Start() {
  const LogOffCommand command = LOGOFF_Command();
  return QProcess::startDetached(command.program, command.arguments);
}

}  // namespace vek
