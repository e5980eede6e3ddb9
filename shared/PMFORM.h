#pragma once
// The timed message form: shows the frame's last message text for a few seconds, counting
// down, and closes by itself, so a confirmation needs no button. Form_Load runs the whole
// display and returns when the countdown is over (the main form and the focus-text lock given
// back). In scripted mode (tests) the display is recorded as a timed dialog and nothing sleeps.
#include <QLabel>
#include <QWidget>

namespace vek {

class PMFORM : public QWidget {
  Q_OBJECT
 public:
  PMFORM();

  QLabel* LblMssg = nullptr;
  QLabel* LblExit = nullptr;
  QLabel* LblText = nullptr;
  QLabel* LblTime = nullptr;

  void Form_Load();

  int Seconds() const { return seconds_; }
  int Lines() const { return lines_; }
  int WidthTwips() const { return widthTwips_; }
  int HeightTwips() const { return heightTwips_; }

 private:
  void Layout();
  bool disabledMaster_ = false;
  bool raisedLock_ = false;
  int lines_ = 0;
  int widest_ = 0;
  int seconds_ = 0;
  int widthTwips_ = 0;
  int heightTwips_ = 0;
};

}  // namespace vek
