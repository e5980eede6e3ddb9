#pragma once
// For the drivers that run a program as a real process: a program that asked to end
// (AUTOLOAD_EndProgram) returns from the handler that asked, and its process ends through the
// event loop, as its main's app.exec() would end it. The driver ends it so at once, with the
// loop's exit code; std::exit keeps what the driver's exit handlers read alive.
#include <QCoreApplication>
#include <cstdlib>

#include "frame/FrameState.h"

namespace vek::test {

inline void EndIfAsked() {
  if (Frame().normalEndFlag == 1) std::exit(QCoreApplication::exec());
}

}  // namespace vek::test
