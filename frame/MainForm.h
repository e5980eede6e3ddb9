#pragma once
// The base of every program's main form MASTER: the status line Mf on Mb, the leave
// button CmdExit, the optional number pad CmdNmr_0..9 and idle timer TidVisa with
// LblWaits, and the unload and resize handlers the frame relies on. Controls keep their
// documented names as member and objectName, so tests find them by name.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

#include "frame/FrameState.h"

namespace vek {

class MainForm : public QWidget {
  Q_OBJECT
 public:
  // Design caption and size (twips) of the form.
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
  void TidVisa_Timer();

  int HeightTwips() const;
  int WidthTwips() const;
  void SetSizeTwips(int heightTwips, int widthTwips);

 protected:
  void CreateNumberPad(int leftTwips, int topTwips, int keyTwips);
  void CreateIdleTimer(int leftTwips, int topTwips);
  // Unload: the window closes only after the program ended normally.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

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
