#include "tests/support/Tap.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace vek::test {
namespace {

// Taps further apart than a double click, so that two taps in a row are two single taps (the
// second press of a double click reaches a field as a word selection).
ulong NextTapTime() {
  static ulong time = 1000;
  time += ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1000;
  return time;
}

// Drops every change of the window that has the keyboard before the application sees it.
class WithholdKeyboard : public QWindowSystemEventHandler {
 public:
  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
    if (event->type == QWindowSystemInterfacePrivate::ActivatedWindow) return true;
    return QWindowSystemEventHandler::sendEvent(event);
  }
};

WithholdKeyboard& Withholder() {
  static WithholdKeyboard withholder;
  return withholder;
}

void QueueTapOnly(QWidget* control, QPoint at, bool activating) {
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
  if (activating)
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(
        handle, Qt::ActiveWindowFocusReason);
}

}  // namespace

void Tap(QWidget* control, QPoint at) {
  QueueTapOnly(control, at, false);
  TurnEventLoop();
}

void TapActivating(QWidget* control, QPoint at) {
  QueueTapOnly(control, at, true);
  TurnEventLoop();
}

void QueueTap(QWidget* control, QPoint at) { QueueTapOnly(control, at, false); }

void QueueKeys(QWidget* window, const QString& text) {
  QWindow* handle = window->window()->windowHandle();
  if (!handle) return;
  static ulong time = 500000;
  for (QChar c : text) {
    const bool enter = c == QChar('\r');
    const int key = enter ? int(Qt::Key_Return) : int(c.toUpper().unicode());
    const QString typed = enter ? QString("\r") : QString(c);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, ++time, QEvent::KeyPress, key, Qt::NoModifier, typed);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, ++time, QEvent::KeyRelease, key, Qt::NoModifier, typed);
  }
}

KeyboardWithheld::KeyboardWithheld() {
  // What the window system queued before is its own.
  QCoreApplication::processEvents();
  QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&Withholder());
}

KeyboardWithheld::~KeyboardWithheld() {
  // A window shown meanwhile asked for the keyboard: the request is dropped, not delayed.
  QCoreApplication::processEvents();
  QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(&Withholder());
}

void TurnEventLoop() {
  // Twice: what the tap's handling posts (a focus given back, a repaint) comes after it.
  for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
}

}  // namespace vek::test
