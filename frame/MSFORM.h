#pragma once
// The message form: shows the frame's last message text at its level and waits (75 ms
// steps, events running) until [STÄNG] or, at level 4, [AvBryt] closes it.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace vek {

class MSFORM : public QWidget {
  Q_OBJECT
 public:
  MSFORM();

  QLabel* LblMssg = nullptr;
  QLabel* LblExit = nullptr;
  QLabel* LblProg = nullptr;
  QPushButton* CmdBryt = nullptr;
  QPushButton* CmdExit = nullptr;

  // Lays the form out for the frame's last message and level, shows it and waits.
  void Form_Load();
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
  bool disabledMaster_ = false;
  bool raisedLock_ = false;
  int widthTwips_ = 14700;
  int heightTwips_ = 8205;
};

}  // namespace vek
