// A program started as its main starts it (VEK_PROBE_FORM names its main form); says when
// its main form was first painted and when its start work was done (bench/start/Probe.h),
// and ends as a clerk leaves a program. The start benchmark times it.
#include "bench/start/Probe.h"
#include "frame/FrameState.h"
#include "platform/recordmanager/Backend.h"
#include VEK_PROBE_HEADER

// What the program's main gives its form, where its form takes the build's setting.
#ifndef VEK_PROBE_ARGS
#define VEK_PROBE_ARGS
#endif

int main(int argc, char** argv) {
  long long moments[5] = {vek::bench::Now()};
  vek::bench::ProbeApplication app(argc, argv);
  moments[1] = vek::bench::Now();
  VEK_PROBE_FORM form VEK_PROBE_ARGS;
  moments[2] = vek::bench::Now();
  app.Watch(&form);
  vek::Frame().master = &form;
  form.Form_Load();
  QApplication::processEvents();
  moments[3] = app.firstPaint();
  moments[4] = vek::bench::Now();
  vek::bench::Report(form.isVisible(), moments);
  // The program ends as a clerk leaves it, after the start was timed: its leave button resets
  // the engine, and the process's end follows (where what the engine keeps for the next start
  // is kept).
  vek::rm::ActiveBackend().Reset();
  std::exit(0);
}
