#pragma once
// A program's second form EXTRA1, opened over its main form (the menu's settings form, the
// on-screen keyboard of the delivery-details programs). ExtraForm is the base of every such
// form: its leave button CmdExit, the size it keeps, and the focus flags it puts back when
// it unloads. AUTOPGM1_ShowExtraForm is the first step of the second form's load.
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "frame/MainForm.h"

namespace vek {

// Its controls' events reach the handlers the form registers, as on a main form (ControlEvents).
class ExtraForm : public QWidget, protected ControlEvents {
  Q_OBJECT
 public:
  // Design caption and outer size (twips) of the form.
  ExtraForm(const QString& designCaption, int widthTwips, int heightTwips);

  QPushButton* CmdExit = nullptr;

  // The form's opening steps; the main form calls it to show the form (not modal).
  virtual void Form_Load() = 0;
  // Unload: the saved focus flags of the frame come back; the form hides.
  void Form_Unload();

  int HeightTwips() const;
  int WidthTwips() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) final;

 private:
  friend void AUTOPGM1_ShowExtraForm(ExtraForm& form);
  int keptHeight_ = 0;
  int keptWidth_ = 0;
  short savedExitFocusFlag_ = 0;
  short savedOkFocusFlag_ = 0;
};

// Disables the main form, shows the second form (silver, not modal, its size kept), keeps
// the frame's two focus flags aside and clears them, clears the abort flag, locks the focus
// texts and enables the form's CmdExit. A failure while showing it is reported ("Subrutinen
// AUTOPGM1 kan EJ utföra INITIERING till PROGRAM-formuläret!"); the main form stays disabled.
void AUTOPGM1_ShowExtraForm(ExtraForm& form);

// Tests: showing the second form fails.
void AUTOPGM1_SetShowFailing(bool failing);

}  // namespace vek
