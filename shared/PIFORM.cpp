#include "shared/PIFORM.h"

#include <QCloseEvent>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/WaitService.h"

namespace vek {
namespace {

constexpr quint32 kFormBack = 0xE7F8F8;  // 248/248/231
constexpr quint32 kBandTeal = 0x808000;  // 0/128/128
constexpr quint32 kNameGrey = 0x808080;  // 128/128/128

}  // namespace

PIFORM::PIFORM() : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                        Qt::WindowTitleHint) {
  setObjectName("PIFORM");
  setWindowTitle(" ProgramInformation");
  SetBackColor(this, kFormBack);
  SetTwipsGeometry(this, 0, 0, 14700, 8400);

  LblMssg = new QLabel(this);
  LblMssg->setObjectName("LblMssg");
  LblMssg->setFont(QFont("Courier", 12, QFont::Bold));
  LblMssg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblMssg->setTextFormat(Qt::PlainText);
  LblMssg->setWordWrap(true);  // a line wider than the form wraps
  SetBackColor(LblMssg, kFormBack);
  SetForeColor(LblMssg, color::kBlack);
  SetTwipsGeometry(LblMssg, 165, 90, 14505, 7935);

  LblExit = new QLabel(this);
  LblExit->setObjectName("LblExit");
  SetBackColor(LblExit, kBandTeal);
  SetTwipsGeometry(LblExit, 0, 0, 14700, 870);

  LblProg = new QLabel("XXXXXXXX", this);
  LblProg->setObjectName("LblProg");
  LblProg->setFont(QFont("Courier", 12));
  LblProg->setTextFormat(Qt::PlainText);
  SetBackColor(LblProg, kNameGrey);
  SetForeColor(LblProg, color::kBlack);
  SetTwipsGeometry(LblProg, 180, 0, 1155, 240);

  CmdExit = new QPushButton(QString::fromUtf8("ST&ÄNG"), this);
  CmdExit->setObjectName("CmdExit");
  CmdExit->setFont(QFont("Calibri", 18, QFont::Bold));
  SetBackColor(CmdExit, color::kLightYellow);
  SetTwipsGeometry(CmdExit, 0, 0, 2220, 780);
  CmdExit->setAutoDefault(true);  // Enter presses it
  connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });
}

void PIFORM::Layout() {
  const FrameState& f = Frame();
  int lines = int(f.lastMessageText.count(QChar('\n')));
  if (lines < 1) lines = 1;
  int measure = 0;
  AUTOMORE_LongestMessageLine(measure);
  int width = measure * 150 + 250;
  // The least width at which [STÄNG] clears the program name beside it.
  if (width < 3685) width = 3685;
  if (width > 12000) {
    width = 12000;
    lines += 1;  // the text wraps
  }
  int height = lines * LineStepTwips(LblMssg->font(), 240) + 1800;
  PlaceFormTwips(this, width, height);
  widthTwips_ = width;
  heightTwips_ = height;

  LblMssg->resize(LblMssg->width(), Px(height - 1300 - 90));
  LblExit->move(0, Px(height - 1300));
  LblProg->setText(f.programName);
  LblProg->move(Px(180), Px(height - 1250));
  CmdExit->move(Px(width - 2350), Px(height - 1250));
}

void PIFORM::Form_Load() {
  FrameState& f = Frame();
  if (f.master && f.master->isEnabled()) {
    f.master->setEnabled(false);
    disabledMaster_ = true;
  }
  if (f.focusTextLock == 0) {
    f.focusTextLock = 1;
    raisedLock_ = true;
  }
  Layout();
  SetStatusLine(QString::fromUtf8("Tryck [STÄNG] efter LÄST information!"), color::kWhite, color::kGreen);
  LblMssg->setText(f.lastMessageText);

  show();  // a new window with the stays-on-top hint comes up above all others
  // The answer is the user's: the form takes taps and keys also during a step.
  const LetThrough answering(this);
  activateWindow();
  AUTOMORE_DoEvents();

  if (dialogs::Scripted()) {
    ShownDialog d;
    d.kind = DialogKind::Information;
    d.title = windowTitle();
    d.text = f.lastMessageText;
    d.closeShown = true;
    d.defaultAnswer = dialogs::kClose;
    d.widthTwips = widthTwips_;
    d.heightTwips = heightTwips_;
    dialogs::Take(d, dialogs::kClose);
    // [STÄNG] is the only answer; a handler may have pressed it already.
    if (CmdExit->isEnabled()) CmdExit_Click();
  }
  while (CmdExit->isEnabled()) AUTOMORE_Wait(75);
}

void PIFORM::closeEvent(QCloseEvent* event) {
  // Only [STÄNG] closes it: the waiting loader watches that button.
  event->ignore();
}

void PIFORM::CmdExit_Click() {
  CmdExit->setEnabled(false);
  SetBackColor(CmdExit, color::kGrey);
  FrameState& f = Frame();
  if (disabledMaster_ && f.master) f.master->setEnabled(true);
  disabledMaster_ = false;
  if (raisedLock_) f.focusTextLock = 0;
  raisedLock_ = false;
  hide();
}

}  // namespace vek
