#include "frame/OPENFILE.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"
#include "platform/FileWrite.h"
#include "platform/HostPath.h"

namespace vek {
namespace {

// A file opened to be written whole is written through WholeFile; the others (read, append)
// are plain files.
std::map<int, std::unique_ptr<QFile>>& Files() {
  static std::map<int, std::unique_ptr<QFile>> files;
  return files;
}
std::map<int, std::unique_ptr<WholeFile>>& WholeFiles() {
  static std::map<int, std::unique_ptr<WholeFile>> files;
  return files;
}
bool& DeleteFailing() {
  static bool failing = false;
  return failing;
}

// The runtime's error numbers and texts, as the reports show them.
void SetError(int number, const QString& description) {
  Frame().pendingError = {number, Frame().programName.trimmed(), description};
}

void SetErrorFrom(const QFile& file) {
  if (file.error() == QFileDevice::OpenError && !QFileInfo(file.fileName()).absoluteDir().exists()) {
    SetError(76, "Path not found");
    return;
  }
  switch (file.error()) {
    case QFileDevice::PermissionsError: SetError(70, "Permission denied"); break;
    case QFileDevice::ReadError: SetError(57, "Device I/O error"); break;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError: SetError(61, "Disk full"); break;
    case QFileDevice::OpenError: SetError(75, "Path/File access error"); break;
    case QFileDevice::RemoveError: SetError(75, "Path/File access error"); break;
    default: SetError(75, "Path/File access error"); break;
  }
}

QFile* FileOf(int fileNumber) {
  auto it = Files().find(fileNumber);
  return it == Files().end() ? nullptr : it->second.get();
}

void SetErrorFromErrno(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: SetError(70, "Permission denied"); break;
    case ENOENT:
    case ENOTDIR: SetError(76, "Path not found"); break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: SetError(61, "Disk full"); break;
    case EIO: SetError(57, "Device I/O error"); break;
    default: SetError(75, "Path/File access error"); break;  // a link under the name too
  }
}

bool OpenAs(int fileNumber, const QString& path, QIODevice::OpenMode mode) {
  const QString host = HostPath(path);
  if (host.isEmpty()) {
    SetError(52, "Bad file name or number");
    return false;
  }
  auto file = std::make_unique<QFile>(host);
  if (mode.testFlag(QIODevice::WriteOnly)) {
    int error = 0;
    if (!OpenForWriting(*file, mode, &error)) {
      SetErrorFromErrno(error);
      return false;
    }
  } else if (!file->open(mode)) {
    SetErrorFrom(*file);
    return false;
  }
  Files()[fileNumber] = std::move(file);
  return true;
}

bool OpenWhole(int fileNumber, const QString& path) {
  const QString host = HostPath(path);
  if (host.isEmpty()) {
    SetError(52, "Bad file name or number");
    return false;
  }
  // A folder under the name is never replaced.
  if (QFileInfo(host).isDir()) {
    SetErrorFromErrno(EISDIR);
    return false;
  }
  // Temporary files of writers killed in this folder are nobody's.
  RemoveLeftoverTemporaries(QFileInfo(host).absolutePath());
  auto file = std::make_unique<WholeFile>(host);
  if (!file->Open()) {
    SetErrorFromErrno(file->Error());
    return false;
  }
  WholeFiles()[fileNumber] = std::move(file);
  return true;
}

WholeFile* WholeFileOf(int fileNumber) {
  auto it = WholeFiles().find(fileNumber);
  return it == WholeFiles().end() ? nullptr : it->second.get();
}

bool Exists(const QString& path) {
  const QString host = HostPath(path);
  return !host.isEmpty() && QFileInfo(host).isFile();
}

void Report(const QString& what, const QString& path, const QString& moduleName, short& status) {
  OPENFILE_ReportFileError("Filen '" + path + "' " + what, moduleName, status);
}

}  // namespace

void OPENFILE_SetDeleteFailing(bool failing) { DeleteFailing() = failing; }

