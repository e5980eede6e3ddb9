#include "tests/support/Tap.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace vek::test {
namespace {

// Taps further apart than a double click, so that two taps in a row are two single taps (the
// second press of a double click reaches a field as a word selection).
ulong NextTapTime() {
  static ulong time = 1000;
  time += ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1000;
  return time;
}

}  // namespace

void Tap(QWidget* control, QPoint at) {
  if (at == QPoint(-1, -1)) at = control->rect().center();
  QWidget* window = control->window();
  QWindow* handle = window->windowHandle();
  if (!handle) return;
  const QPointF local = control->mapTo(window, at);
  const QPointF global = control->mapToGlobal(at);
  const ulong time = NextTapTime();
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
      handle, time, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
      handle, time + 1, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
  TurnEventLoop();
}

void TurnEventLoop() {
  // Twice: what the tap's handling posts (a focus given back, a repaint) comes after it.
  for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
}

}  // namespace vek::test
