/*
 * Mounts a size-limited tmpfs on a folder, inside a mount namespace that the calling thread enters
 * on first use. Construction records either a mount or an error text, and the later steps depend
 * on which it was. Filling writes one hidden file until the free space is low enough, and freeing
 * unlinks that file, so a test can go from full to roomy and back on the same mount.
 */
#include "tests/support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

namespace vek::test {
namespace {

const char* const kFiller = "/.smalldisk-filler";

// The thread's own mount namespace, with nothing it mounts passed back to the machine's.
QString PrivateNamespace() {
  // Runs once per thread: later calls return the remembered outcome and do not unshare again.
  thread_local QString why = [] {
    if (::unshare(CLONE_NEWNS) != 0) return QString("no mount namespace of our own: ") + std::strerror(errno);
    // A new namespace inherits the propagation of the old mounts. Where those are shared, a tmpfs
    // mounted here would show up outside without this step.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return QString("cannot make the mounts private: ") + std::strerror(errno);
    return QString();
  }();
  return why;
}

}  // namespace

QString SmallDisk::Unavailable() {
  const QString why = PrivateNamespace();
  if (!why.isEmpty()) return why;
  // A mount of our own proves the right.
  const QString probe = QDir::tempPath() + "/smalldisk-probe-" + QString::number(::getpid());
  QDir().mkpath(probe);
  const QByteArray p = QFile::encodeName(probe);
  QString result;
  if (::mount("tmpfs", p.constData(), "tmpfs", 0, "size=64k") != 0)
    result = QString("cannot mount a tmpfs: ") + std::strerror(errno);
  else
    ::umount2(p.constData(), MNT_DETACH);
  QDir().rmdir(probe);
  return result;
}

SmallDisk::SmallDisk(const QString& hostFolder, qint64 bytes) : folder_(hostFolder) {
  error_ = PrivateNamespace();
  if (!error_.isEmpty()) return;
  QDir().mkpath(folder_);
  const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
  if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, options.constData()) != 0) {
    error_ = QString("cannot mount a tmpfs on %1: %2").arg(folder_, std::strerror(errno));
    return;
  }
  // Set only after a successful mount, so the destructor never detaches something this object did
  // not mount.
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallDisk::Fill(qint64 leave) {
  if (!mounted_) return false;
  const QByteArray path = QFile::encodeName(folder_ + kFiller);
  // O_APPEND makes a second Fill continue the filler file instead of overwriting blocks it already
  // holds.
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'x');
  while (FreeBytes() > leave) {
    // The last write is cut to the room left. With 12288 bytes free, leave 5000 and 4096-byte
    // pages, it writes 4096, then 3192, which still takes a whole page, and ends with 4096 free.
    const qint64 room = FreeBytes() - leave;
    const size_t n = size_t(std::min<qint64>(room, qint64(block.size())));
    if (::write(fd, block.data(), n) <= 0) break;
  }
  ::close(fd);
  return FreeBytes() <= leave;
}

void SmallDisk::Free() { ::unlink(QFile::encodeName(folder_ + kFiller).constData()); }

qint64 SmallDisk::FreeBytes() const {
  struct statvfs st {};
  if (::statvfs(QFile::encodeName(folder_).constData(), &st) != 0) return -1;
  return qint64(st.f_bavail) * qint64(st.f_frsize);
}

}  // namespace vek::test
