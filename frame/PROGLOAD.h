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
// The [MENYN] button of a chain head or selection program: back to the menu also when the
// program was started from inside its chain. The caller has closed its channels and set the
// return code of the hand-over record.
void PROGLOAD_ForceReturnToMenu();
void PROGLOAD_StartHelp();
void PROGLOAD_WriteHelpRequest(short& status);
void PROGLOAD_ShowResumeHint();

}  // namespace vek
