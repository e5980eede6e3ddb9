// The menu VEK00000 started as its main starts it; prints "ready" as soon as its main form
// is ready (buttons enabled) and ends at once. The start benchmark times it.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "frame/FrameState.h"
#include "programs/VEK00000/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::VEK00000::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  std::puts(form.Cmd001->isEnabled() ? "ready" : "failed");
  std::fflush(stdout);
  std::_Exit(0);
}
