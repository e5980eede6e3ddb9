#pragma once
// The base of every program's main form MASTER: the status line Mf on Mb, the leave
// button CmdExit, the optional number pad CmdNmr_0..9 and idle timer TidVisa with
// LblWaits, and the unload and resize handlers the frame relies on. Controls keep their
// documented names as member and objectName, so tests find them by name.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

#include "frame/Colors.h"
#include "frame/FrameState.h"

namespace vek {

class MainForm : public QWidget {
  Q_OBJECT
 public:
  // Design caption and outer size (twips, title bar and border included) of the form.
  MainForm(const QString& designCaption, int widthTwips, int heightTwips, QWidget* parent = nullptr);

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
  void CreateIdleTimer(int leftTwips, int topTwips);
  // Unload: the window closes only after the program ended normally.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A disabled form keeps its active control: enabled again, the control that had the focus
  // gets it back, without running its focus handler.
  void changeEvent(QEvent* event) override;

 private:
  QPointer<QWidget> lastFocus_;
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
