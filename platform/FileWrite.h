#pragma once
// Opening a file the suite writes by name. A link planted under that name (in a folder others
// may write to) must not send the suite's text to the link's target, so the open never follows
// a link at the file's own name: it refuses it, as a file that cannot be created.
#include <QFile>
#include <QString>

namespace vek {

// Opens file (its fileName(), a host path) for writing: WriteOnly creates or truncates,
// Append adds at the end. False on failure, with *error the errno (ELOOP for a link).
bool OpenForWriting(QFile& file, QIODevice::OpenMode mode, int* error = nullptr);

// True when something other than a folder lies under the host path: a file, or a link,
// also one whose target is missing (a writer removes it like any existing file).
bool NameTaken(const QString& hostPath);

}  // namespace vek
