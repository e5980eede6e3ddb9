#pragma once
// The log-off that the menu's [STÄNG] offers: a setting of the workstation, the program and
// its arguments in C:\WINNOLT\SYSTEM\VEK.INI, section [Avslut], keys Program and Argument
// (a list). Without the setting the user's session is ended with the platform's own command.
#include <QString>
#include <QStringList>

namespace vek {

struct LogOffCommand {
  QString program;
  QStringList arguments;
};

// The workstation's log-off command (the default when the file or the section is missing).
LogOffCommand LOGOFF_Command();
// Starts it without a shell and without waiting; true when it started.
bool LOGOFF_Start();

}  // namespace vek
