#pragma once
// The question before an abnormal close, and the emergency stop.
namespace vek {

void PROGSTOP_ConfirmClose();
void PROGSTOP_StopProgram();

}  // namespace vek
