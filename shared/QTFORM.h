#pragma once
// The question form: a top-most window with the question, the program name and [Ja], [Nej]
// and, when asked for, [STÄNG]. QUESTION_Ask loads it; its load handler sizes it to the
// question, disables the main form, asks on the status line and returns only when a button
// has been pressed, with the main form and the focus-text lock given back.
//
// The invoice-article programs carry a second build of the form (its own caption, icon,
// fonts and size rules); a program chooses it once at start with QTFORM_SetBuild.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace vek {

enum class QtformBuild { Usual, Article };

// The build of this program's question form; Usual until the program chooses.
void QTFORM_SetBuild(QtformBuild build);
QtformBuild QTFORM_Build();

class QTFORM : public QWidget {
  Q_OBJECT
 public:
  explicit QTFORM(QtformBuild build = QTFORM_Build());

  QLabel* LblMssg = nullptr;
  QLabel* LblRam = nullptr;
  QLabel* LblProg = nullptr;
  QLabel* ImgIcon = nullptr;  // second build only
  QPushButton* CmdJa = nullptr;
  QPushButton* CmdNej = nullptr;
  QPushButton* CmdExit = nullptr;

  // Lays the form out for the frame's last message text and the question's buttons, shows
  // it and waits until it has been answered (Question().answer).
  void Form_Load();
  void CmdJa_Click();
  void CmdNej_Click();
  void CmdExit_Click();
  void QTFORM_ShowPrompt();
  void QTFORM_DisableButtons();

  QtformBuild Build() const { return build_; }
  int WidthTwips() const { return widthTwips_; }
  int HeightTwips() const { return heightTwips_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void Answer(short value);
  QPushButton* DefaultButton() const;

  QtformBuild build_;
  bool answered_ = false;
  bool disabledMaster_ = false;
  bool raisedLock_ = false;
  int widthTwips_ = 0;
  int heightTwips_ = 0;
};

}  // namespace vek
