#pragma once
// Starting the next program of a chain, the help program, and the return to the menu.
#include <QString>

namespace vek {

struct ProgLoadState {
  QString pathFlag;      // "S": start from \WINNOLT\STARTAS\ of the system drive
  QString helpRequest;   // program name written to HELPTEXT.DAT
};
ProgLoadState& ProgLoad();

void PROGLOAD_StartProgram(short& status);
void PROGLOAD_ShellNamedProgram(const QString& folderPath, short& status);
void AUTOLOAD_EndAfterStart(short status);
void PROGLOAD_ReturnToMenu();
void PROGLOAD_StartHelp();
void PROGLOAD_WriteHelpRequest(short& status);
void PROGLOAD_ShowResumeHint();

}  // namespace vek
