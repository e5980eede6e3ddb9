#pragma once
// Text files by number: checked open, delete, close, line reading and writing, and the
// one way every file failure is reported ("Filen '<path>' ...").
#include <QString>

namespace vek {

void OPENFILE_Open(int fileNumber, const QString& mode, const QString& path, short& status);
void OPENFILE_OpenRead(int fileNumber, const QString& path, short& status);
// A file opened for writing ("W") is written whole: under a temporary name in its folder
// until OPENFILE_Commit (or, without a word on the outcome, OPENFILE_Close) puts it under
// its name, replacing the old file there, which stays as it was until then; OPENFILE_Discard
// throws it away. An old file that cannot be deleted is reported so at the open.
void OPENFILE_OpenWrite(int fileNumber, const QString& path, short& status);
void OPENFILE_Delete(int fileNumber, const QString& path, short& status);
// Closes the file number, or every open file when it is 0 or less.
void OPENFILE_Close(int fileNumber);
// Ends a file opened for writing: flushed, synced and under its name only when whole. False,
// with the pending error naming the failure (a full disk: 61), when it could not be written
// whole; the old file is then as it was (none: nothing is left), or the new one stands whole
// where only the folder's sync failed after it replaced the old. Other files are closed (true).
bool OPENFILE_Commit(int fileNumber);
// Closes the file number; a file opened for writing is thrown away, nothing of it left.
void OPENFILE_Discard(int fileNumber);
void OPENFILE_CheckDrive(const QString& drive, short& status);

void OPENFILE_ReportOpenError(const QString& path, const QString& moduleName, short& status);
void OPENFILE_ReportCreateError(const QString& path, const QString& moduleName, short& status);
void OPENFILE_ReportDeleteError(const QString& path, const QString& moduleName, short& status);
void OPENFILE_ReportWriteError(const QString& path, const QString& moduleName, short& status);
void OPENFILE_ReportReadError(const QString& path, const QString& moduleName, short& status);
void OPENFILE_ReportIncomplete(const QString& path, const QString& moduleName, short& status);
void OPENFILE_ReportFileError(const QString& text, const QString& moduleName, short& status);

// Line input and output on an open file (code page 1252, lines ended by CR LF; a lone
// LF ends a line too). Read gives false at the end of the file or on an error, write
// false on an error; either way the pending error then names what happened. A line longer
// than OPENFILE_kMaxLineLength is an error (14): no text file of the suite holds one, and a
// damaged file must not fill the memory. A reader that loops over lines bounds their number
// by what its format can hold.
constexpr int OPENFILE_kMaxLineLength = 32767;
bool OPENFILE_ReadLine(int fileNumber, QString& line);
bool OPENFILE_AtEnd(int fileNumber);
bool OPENFILE_WriteLine(int fileNumber, const QString& line);
bool OPENFILE_IsOpen(int fileNumber);
// A line of a file as a message shows it: the first 100 characters, "..." when cut.
QString OPENFILE_ShownLine(const QString& line);

// Tests: the next delete of a file fails as a locked file would.
void OPENFILE_SetDeleteFailing(bool failing);

}  // namespace vek
