#include "platform/recordmanager/RecordLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/recordmanager/Status.h"

namespace vek::rm {

RecordLock::~RecordLock() {
  if (fd_ >= 0) ::close(fd_);
}

RecordLock::RecordLock(RecordLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

RecordLock& RecordLock::operator=(RecordLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

short RecordLock::Open(const std::string& dataPath) {
  struct stat data {};
  if (::stat(dataPath.c_str(), &data) != 0) return status::kCannotOpen;
  std::string path = dataPath;
  if (char* real = ::realpath(dataPath.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  path += ".lck";

  // O_CLOEXEC: a started program must not inherit the description, or our locks would
  // live on in it.
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    const mode_t mode = data.st_mode & 0666;
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // Whoever may write the data file must be able to lock it, whatever our umask is.
    if (fd >= 0) (void)::fchmod(fd, mode);
    else if (errno == EEXIST) fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  }
  if (fd < 0) return status::kCannotOpen;
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return status::kOk;
}

std::uint64_t RecordLock::SlotOf(std::string_view key) {
  // FNV-1a, then the splitmix64 finaliser to spread the bits; both are fixed, so every
  // program build agrees on the byte of a key.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : key) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebull;
  h ^= h >> 31;
  // Byte 0 stays free for a whole-file lock; the shift keeps offsets well inside off_t.
  return 1 + (h >> 2);
}

namespace {

int SetLock(int fd, short type, std::uint64_t slot) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = static_cast<off_t>(slot);
  fl.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &fl);
}

}  // namespace

short RecordLock::TryLock(std::uint64_t slot) const {
  if (SetLock(fd_, F_WRLCK, slot) == 0) return status::kOk;
  if (errno == EAGAIN || errno == EACCES) return status::kRecordLocked;
  return status::kIoError;
}

void RecordLock::Unlock(std::uint64_t slot) const { (void)SetLock(fd_, F_UNLCK, slot); }

}  // namespace vek::rm
