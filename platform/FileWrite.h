#pragma once
// Writing the files the suite makes by name.
//
// A link planted under a file's name (in a folder others may write to) must not send the
// suite's text to the link's target, so no open here follows a link at the file's own name:
// it refuses it, as a file that cannot be created.
//
// A file another program or a user takes up (a PDF document, an XML file for a platform, the
// hand-over record) is written whole or not at all: WholeFile writes it under a temporary
// name in the same folder, flushes and syncs it, renames it onto its final name and syncs
// the folder. Until then nobody sees a part of it under its name; a writer that is dropped
// unfinished removes its temporary file, and one that is killed leaves only that temporary
// file, which RemoveLeftoverTemporaries clears away later.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

class QIODevice;

namespace vek {

// Opens file (its fileName(), a host path) for writing: WriteOnly creates or truncates,
// Append adds at the end. False on failure, with *error the errno (ELOOP for a link).
bool OpenForWriting(QFile& file, QIODevice::OpenMode mode, int* error = nullptr);

// True when something other than a folder lies under the host path: a file, or a link,
// also one whose target is missing (a writer removes it like any existing file).
bool NameTaken(const QString& hostPath);

class WholeFile {
 public:
  // finalPath: the host path the file gets when whole. Nothing is made before Open.
  explicit WholeFile(const QString& finalPath);
  // Not committed: the temporary file goes.
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Creates the temporary file beside the final name (exclusively, never through a link).
  bool Open();
  bool IsOpen() const { return fd_ >= 0; }
  // All of the bytes or an error; after the first error every later call fails with it.
  bool Write(const char* data, qint64 size);
  bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
  // What was written so far goes to the disk now (not synced): its failure shows here.
  bool Flush();
  // The file as a device for writers that take one (QPdfWriter): what it writes goes
  // through Write, and its errors are this file's.
  QIODevice* Device();

  // Flushes, syncs the file, renames it onto the final name (replacing a file there), syncs
  // the folder. False, with the temporary file removed, on any failure; the final name then
  // holds the old file as it was (nothing where there was none), or, when only the folder's
  // sync failed after the new file replaced an old one, the new file whole (Standing()).
  bool Commit();
  // The same onto another final name in the same folder. replace false: a name already
  // taken is refused with EEXIST and the temporary file stays, to be committed under
  // another name.
  bool CommitAs(const QString& finalPath, bool replace);
  // Throws the unfinished file away.
  void Discard();

  QString FinalPath() const { return finalPath_; }
  QString TemporaryPath() const { return tempPath_; }
  // After a failed commit: the new file stands whole under its name all the same (the
  // folder's sync failed after it replaced an old file, which cannot come back).
  bool Standing() const { return standing_; }
  // errno of the first failure (0 none) and what failed, e.g. "write: No space left on device".
  int Error() const { return error_; }
  QString ErrorText() const { return errorText_; }

 private:
  class DeviceAdapter;
  bool Fail(const char* step, int error);
  bool FlushBuffer();

  QString finalPath_;
  QString tempPath_;
  int fd_ = -1;
  int error_ = 0;
  bool standing_ = false;
  QString errorText_;
  QByteArray buffer_;
  std::unique_ptr<DeviceAdapter> device_;
};

// Syncs a host folder, so that the names changed in it survive a power loss: 0, or the errno
// (a folder its file system cannot sync counts as synced). A disk step of the writer.
int SyncFolder(const QString& hostFolder);
// Removes the file under a host path (none there: done) and syncs its folder: 0 or the errno.
int RemoveWhole(const QString& hostPath);

// The temporary files of writers that are gone (killed, or the machine stopped) in a host
// folder: removed. Those of a writer at work are left alone. Gives how many went.
int RemoveLeftoverTemporaries(const QString& hostFolder);
// Whether a file name is that of a writer's temporary file.
bool IsWriterTemporary(const QString& fileName);

// The reason of a failed write as the suite words it for a user, in Swedish: a full disk,
// a disk that fails to read or write, no permission; else the system's own text.
QString WriteFailureText(int error);

// Tests: the nth disk step from now of any WholeFile (a write to the disk, the sync, the
// rename, the sync of the folder; 1 the next) fails with error. 0 clears it.
void FailWholeFileStepForTest(int nth, int error);
// Tests: the disk steps WholeFile has taken so far in this process.
int WholeFileStepsForTest();

}  // namespace vek
