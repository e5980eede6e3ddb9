// The smallest Qt Widgets program: a window with a button, shown; says when the window was
// first painted and its events have run (bench/start/Probe.h), and ends at once.
#include <QPushButton>

#include "bench/start/Probe.h"

int main(int argc, char** argv) {
  long long moments[5] = {vek::bench::Now()};
  vek::bench::ProbeApplication app(argc, argv);
  moments[1] = vek::bench::Now();
  QWidget window;
  window.resize(760, 565);
  QPushButton button("OK", &window);
  moments[2] = vek::bench::Now();
  app.Watch(&window);
  window.show();
  QApplication::processEvents();
  moments[3] = app.firstPaint();
  moments[4] = vek::bench::Now();
  vek::bench::Ready(button.isEnabled(), moments);
}