void OPENFILE_Open(int fileNumber, const QString& mode, const QString& path, short& status) {
  status = 0;
  OPENFILE_CheckDrive(path.left(1), status);
  if (status == 1) return;
  OPENFILE_Close(fileNumber);
  if (mode == "A") {
    if (!OpenAs(fileNumber, path, QIODevice::Append | QIODevice::WriteOnly))
      OPENFILE_ReportOpenError(path, "OPENFILE", status);
  } else if (mode == "W") {
    OPENFILE_OpenWrite(fileNumber, path, status);
  } else if (mode == "R") {
    OPENFILE_OpenRead(fileNumber, path, status);
  } else {
    AUTOMORE_ShowMessage(QString::fromUtf8("Tilldelad FUNKTIONS-typ [") + mode + QString::fromUtf8("] är EJ tillåten!") +
                             Frame().paragraphBreak + "Modulen: OPENFILE",
                         3);
    status = 1;
    return;
  }
  Frame().savedStatusText.clear();
  AUTOMORE_DoEvents();
}

void OPENFILE_OpenRead(int fileNumber, const QString& path, short& status) {
  if (!Exists(path)) {
    AUTOMORE_ShowMessage("Filen '" + path + "' finns EJ skapad!", 3);
    status = 1;
    return;
  }
  status = 0;
  if (!OpenAs(fileNumber, path, QIODevice::ReadOnly)) OPENFILE_ReportOpenError(path, "OPENFILE", status);
}

void OPENFILE_OpenWrite(int fileNumber, const QString& path, short& status) {
  if (fileNumber > 0) OPENFILE_Close(fileNumber);
  // The old file stays under its name until the new one, whole, replaces it: a write that
  // fails leaves it as it was. One that could not be deleted cannot be replaced either.
  const QString host = HostPath(path);
  if (NameTaken(host) && (DeleteFailing() || ::access(QFile::encodeName(QFileInfo(host).absolutePath()).constData(),
                                                      W_OK | X_OK) != 0)) {
    DeleteFailing() = false;
    SetError(75, "Path/File access error");
    OPENFILE_ReportDeleteError(path, "OPENFILE", status);
    return;
  }
  status = 0;
  if (!OpenWhole(fileNumber, path)) OPENFILE_ReportCreateError(path, "OPENFILE", status);
}

void OPENFILE_Delete(int fileNumber, const QString& path, short& status) {
  if (fileNumber > 0) OPENFILE_Close(fileNumber);
  // A link is removed like a file, also one whose target is missing; a folder is left alone.
  if (!NameTaken(HostPath(path))) {
    status = 0;
    return;
  }
  QFile file(HostPath(path));
  if (!DeleteFailing() && file.remove()) {
    AUTOMORE_DoEvents();
    status = 0;
    return;
  }
  DeleteFailing() = false;
  SetError(75, "Path/File access error");
  OPENFILE_ReportDeleteError(path, "OPENFILE", status);
}

void OPENFILE_Close(int fileNumber) {
  // A file written whole is put under its name by its close, as far as it goes; a writer
  // that needs to know whether it got there commits it itself.
  for (auto it = WholeFiles().begin(); it != WholeFiles().end();) {
    if (fileNumber <= 0 || it->first == fileNumber) {
      it->second->Commit();
      it = WholeFiles().erase(it);
    } else {
      ++it;
    }
  }
  if (fileNumber <= 0) Files().clear();
  else Files().erase(fileNumber);
  AUTOMORE_DoEvents();
}

bool OPENFILE_Commit(int fileNumber) {
  auto it = WholeFiles().find(fileNumber);
  if (it == WholeFiles().end()) {
    OPENFILE_Close(fileNumber);
    return true;
  }
  const std::unique_ptr<WholeFile> file = std::move(it->second);
  WholeFiles().erase(it);
  const bool committed = file->Commit();
  if (!committed) SetErrorFromErrno(file->Error());
  AUTOMORE_DoEvents();
  return committed;
}

void OPENFILE_Discard(int fileNumber) {
  WholeFiles().erase(fileNumber);
  Files().erase(fileNumber);
  AUTOMORE_DoEvents();
}

