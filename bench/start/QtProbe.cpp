// The smallest Qt Widgets program: a window with a button, shown; says when the window is
// shown and its events have run (bench/start/Probe.h), and ends at once.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "bench/start/Probe.h"

int main(int argc, char** argv) {
  long long moments[5] = {vek::bench::Now()};
  QApplication app(argc, argv);
  moments[1] = vek::bench::Now();
  QWidget window;
  window.resize(760, 565);
  QPushButton button("OK", &window);
  moments[2] = vek::bench::Now();
  window.show();
  moments[3] = vek::bench::Now();
  QApplication::processEvents();
  moments[4] = vek::bench::Now();
  vek::bench::Ready(button.isEnabled(), moments);
}
