/*
 * Shows the last message text in a window sized to it and closes after a countdown. Form_Load
 * drives the display: it disables the main form, takes the focus-text lock, lets Layout derive
 * size and display time from the text, waits, then gives both back. Layout has to run before the
 * countdown, because seconds_ comes from its line count. The constructor's positions are
 * provisional where Layout places the same part again.
 */
#include "shared/PMFORM.h"

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"

namespace vek {
namespace {

constexpr quint32 kFormBack = 0xFEEBEC;
constexpr quint32 kBand = 0xFFC0C0;
constexpr quint32 kTextGrey = 0x808080;
constexpr quint32 kTimeBack = 0xE0E0E0;
constexpr quint32 kMessageFore = 0x404040;
constexpr quint32 kStatusBack = 0xEBEDCD;

}  // namespace

PMFORM::PMFORM()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("PMFORM");
  setWindowTitle(" ProgramMeddelande");
  SetBackColor(this, kFormBack);
  SetTwipsGeometry(this, 0, 0, 14700, 7770);

  LblMssg = new QLabel(this);
  LblMssg->setObjectName("LblMssg");
  LblMssg->setFont(QFont("Courier", 12, QFont::Bold));
  LblMssg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblMssg->setTextFormat(Qt::PlainText);
  SetBackColor(LblMssg, kFormBack);
  SetForeColor(LblMssg, kMessageFore);
  SetTwipsGeometry(LblMssg, 165, 90, 14400, 6800);

  LblExit = new QLabel(this);
  LblExit->setObjectName("LblExit");
  SetBackColor(LblExit, kBand);
  SetTwipsGeometry(LblExit, 0, 0, 14700, 465);

  LblText = new QLabel(QString::fromUtf8("Läs  sekunder!"), this);
  LblText->setObjectName("LblText");
  LblText->setFont(QFont("Courier New", 12));
  LblText->setAttribute(Qt::WA_TranslucentBackground);
  SetForeColor(LblText, kTextGrey);
  SetTwipsGeometry(LblText, 90, 0, 2200, 270);

  LblTime = new QLabel("0", this);
  LblTime->setObjectName("LblTime");
  LblTime->setFont(QFont("Courier New", 12, QFont::Bold));
  LblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetForeColor(LblTime, kTextGrey);
  SetBackColor(LblTime, kTimeBack);
  SetTwipsGeometry(LblTime, 620, 0, 155, 270);
}

void PMFORM::Layout() {
  const QString& text = Frame().lastMessageText;
  // Counts line feeds, so a text without one still gets the height of one line.
  lines_ = int(text.count(QChar('\n')));
  if (lines_ == 0) lines_ = 1;
  AUTOMORE_LongestMessageLine(widest_);
  // A widest_ of 40 gives 6250 twips; 12 gives 2050 and is raised to 2190, while 79 gives 12100
  // and is cut to 12000.
  int width = widest_ * 150 + 250;
  if (width < 2190) width = 2190;
  if (width > 12000) {
    width = 12000;
    lines_ += 1;  // the long line wraps
  }
  // The count includes the line added for a wide text, so two line feeds and a width over the
  // limit give 3 here, not 2.
  if (lines_ < 3) seconds_ = 2;
  else if (lines_ == 3) seconds_ = 3;
  else if (lines_ == 4) seconds_ = 4;
  else seconds_ = 5;
  int height = lines_ * LineStepTwips(LblMssg->font(), 240) + 1350;
  LblExit->move(0, Px(height - 850));
  LblExit->resize(Px(width), LblExit->height());
  LblTime->move(Px(620), Px(height - 775));
  LblText->move(Px(90), Px(height - 800));
  LblMssg->resize(Px(width - 250), Px(height - 1000));
  PlaceFormTwips(this, width, height);
  widthTwips_ = width;
  heightTwips_ = height;
}

void PMFORM::Form_Load() {
  FrameState& f = Frame();
  // Remembers whether this call did the disabling: a main form that was already disabled must stay
  // so when this form closes. The focus-text lock below follows the same rule.
  if (f.master && f.master->isEnabled()) {
    f.master->setEnabled(false);
    disabledMaster_ = true;
  }
  if (f.focusTextLock == 0) {
    f.focusTextLock = 1;
    raisedLock_ = true;
  }
  SetStatusLine("Notera VISAT meddelande!", color::kBlack, kStatusBack);
  Layout();
  LblMssg->setText(f.lastMessageText);
  show();

  if (dialogs::Scripted()) {
    // Nobody watches a headless run: record the display and leave the countdown at 0.
    ShownDialog d;
    d.kind = DialogKind::Timed;
    d.title = windowTitle();
    d.text = f.lastMessageText;
    d.widthTwips = widthTwips_;
    d.heightTwips = heightTwips_;
    d.seconds = seconds_ + 1;
    dialogs::Take(d, dialogs::kClose);
    LblTime->setText("0");
  } else {
    // Both ends count: seconds_ 2 shows 2, 1 and 0 with three waits, which is why the scripted
    // record holds seconds_ + 1.
    for (int i = 0; i <= seconds_; ++i) {
      LblTime->setText(QString::number(seconds_ - i));
      AUTOMORE_Wait(1);
    }
  }

  if (disabledMaster_ && f.master) f.master->setEnabled(true);
  disabledMaster_ = false;
  if (raisedLock_) f.focusTextLock = 0;
  raisedLock_ = false;
  hide();
}

}  // namespace vek
