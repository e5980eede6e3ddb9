#pragma once
// Shows a program's information text in the program-information form.
namespace vek {

// The caller has put the text into the frame's last message text (lines joined by CR LF).
// Shows it in PIFORM until [STÄNG], then puts the status line back.
void PILOADER_ShowProgramInfo();

}  // namespace vek
