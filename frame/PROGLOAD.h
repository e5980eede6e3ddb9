#pragma once
// Starting the next program of a chain, the help program, and the return to the menu.
#include <QString>

namespace vek {

struct ProgLoadState {
  QString pathFlag;      // "S": start from \WINNOLT\STARTAS\ of the system drive
  QString helpRequest;   // program name written to HELPTEXT.DAT
  QString savedReturnToProgram;  // the caller's own, kept while a query program starts
};
ProgLoadState& ProgLoad();

void PROGLOAD_StartProgram(short& status);
// Starts the program the caller put into the hand-over record (program, system code, and
// as needed parameter and flag) from the program folder, beside the running program: the
// started one gets a blank return-to program and ends with its own leave button. The
// caller keeps running with its own return-to program, whether the start worked or not;
// the path flag is "P" afterwards. Status 0 started, 1 not (the frame has said why).
void PROGLOAD_StartWithoutReturnProgram(short& status);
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
