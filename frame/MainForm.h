#pragma once
// The base of every program's main form MASTER: the status line Mf on Mb, the leave
// button CmdExit, the optional number pad CmdNmr_0..9 and idle timer TidVisa with
// LblWaits, and the unload and resize handlers the frame relies on. Controls keep their
// documented names as member and objectName, so tests find them by name.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "frame/Colors.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"

namespace vek {

// The event routing of the form bases (MainForm, ExtraForm): a form registers, in its
// constructor, one handler per control and event (key press, focus in, focus out, a mouse press
// on a control that has no click of its own); the base's one event filter calls them. A combo
// box takes the key presses of its edit line; the edit line's own focus events are not the
// box's and run nothing. A control without handlers is left alone, and every event still
// reaches its control unless a key handler uses the key up. The routing sets no focus-text
// lock: a handler that must not run under the lock says so itself.
//
// GotFocus and LostFocus follow the form's active control, as in the old toolkit: they run when
// the focus moves from one of the form's controls to another, not when the window loses or gets
// back the keyboard (another window, the program's own message form, a list's drop-down) and
// not while the form is disabled under a message or a second form. The control that had the
// focus then keeps it: its GotFocus does not run again when the focus comes back to it. A
// message a LostFocus shows does not end the move: once the handler returns, the control the
// focus was going to is entered (once), unless the handler sent the focus elsewhere; the user's
// entry began with the move, so an [AvBryt] to that message stands for it. A move
// the window system did not report (the window had no keyboard) runs the handlers when it
// becomes known: the LostFocus of the control left, then the GotFocus of the new one.
class ControlEvents {
 public:
  // A key handler returns true when it used the key up: the control then never sees it.
  using KeyHandler = std::function<bool(QKeyEvent&)>;
  using FocusHandler = std::function<void(QFocusEvent&)>;

 protected:
  explicit ControlEvents(QObject* form) : form_(form) {}

  // A second registration for the same control and event replaces the first.
  void OnKeyPress(QWidget* control, KeyHandler handler);
  // [ENTER] (either key): runs the handler and uses the key up; other keys reach the control.
  void OnEnter(QWidget* control, std::function<void()> handler);
  void OnGotFocus(QWidget* control, std::function<void()> handler);
  void OnGotFocus(QWidget* control, FocusHandler handler);  // one that asks why (the reason)
  void OnLostFocus(QWidget* control, std::function<void()> handler);
  void OnLostFocus(QWidget* control, FocusHandler handler);
  void OnMousePress(QWidget* control, std::function<void()> handler);

  // The handler, run only while the focus-text lock is clear.
  static std::function<void()> WhenUnlocked(std::function<void()> handler);
  // Runs the control's GotFocus handler as a focus event would (reason: other).
  void RunGotFocus(QWidget* control);
  // Gives the control the focus and runs its GotFocus handler once: through the focus event, or
  // here where none comes (its window has no keyboard). On the active control it runs nothing.
  void FocusOn(QWidget* control);
  // FocusOn, but the active control is entered again (its GotFocus runs, as RunGotFocus): a
  // button that takes no focus leaves the field active, and the entry must start again as when
  // the press had taken the focus. From within the control's own GotFocus it runs nothing.
  void EnterAgain(QWidget* control);

  // The form base's eventFilter: true when the event is used up.
  bool RouteControlEvent(QObject* watched, QEvent* event);
  // The control whose GotFocus ran last and whose LostFocus has not run since, or null.
  QWidget* ActiveControl() const { return active_; }
  // While a LostFocus runs: the control of the form the focus was moving to, or null.
  QWidget* MovingTo() const { return movingTo_; }

 private:
  struct Handlers {
    QPointer<QWidget> control;
    KeyHandler keyPress;
    FocusHandler gotFocus;
    FocusHandler lostFocus;
    std::function<void()> mousePress;
  };
  Handlers& For(QWidget* control);
  Handlers* Find(const QObject* control);
  // The control becomes the form's active control: the LostFocus the one before it still owes
  // runs first, then the control's GotFocus.
  void Enter(QWidget* control, QFocusEvent& event);
  void Give(QWidget* control, Qt::FocusReason reason);

