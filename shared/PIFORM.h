#pragma once
// The program-information form: shows the frame's last message text, sized to it, until the
// user has read it and pressed [STÄNG]. An information loader stores the text as the last
// message text, constructs the form, calls Form_Load (which returns after [STÄNG], with the
// main form and the focus-text lock given back), restores the status line and destroys it.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace vek {

class PIFORM : public QWidget {
  Q_OBJECT
 public:
  PIFORM();

  QLabel* LblMssg = nullptr;
  QLabel* LblExit = nullptr;
  QLabel* LblProg = nullptr;
  QPushButton* CmdExit = nullptr;

  void Form_Load();
  void CmdExit_Click();

  int WidthTwips() const { return widthTwips_; }
  int HeightTwips() const { return heightTwips_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  bool disabledMaster_ = false;
  bool raisedLock_ = false;
  int widthTwips_ = 0;
  int heightTwips_ = 0;
};

}  // namespace vek
