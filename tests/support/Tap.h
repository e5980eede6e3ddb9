#pragma once
// A tap as a touch screen or a quick click sends it: the press and the release handed to the
// window system's queue together, before either is handled, so that they reach the control
// through the application's own path (window, focus change, QApplication::notify), the release
// as soon as the program turns its event loop. QTest::mouseClick hands the release over only
// after the press has been handled, and so cannot show a tap that its press swallows.
#include <QPoint>
#include <QString>

class QWidget;

namespace vek::test {

// Queues a tap on the control at that point of it (its centre when none is given), then turns
// the event loop until both events are handled. The control's window must be shown.
void Tap(QWidget* control, QPoint at = QPoint(-1, -1));
// Queues the tap and returns at once: the program handles it when it next turns its event loop,
// as a tap made while a step of the program waits.
void QueueTap(QWidget* control, QPoint at = QPoint(-1, -1));
// Queues the text's keys (press and release each, digits and letters, "\r" as [ENTER]) for the
// window with the keyboard, as a scanner types them, and returns at once.
void QueueKeys(QWidget* window, const QString& text);
// A tap on a window that does not have the keyboard: the window system gives the window the
// keyboard in answer to the press, after the tap's release (a display without a window manager,
// or one whose window manager focuses on click).
void TapActivating(QWidget* control, QPoint at = QPoint(-1, -1));

// While one lives, no window gets the keyboard from the window system: a form started under it
// is shown without it, as on a display where nothing gives a new window the keyboard.
class KeyboardWithheld {
 public:
  KeyboardWithheld();
  ~KeyboardWithheld();
  KeyboardWithheld(const KeyboardWithheld&) = delete;
  KeyboardWithheld& operator=(const KeyboardWithheld&) = delete;
};
// Handles what the window system has queued (a tap included) and what its handling posts.
void TurnEventLoop();

}  // namespace vek::test
