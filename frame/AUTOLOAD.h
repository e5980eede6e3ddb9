#pragma once
// Program start values, stamps, starting executables, the busy state and the end.
#include <QString>
#include <functional>

namespace vek {

void AUTOLOAD_InitGlobals();
void AUTOLOAD_CreateFileSystem(short& status);
void AUTOLOAD_ReportFileSystemError(const QString& moduleName, short& status);
void AUTOLOAD_StampDateTime();
// Starts the executable without waiting; the argument text, when not blank, is split at
// blanks into its arguments. No shell is involved.
void AUTOLOAD_ShellProgram(const QString& path, const QString& argumentText, short& status);
void AUTOLOAD_BeginBusy();
void AUTOLOAD_EndBusy();
// Ends the program: the form disabled, the abort raised and every file closed, the process
// ends through its event loop once the handler that called it has returned (exit code 0),
// after its workers (Workers.h). The caller returns at once.
void AUTOLOAD_EndProgram();

// The program name comes from the executable; a test names its own program here
// (empty: back to the executable's name).
void AUTOLOAD_SetProgramName(const QString& name);
// What ends the process (tests record the end instead of exiting).
void AUTOLOAD_SetEndHook(std::function<void()> hook);
// Tests: the file-system facility cannot be created.
void AUTOLOAD_SetFileSystemFailing(bool failing);

}  // namespace vek