void OPENFILE_CheckDrive(const QString& drive, short& status) {
  if (drive.isEmpty()) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Ingen ENHET för KONTROLL är TILLDELAD funktionen!") +
                             Frame().paragraphBreak + "Modulen: OPENFILE",
                         2);
    return;
  }
  const QString letter = drive.left(1);
  if (!letter[0].isLetter() || !QFileInfo(DriveDirectory(letter)).isDir()) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Tilldelad DISK-enhet '") + drive + QString::fromUtf8("' finns EJ tillgänglig!") +
                             Frame().paragraphBreak + QString::fromUtf8("Gör KONTROLL att ENHETEN finns!"),
                         3);
    status = 1;
    return;
  }
  status = 0;
}

void OPENFILE_ReportOpenError(const QString& path, const QString& m, short& s) { Report(QString::fromUtf8("kan EJ öppnas!"), path, m, s); }
void OPENFILE_ReportCreateError(const QString& path, const QString& m, short& s) { Report("kan EJ skapas!", path, m, s); }
void OPENFILE_ReportDeleteError(const QString& path, const QString& m, short& s) { Report("kan EJ makuleras!", path, m, s); }
void OPENFILE_ReportWriteError(const QString& path, const QString& m, short& s) { Report("kan EJ skrivas!", path, m, s); }
void OPENFILE_ReportReadError(const QString& path, const QString& m, short& s) { Report(QString::fromUtf8("kan EJ läsas!"), path, m, s); }
void OPENFILE_ReportIncomplete(const QString& path, const QString& m, short& s) { Report(QString::fromUtf8("är EJ komplett!"), path, m, s); }

void OPENFILE_ReportFileError(const QString& text, const QString& moduleName, short& status) {
  const FrameState& f = Frame();
  const PendingError& e = f.pendingError;
  const QString number = e.number >= 0 ? " " + QString::number(e.number) : QString::number(e.number);
  AUTOMORE_ShowMessage(text + f.paragraphBreak + "Fel:" + number + f.separator + "Anropat: " + moduleName +
                           f.paragraphBreak + e.description,
                       3);
  status = 1;
}

bool OPENFILE_IsOpen(int fileNumber) { return FileOf(fileNumber) != nullptr || WholeFileOf(fileNumber) != nullptr; }

QString OPENFILE_ShownLine(const QString& line) {
  constexpr qsizetype kShown = 100;
  return line.size() <= kShown ? line : line.left(kShown) + "...";
}

bool OPENFILE_AtEnd(int fileNumber) {
  QFile* f = FileOf(fileNumber);
  return !f || f->atEnd();
}

bool OPENFILE_ReadLine(int fileNumber, QString& line) {
  QFile* f = FileOf(fileNumber);
  if (!f) {
    SetError(52, "Bad file name or number");
    return false;
  }
  if (f->atEnd()) {
    SetError(62, "Input past end of file");
    return false;
  }
  // Room for the longest line and its CR LF; a longer line is not read on.
  QByteArray bytes(OPENFILE_kMaxLineLength + 3, Qt::Uninitialized);
  const qint64 n = f->readLine(bytes.data(), bytes.size());
  if (n < 0) {
    SetErrorFrom(*f);
    return false;
  }
  bytes.truncate(n);
  const bool ended = bytes.endsWith('\n') || f->atEnd();
  if (bytes.endsWith('\n')) bytes.chop(1);
  if (bytes.endsWith('\r')) bytes.chop(1);
  if (!ended || bytes.size() > OPENFILE_kMaxLineLength) {
    SetError(14, "Out of string space");
    return false;
  }
  line = FromCp1252(bytes);
  return true;
}

bool OPENFILE_WriteLine(int fileNumber, const QString& line) {
  const QByteArray bytes = ToCp1252(line) + "\r\n";
  if (WholeFile* w = WholeFileOf(fileNumber)) {
    // Buffered: what does not reach the disk fails the commit, which the writer reports.
    if (w->Write(bytes)) return true;
    SetErrorFromErrno(w->Error());
    return false;
  }
  QFile* f = FileOf(fileNumber);
  if (!f) {
    SetError(52, "Bad file name or number");
    return false;
  }
  if (f->write(bytes) != bytes.size() || !f->flush()) {
    SetErrorFrom(*f);
    return false;
  }
  return true;
}

}  // namespace vek
