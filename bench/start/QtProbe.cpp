// The smallest Qt Widgets program: a window with a button, shown; prints "ready" once the
// window is shown and its events have run, and ends at once.
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(760, 565);
  QPushButton button("OK", &window);
  window.show();
  QApplication::processEvents();
  std::puts(button.isEnabled() ? "ready" : "failed");
  std::fflush(stdout);
  std::_Exit(0);
}