  QObject* form_;
  std::vector<Handlers> handlers_;
  int gotFocusCount_ = 0;  // focus events that reached a GotFocus handler: FocusOn sees whether one came
  // The control whose GotFocus ran last and whose LostFocus has not run since.
  QPointer<QWidget> active_;
  QPointer<QWidget> movingTo_;  // the LostFocus running: where the focus was going
  QPointer<QWidget> begun_;     // the entry field whose entry its move began already
  QPointer<QWidget> entering_;  // the control whose GotFocus is running
};

// Either [ENTER] key.
inline bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
// The common LostFocus of a control: its own back colour again (white for an entry field or a
// list) while it is enabled and the focus-text lock is clear.
void RestoreBackColor(QWidget* control, quint32 backColor = color::kWhite);

class MainForm : public QWidget, protected ControlEvents {
  Q_OBJECT
 public:
  // Design caption and outer size (twips, title bar and border included) of the form.
  // The program's start begins with the main form, a step until the event loop is first idle.
  MainForm(const QString& designCaption, int widthTwips, int heightTwips, QWidget* parent = nullptr);
  ~MainForm() override;

  QLabel* Mb = nullptr;
  QLabel* Mf = nullptr;
  QPushButton* CmdExit = nullptr;
  std::array<QPushButton*, 10> CmdNmr{};
  QTimer* TidVisa = nullptr;
  QLabel* LblWaits = nullptr;

  // The program's start steps; the program's main() calls it once after show-less construction.
  virtual void Form_Load() {}
  // Leave button: the program goes back (hands over and ends, or stops).
  virtual void CmdExit_Click() = 0;
  // One idle-timer tick (the timer calls it every second; tests call it directly).
  virtual void TidVisa_Timer();

  // Outer size in twips, as the suite reads and sets a form's size.
  int HeightTwips() const;
  int WidthTwips() const;
  void SetSizeTwips(int heightTwips, int widthTwips);
  // Inside height and width in twips: where the controls are placed.
  int InsideHeightTwips() const;
  int InsideWidthTwips() const;

 protected:
  void CreateNumberPad(int leftTwips, int topTwips, int keyTwips);
  // After a message or question form the main form is made the active window again, as an
  // owner is; then FocusOn.
  void ActivateAndFocusOn(QWidget* control);
  void CreateIdleTimer(int leftTwips, int topTwips);
  // Unload: the window closes only after the program ended normally.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A disabled form keeps its looks (KeptLook) and its active control: enabled again, the
  // control that had the focus gets it back, without running its focus handler.
  void changeEvent(QEvent* event) override;
  // Every control's events go through the handlers the form registered (ControlEvents).
  bool eventFilter(QObject* watched, QEvent* event) final;

 private:
  QPointer<QWidget> lastFocus_;
  KeptLook keptLook_;
};

// Every form size the suite gives is an outer size: title bar and border included, as its
// toolkit counted them. The inside, where controls stand, is smaller by a border of 3 pixels on
// each side and a title bar of 23 pixels; these are the only figures that turn outer sizes into
// window sizes, for the main forms, the message form and the second forms alike.
constexpr int kFormFrameWidthTwips = Twips(3 + 3);
constexpr int kFormFrameHeightTwips = Twips(23 + 3 + 3);
// Sets a window's inside to the outer size less the frame (width and height in twips).
void SetOuterSizeTwips(QWidget* form, int outerWidthTwips, int outerHeightTwips);
// The same with a position on the screen (twips, the window's outer top left).
void SetOuterGeometryTwips(QWidget* form, int left, int top, int outerWidthTwips, int outerHeightTwips);
// A window's outer size in twips.
int OuterWidthTwips(const QWidget* form);
int OuterHeightTwips(const QWidget* form);

// A control of the program's main form by its name (the labels a reader or a print step
// fills); null when there is no main form or it has no such control.
template <class T>
T* MainControl(const char* name) {
  MainForm* m = Frame().master;
  return m ? m->findChild<T*>(name) : nullptr;
}
// Sets the text of the main form's label of that name, when it has one.
void SetMainLabel(const char* name, const QString& text);

}  // namespace vek
