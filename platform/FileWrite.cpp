#include "platform/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vek {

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

}  // namespace vek
