#pragma once
// The menu's start of a chain head: the hand-over fields for the chain, the start, and the
// workstation shown on the menu form.
#include <QString>

namespace vek {

// Prepares the hand-over fields for system + part3 + part2 (VEK00100 .. VEK00700), which
// becomes the home program of the chain, and starts it. Status 0: started, the channels
// closed; 1: not started (the frame has said why), the channels still open.
void INITLOAD_StartProgram(QString& companyCode, const QString& systemCode, const QString& part3,
                           const QString& part2, short& status);
// The hand-over fields every chain head receives from the menu.
void INITLOAD_PrepareHandOver(const QString& companyCode, const QString& systemCode);
// Writes the hand-over file and starts the program; closes every channel after a start.
void INITLOAD_RunProgram(short& status);
// Workstation, program drive and data drive on the menu form, coloured by the mode.
void INITLOAD_ShowWorkstation();

}  // namespace vek
