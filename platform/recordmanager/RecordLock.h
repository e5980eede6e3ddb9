#pragma once
// Record locks of one open file. Each key stands for one byte of a side file
// "<data file>.lck"; a lock is an open-file-description lock (fcntl F_OFD_SETLK) on that
// byte. Such a lock belongs to the file description, not the process: every open file
// conflicts with every other one, in this process or another, and the kernel drops the
// locks when the description is closed or its process ends, also by SIGKILL.
#include <cstdint>
#include <string>
#include <string_view>

namespace vek::rm {

class RecordLock {
 public:
  RecordLock() = default;
  ~RecordLock();
  RecordLock(RecordLock&& other) noexcept;
  RecordLock& operator=(RecordLock&& other) noexcept;
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

  // Opens a new description of the lock file of the data file at dataPath (resolved, so
  // every path to the file meets the same locks), creating it with the data file's
  // permissions when missing. Returns 0, or 12 when it cannot be opened for writing.
  short Open(const std::string& dataPath);

  // The byte standing for a key. Two keys share one only by a 64-bit hash collision; they
  // then lock together, which costs a needless wait but never a lost update.
  static std::uint64_t SlotOf(std::string_view key);

  // 0 when this open file now holds the slot (also when it held it already), 84 when
  // another open file holds it, 2 when the lock call itself failed.
  short TryLock(std::uint64_t slot) const;
  void Unlock(std::uint64_t slot) const;

 private:
  int fd_ = -1;
};

}  // namespace vek::rm
