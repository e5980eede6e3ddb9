#pragma once
// Shows a short confirmation in the timed message form.
namespace vek {

// The caller has put the text into the frame's last message text (lines joined by CR LF).
// Returns when the form has closed by itself; the status line is put back.
void PMLOADER_ShowTimedMessage();

}  // namespace vek
