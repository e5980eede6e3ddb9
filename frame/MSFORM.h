#pragma once
// The message form: shows the frame's last message text at its level and waits (75 ms
// steps, events running) until [STÄNG] or, at level 4, [AvBryt] closes it.
//
// Two builds of one form: the usual one, and the icon build (smaller type and buttons, a
// picture of the level beside the text, and an [AvBryt] that also stops the running
// function), which a program chooses once at start with MSFORM_SetBuild.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace vek {

enum class MsformBuild { Usual, Icons };
// The build the next message form takes; back to Usual at every frame reset.
void MSFORM_SetBuild(MsformBuild build);
MsformBuild MSFORM_Build();

class MSFORM : public QWidget {
  Q_OBJECT
 public:
  explicit MSFORM(MsformBuild build = MSFORM_Build());

  // Icon build only: information, warning and error pictures (null in the usual build).
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;

  QLabel* LblMssg = nullptr;
  QLabel* LblExit = nullptr;
  QLabel* LblProg = nullptr;
  QPushButton* CmdBryt = nullptr;
  QPushButton* CmdExit = nullptr;

  // Lays the form out for the frame's last message and level, shows it and waits.
  void Form_Load();
  // The icon build's load handler (Form_Load of that build).
  void MSFORM_LoadWithIcons();
  void CmdExit_Click();
  void CmdBryt_Click();
  void MSFORM_Close();

  int WidthTwips() const { return widthTwips_; }
  int HeightTwips() const { return heightTwips_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void LayoutWithIcons();
  void Wait();
  MsformBuild build_;
  bool disabledMaster_ = false;
  bool raisedLock_ = false;
  int widthTwips_ = 14700;
  int heightTwips_ = 8205;
};

}  // namespace vek
