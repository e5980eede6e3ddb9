#pragma once
// Waiting in a test for something another process does (a program started through the
// hand-over file, a stand-in that leaves its mark), with the event loop kept turning.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

namespace vek::test {

inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 60000) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

}  // namespace vek::test
