#include "platform/FileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace vek {
namespace {

// Temporary files: ".<final name>.<random>.vektmp", hidden and of no type a reader lists.
const char* const kTempSuffix = ".vektmp";
constexpr qsizetype kBufferSize = 64 * 1024;

std::atomic<int> faultAt{0};
std::atomic<int> faultError{0};
std::atomic<int> steps{0};

// One disk step: true when a test has made it fail, with errno set.
bool StepFails() {
  ++steps;
  const int at = faultAt.load();
  if (at <= 0) return false;
  if (at == 1) {
    faultAt = 0;
    errno = faultError.load();
    return true;
  }
  faultAt = at - 1;
  return false;
}

QString RandomPart() {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 gen(std::random_device{}());
  QString s;
  for (int i = 0; i < 8; ++i) s += QChar(kChars[gen() % (sizeof kChars - 1)]);
  return s;
}

QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QStringLiteral(".");
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString NameOf(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

bool SameFile(int fd, const QByteArray& path) {
  struct stat a {}, b {};
  return ::fstat(fd, &a) == 0 && ::lstat(path.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

int SyncFolder(const QString& hostFolder) {
  const int dir = ::open(QFile::encodeName(hostFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return errno;
  int rc = 0;
  if (StepFails() || ::fsync(dir) != 0) rc = errno;
  ::close(dir);
  // A folder that cannot be synced at all (some file systems) is not a failed write.
  return rc == EINVAL || rc == EROFS ? 0 : rc;
}

int RemoveWhole(const QString& hostPath) {
  const QByteArray name = QFile::encodeName(hostPath);
  if (name.isEmpty()) return ENOENT;
  if (::unlink(name.constData()) != 0) return errno == ENOENT ? 0 : errno;
  return SyncFolder(FolderOf(hostPath));
}

bool OpenForWriting(QFile& file, QIODevice::OpenMode mode, int* error) {
  const QByteArray name = QFile::encodeName(file.fileName());
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  flags |= mode.testFlag(QIODevice::Append) ? O_APPEND : O_TRUNC;
  const int fd = name.isEmpty() ? -1 : ::open(name.constData(), flags, 0666);
  if (fd < 0) {
    if (error) *error = name.isEmpty() ? ENOENT : errno;
    return false;
  }
  if (!file.open(fd, mode | QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    if (error) *error = EIO;
    return false;
  }
  return true;
}

bool NameTaken(const QString& hostPath) {
  struct stat st {};
  const QByteArray name = QFile::encodeName(hostPath);
  return !name.isEmpty() && ::lstat(name.constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The file as a write-only sequential device; its writes are the file's.
class WholeFile::DeviceAdapter : public QIODevice {
 public:
  explicit DeviceAdapter(WholeFile* file) : file_(file) {}
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override { return file_->Write(data, size) ? size : -1; }

 private:
  WholeFile* file_;
};

WholeFile::WholeFile(const QString& finalPath) : finalPath_(finalPath) {}

WholeFile::~WholeFile() { Discard(); }

bool WholeFile::Fail(const char* step, int error) {
  if (error_ == 0) {
    error_ = error ? error : EIO;
    errorText_ = QString::fromLatin1(step) + ": " + QString::fromLocal8Bit(std::strerror(error_));
  }
  return false;
}

bool WholeFile::Open() {
  if (IsOpen()) return true;
  if (error_) return false;
  const QString folder = FolderOf(finalPath_);
  if (finalPath_.isEmpty() || NameOf(finalPath_).isEmpty()) return Fail("create", ENOENT);
  for (int tries = 0; tries < 100; ++tries) {
    const QString temp = folder + "/." + NameOf(finalPath_) + "." + RandomPart() + kTempSuffix;
    const QByteArray name = QFile::encodeName(temp);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Fail("create", errno);
    }
    // The lock tells a cleaner that this writer is at work; a cleaner that took the file in
    // the moment before sends us to another name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !SameFile(fd, name)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    tempPath_ = temp;
    return true;
  }
  return Fail("create", EEXIST);
}

bool WholeFile::FlushBuffer() {
  qsizetype done = 0;
  while (done < buffer_.size()) {
    if (StepFails()) return Fail("write", errno);
    const ssize_t n = ::write(fd_, buffer_.constData() + done, size_t(buffer_.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("write", errno);
    }
    if (n == 0) return Fail("write", ENOSPC);
    done += n;
  }
  buffer_.clear();
  return true;
}

bool WholeFile::Write(const char* data, qint64 size) {
  if (error_) return false;
  if (!IsOpen()) return Fail("write", EBADF);
  if (size <= 0) return true;
  buffer_.append(data, qsizetype(size));
  return buffer_.size() < kBufferSize || FlushBuffer();
}

bool WholeFile::Flush() { return error_ == 0 && IsOpen() && FlushBuffer(); }

QIODevice* WholeFile::Device() {
  if (!device_) {
    device_ = std::make_unique<DeviceAdapter>(this);
    device_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  return device_.get();
}

bool WholeFile::Commit() { return CommitAs(finalPath_, true); }

bool WholeFile::CommitAs(const QString& finalPath, bool replace) {
  if (!IsOpen()) {
    if (!error_) Fail("write", EBADF);
    Discard();
    return false;
  }
  const bool synced = error_ == 0 && FlushBuffer() && ((!StepFails() && ::fsync(fd_) == 0) || Fail("sync", errno));
  if (!synced) {
    Discard();
    return false;
  }
  const QByteArray from = QFile::encodeName(tempPath_);
  const QByteArray to = QFile::encodeName(finalPath);
  // Once renamed over, an old file cannot come back: a failure after it keeps the new one.
  const bool replacing = replace && NameTaken(finalPath);
  int rc = 0;
  if (StepFails()) {
    rc = -1;
  } else if (replace) {
    rc = ::rename(from.constData(), to.constData());
  } else {
    rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // A file system without the flag: a link is just as exclusive.
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
      rc = ::link(from.constData(), to.constData());
      if (rc == 0) ::unlink(from.constData());
    }
  }
  if (rc != 0) {
    const int why = errno;
    if (!replace && why == EEXIST) {
      error_ = 0;
      errno = EEXIST;
      return false;
    }
    Fail("rename", why);
    Discard();
    return false;
  }
  finalPath_ = finalPath;
  tempPath_.clear();
  ::close(fd_);
  fd_ = -1;
  if (const int why = SyncFolder(FolderOf(finalPath))) {
    // The name may not survive a power loss. A file that replaced another stays, whole: taking
    // it away would leave less than before. A new one goes again, as if never written.
    Fail("sync of the folder", why);
    standing_ = replacing;
    if (!replacing) ::unlink(to.constData());
    return false;
  }
  return true;
}

void WholeFile::Discard() {
  if (device_) device_->close();
  if (fd_ >= 0) {
    if (!tempPath_.isEmpty()) ::unlink(QFile::encodeName(tempPath_).constData());
    ::close(fd_);
    fd_ = -1;
  }
  tempPath_.clear();
  buffer_.clear();
}

bool IsWriterTemporary(const QString& fileName) {
  return fileName.startsWith('.') && fileName.endsWith(QLatin1String(kTempSuffix));
}

int RemoveLeftoverTemporaries(const QString& hostFolder) {
  const QByteArray folder = QFile::encodeName(hostFolder);
  DIR* dir = folder.isEmpty() ? nullptr : ::opendir(folder.constData());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* e = ::readdir(dir)) {
    const QString name = QFile::decodeName(e->d_name);
    if (!IsWriterTemporary(name)) continue;
    const QByteArray path = folder + "/" + e->d_name;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // Locked: its writer is at work. Free: its writer is gone, and so is the lock's reason.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, path) &&
        ::unlink(path.constData()) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(dir);
  return removed;
}

QString WriteFailureText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return QString::fromUtf8("DISKEN är FULL");
    case EIO: return QString::fromUtf8("DISKEN gav IN/UT-fel");
    case EACCES:
    case EPERM:
    case EROFS: return QString::fromUtf8("BEHÖRIGHET saknas");
    case ENOENT:
    case ENOTDIR: return QString::fromUtf8("MAPPEN saknas");
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

void FailWholeFileStepForTest(int nth, int error) {
  faultError = error;
  faultAt = nth;
}

int WholeFileStepsForTest() { return steps.load(); }

}  // namespace vek
