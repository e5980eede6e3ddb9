#pragma once
// The program's start routine, closing all channels, and the keyed record call.
#include <QString>

namespace vek {

// Start routine of every main form's load handler (version date "YYYY-MM-DD").
void BTRWRARD_InitProgram(const QString& versionDate);

void BTRWRARD_CloseChannel(short channel);
void BTRWRARD_CloseAll();
void BTRWRARD_ResetEngine();

}  // namespace vek
