#pragma once
// Runs one of the suite's Python scripts and waits for it to end.
//
// The script and its arguments travel as a list straight to the interpreter (no shell, no
// quoting), so no value can split into further arguments. Secrets a caller hands over go
// into the script's environment, never onto its command line or into a message. The
// interpreter and the longest wait are workstation settings (VEK.INI, section [Python]:
// Program, an absolute path, by default python3 from the search path; Sekunder, default 120).
#include <QMap>
#include <QString>
#include <QStringList>

namespace vek {

// Return codes the runner gives itself for a script that did not end normally.
constexpr int kScriptTimedOut = 124;  // ended by the runner after the longest wait
constexpr int kScriptCrashed = 125;   // ended by a signal or a crash

// command: the script's suite path, then its arguments. windowStyle 0 hidden, 1 normal (the
// window switch J makes it 1). returnCode: the script's exit code, 0 when it did not start.
// status 0: ran with a code of 0 or less; 1: a code above 0 or no start.
//
// While the script runs the program goes on handling its events (the form paints, its timers
// run) but takes no input, and the status line says what it waits for: "Bara VÄNTA på
// PYTHON-funktionen '<script>'!", or what the caller put there for the run (statusLineSet).
void PGPYTHON_RunScript(const QStringList& command, short windowStyle, int& returnCode, short& status,
                        const QMap<QString, QString>& environment = {}, bool statusLineSet = false);

}  // namespace vek
