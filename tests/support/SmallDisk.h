#pragma once
// A small disk for a test: a tmpfs of a few hundred kilobytes mounted on a folder of the
// test's workstation, in a mount namespace of the test's own, so that a full disk is a real
// one (ENOSPC from the kernel) and nothing outside the test sees the mount. Needs the right
// to make a mount namespace and mount (root, as in CI); Unavailable() says why not, and the
// test skips.
//
// The namespace belongs to the thread that made it (the test's main thread, where the forms
// and the record engine run) and to the processes it starts.
#include <QString>

namespace vek::test {

class SmallDisk {
 public:
  // Why no small disk can be mounted here (empty when one can).
  static QString Unavailable();

  // Mounts a tmpfs of the size on the host folder (made when missing).
  SmallDisk(const QString& hostFolder, qint64 bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  QString Error() const { return error_; }
  // Fills the disk with a file of its own until at most leave bytes are free.
  bool Fill(qint64 leave = 0);
  // Removes that file again.
  void Free();
  qint64 FreeBytes() const;

 private:
  QString folder_;
  bool mounted_ = false;
  QString error_;
};

}  // namespace vek::test
