#include "frame/MSFORM.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"

namespace vek {

MSFORM::MSFORM() : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                        Qt::WindowTitleHint) {
  setObjectName("MSFORM");
  setWindowTitle(" ProgramMeddelande");
  SetBackColor(this, 0xE7F8F8);
  SetOuterGeometryTwips(this, 0, 0, 14700, 8205);

  LblMssg = new QLabel(this);
  LblMssg->setObjectName("LblMssg");
  LblMssg->setFont(QFont("Courier", 12, QFont::Bold));
  LblMssg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblMssg->setTextFormat(Qt::PlainText);  // texts and keys are shown as they are
  SetBackColor(LblMssg, 0xE7F8F8);
  SetForeColor(LblMssg, color::kBlack);
  SetTwipsGeometry(LblMssg, 165, 90, 14505, 8025);

  LblExit = new QLabel(this);
  LblExit->setObjectName("LblExit");
  SetBackColor(LblExit, color::kSilver);
  SetTwipsGeometry(LblExit, 0, 7290, 14715, 870);

  LblProg = new QLabel(this);
  LblProg->setObjectName("LblProg");
  LblProg->setFont(QFont("Courier", 12));
  LblProg->setTextFormat(Qt::PlainText);
  SetForeColor(LblProg, color::kBlack);
  SetTwipsGeometry(LblProg, 90, 7425, 1140, 240);

  const QFont buttonFont("Calibri", 18, QFont::Bold);
  CmdBryt = new QPushButton(QString::fromUtf8("Av&Bryt"), this);
  CmdBryt->setObjectName("CmdBryt");
  CmdBryt->setFont(buttonFont);
  SetBackColor(CmdBryt, 0xC0C0FF);
  SetTwipsGeometry(CmdBryt, 0, 0, 2220, 780);
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });

  CmdExit = new QPushButton(QString::fromUtf8("ST&ÄNG"), this);
  CmdExit->setObjectName("CmdExit");
  CmdExit->setFont(buttonFont);
  SetBackColor(CmdExit, color::kLightYellow);
  SetTwipsGeometry(CmdExit, 0, 0, 2220, 780);
  connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });
}

void MSFORM::Layout() {
  FrameState& f = Frame();
  MainForm* master = f.master;
  if (master && master->isEnabled()) {
    master->setEnabled(false);
    disabledMaster_ = true;
  }
  if (f.focusTextLock == 0) {
    f.focusTextLock = 1;
    raisedLock_ = true;
  }

  int lines = int(f.lastMessageText.count(QChar('\n')));
  if (lines < 1) lines = 1;
  int measure = 0;
  AUTOMORE_LongestMessageLine(measure);
  int width = measure * 150 + 250;
  if (width < 5970) width = 5970;
  if (master && master->WidthTwips() < width) {
    width = master->WidthTwips();
    lines += 1;
  }
  int height = lines * 240 + 1800;
  PlaceFormTwips(this, width, height);
  widthTwips_ = width;
  heightTwips_ = height;

  LblExit->move(Px(0), Px(height - 1300));
  LblProg->setText(f.programName);
  LblProg->move(Px(90), Px(height - 1250));
  CmdExit->move(Px(width - 2350), Px(height - 1250));
  CmdBryt->move(Px(width - 4650), Px(height - 1250));

  static const quint32 statusBack[5] = {0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0x0000C0};
  static const quint32 bandBack[5] = {0, 0x008000, 0x00FFFF, 0x0000C0, 0x800000};
  const int level = f.messageLevel;
  if (level >= 1 && level <= 4) {
    if (master) SetBackColor(master->Mb, statusBack[level]);
    SetBackColor(LblExit, bandBack[level]);
  }
  if (master) {
    if (level == 4) {
      master->Mf->setText(QString::fromUtf8("Tryck [AVBRYT] eller [STÄNG] efter LÄST meddelande!"));
      SetForeColor(master->Mf, color::kWhite);
    } else {
      master->Mf->setText(QString::fromUtf8("Tryck [STÄNG] efter LÄST meddelande!"));
      SetForeColor(master->Mf, color::kBlack);
    }
  }
  if (level != 4) CmdBryt->hide();
  LblMssg->setText(f.lastMessageText);
}

void MSFORM::Form_Load() {
  Layout();
  show();  // a new window with the stays-on-top hint is shown above all others
  AUTOMORE_DoEvents();
  if (dialogs::Scripted()) {
    const FrameState& f = Frame();
    ShownDialog d;
    d.kind = DialogKind::Message;
    d.title = windowTitle();
    d.text = f.lastMessageText;
    d.level = f.messageLevel;
    d.abortShown = !CmdBryt->isHidden();
    d.widthTwips = widthTwips_;
    d.heightTwips = heightTwips_;
    const int answer = dialogs::Take(d, dialogs::kClose);
    // A handler may already have pressed one of the form's buttons itself.
    if (CmdExit->isEnabled()) {
      if (answer == dialogs::kAbort && d.abortShown) CmdBryt_Click();
      else CmdExit_Click();
    }
  }
  while (CmdExit->isEnabled()) AUTOMORE_Wait(75);
}

void MSFORM::keyPressEvent(QKeyEvent* event) {
  // [AvBryt] is the form's cancel button: Esc presses it while it is offered.
  if (event->key() == Qt::Key_Escape && !CmdBryt->isHidden() && CmdBryt->isEnabled()) {
    CmdBryt_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MSFORM::closeEvent(QCloseEvent* event) {
  // Only the form's own buttons close it: the waiting caller watches [STÄNG].
  event->ignore();
}

void MSFORM::CmdExit_Click() {
  Frame().messageAnswer = 0;
  MSFORM_Close();
}

void MSFORM::CmdBryt_Click() {
  Frame().messageAnswer = 1;
  MSFORM_Close();
}

void MSFORM::MSFORM_Close() {
  CmdExit->setEnabled(false);
  CmdBryt->setEnabled(false);
  SetBackColor(CmdExit, color::kGrey);
  SetBackColor(CmdBryt, color::kGrey);
  FrameState& f = Frame();
  if (disabledMaster_ && f.master) f.master->setEnabled(true);
  disabledMaster_ = false;
  if (raisedLock_) f.focusTextLock = 0;
  raisedLock_ = false;
  hide();
  // The main form is the active window again, as an owner is when its message closes, so
  // that its controls take the focus (and run their focus handlers) right away.
  if (f.master && f.master->isVisible()) {
    f.master->activateWindow();
    AUTOMORE_DoEvents();
  }
}

}  // namespace vek
