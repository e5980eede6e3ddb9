/*
 * Shows the frame's current message in a window of its own and holds the caller until it is
 * answered. The constructor creates the controls for one of two builds; Form_Load then sizes them
 * from lastMessageText and messageLevel, which must both be set beforehand, and waits in an event
 * loop. A button handler stores messageAnswer and closes the form, and disabling [STÄNG] is what
 * ends the wait. While open, the form keeps the main form disabled and the focus-text lock raised;
 * on closing it undoes only what it changed itself.
 */
#include "frame/MSFORM.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/WaitService.h"

namespace vek {

namespace {

struct MsformSettings {
  MsformBuild build = MsformBuild::Usual;
};

MsformSettings& Settings() {
  static MsformSettings settings;
  // Runs once, on first use, so that ResetFrameState() brings the usual build back. The lambda
  // calls Settings() again only when a reset runs, when both statics are already set up.
  static const bool registered = (OnFrameReset([] { Settings() = MsformSettings(); }), true);
  (void)registered;
  return settings;
}

// The sizes of one build (twips, points).
struct Design {
  int width, height;
  double messagePoints;
  bool messageBold;
  int messageLeft, messageWidth, messageHeight;
  int bandHeight, programWidth, programHeight;
  double programPoints;
  int buttonWidth, buttonHeight;
  double buttonPoints;
};
// The values stand in the order of Design's fields. The form size here holds only until the layout
// step computes one from the message, but messageLeft and messageWidth go on limiting the label
// after that.
const Design kUsual = {14700, 8205, 12, true, 165, 14505, 8025, 870, 1155, 240, 12, 2220, 780, 18};
const Design kIcons = {22035, 7785, 9.75, false, 660, 21330, 7620, 480, 1005, 195, 9.75, 1185, 375, 9};

constexpr int kPictureTwips = 465;

// The level pictures: the information i in a white bubble, the exclamation mark on a yellow
// triangle, the white cross on a red disc.
QPixmap LevelPicture(int kind) {
  const int size = Px(kPictureTwips);
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // One pixel stays free on each side, so that the smoothed outline is not cut at the picture's
  // edge.
  const QRectF box(1, 1, size - 2, size - 2);
  QFont font("Times New Roman");
  font.setBold(true);
  font.setPixelSize(size * 2 / 3);
  p.setFont(font);
  if (kind == 1) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The bubble leaves the lowest sixth empty; the letter is centred in the same shortened box.
    p.drawEllipse(box.adjusted(0, 0, 0, -size / 6.0));
    p.setPen(Qt::blue);
    p.drawText(box.adjusted(0, 0, 0, -size / 6.0), Qt::AlignCenter, "i");
  } else if (kind == 2) {
    QPainterPath triangle;
    triangle.moveTo(size / 2.0, 1);
    triangle.lineTo(size - 1, size - 2);
    triangle.lineTo(1, size - 2);
    triangle.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(triangle);
    p.setPen(Qt::black);
    // The box starts a sixth further down, which moves the mark into the wide part of the
    // triangle.
    p.drawText(box.adjusted(0, size / 6.0, 0, 0), Qt::AlignCenter, "!");
  } else {
    // Every kind other than 1 and 2 gets the cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(box);
    p.setPen(QPen(Qt::white, size / 8.0));
    const double a = size * 0.3, b = size * 0.7;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
  }
  return pixmap;
}

// The message label's width in a form of that width: its design width, or up to the form's
// right edge where the form is narrower.
int MessageWidthTwips(const Design& d, int formWidthTwips) {
  // For the usual build a form of 5970 gives 5970 - 165 = 5805 less the frame's width, so the form
  // decides and not the design's 14505.
  return std::min(d.messageWidth, formWidthTwips - kFormFrameWidthTwips - d.messageLeft);
}

// The message wraps at its label's right edge. Where its wrapped lines need more than the height
// the form gives them, the form grows by whole lines: the twips it grows by.
int WrappedExtraTwips(const QLabel* label, const QString& text, int labelWidthTwips, int roomTwips, int stepTwips) {
  const QFontMetrics fm(label->font());
  // The height of 1 << 20 is there as no real limit: the text is measured at its full wrapped
  // height.
  const int needed = fm.boundingRect(QRect(0, 0, Px(labelWidthTwips), 1 << 20),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
                         .height();
  const int missing = Twips(needed) - roomTwips;
  // Rounds up to whole steps: 250 twips missing at a step of 240 gives (250 + 239) / 240 = 2
  // steps, so 480. Text that fits adds nothing.
  return missing > 0 ? (missing + stepTwips - 1) / stepTwips * stepTwips : 0;
}

}  // namespace

// A form keeps the build it was constructed with in build_, so a change here does not alter one
// that already exists.
void MSFORM_SetBuild(MsformBuild build) { Settings().build = build; }
MsformBuild MSFORM_Build() { return Settings().build; }

// The title hint alone beside CustomizeWindowHint leaves the title bar without a close button, in
// line with closeEvent. The controls are children of the form and are deleted with it.
MSFORM::MSFORM(MsformBuild build)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      build_(build) {
  const bool icons = build == MsformBuild::Icons;
  const Design& d = icons ? kIcons : kUsual;
  setObjectName("MSFORM");
  setWindowTitle(" ProgramMeddelande");
  SetBackColor(this, 0xE7F8F8);
  SetOuterGeometryTwips(this, icons ? 45 : 0, icons ? 390 : 0, d.width, d.height);
  widthTwips_ = d.width;
  heightTwips_ = d.height;
  if (icons) {
    QFont formFont("Courier New");
    formFont.setPointSizeF(9.75);
    formFont.setBold(true);
    setFont(formFont);
  }

  LblMssg = new QLabel(this);
  LblMssg->setObjectName("LblMssg");
  QFont messageFont("Courier");
  messageFont.setPointSizeF(d.messagePoints);
  messageFont.setBold(d.messageBold);
  LblMssg->setFont(messageFont);
  LblMssg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblMssg->setTextFormat(Qt::PlainText);  // texts and keys are shown as they are
  LblMssg->setWordWrap(true);  // a line wider than the form goes on below
  SetBackColor(LblMssg, 0xE7F8F8);
  SetForeColor(LblMssg, color::kBlack);
  SetTwipsGeometry(LblMssg, d.messageLeft, 90, d.messageWidth, d.messageHeight);

  LblExit = new QLabel(this);
  LblExit->setObjectName("LblExit");
  SetBackColor(LblExit, color::kSilver);
  SetTwipsGeometry(LblExit, 0, 7290, icons ? d.width : 14715, d.bandHeight);

  LblProg = new QLabel(this);
  LblProg->setObjectName("LblProg");
  QFont programFont("Courier");
  programFont.setPointSizeF(d.programPoints);
  LblProg->setFont(programFont);
  LblProg->setTextFormat(Qt::PlainText);
  SetForeColor(LblProg, color::kBlack);
  SetTwipsGeometry(LblProg, 90, 7425, d.programWidth, d.programHeight);

  QFont buttonFont("Calibri");
  buttonFont.setPointSizeF(d.buttonPoints);
  buttonFont.setBold(true);
  // The & makes the letter after it the Alt shortcut: B here, Ä on the other button.
  CmdBryt = new QPushButton(QString::fromUtf8("Av&Bryt"), this);
  CmdBryt->setObjectName("CmdBryt");
  CmdBryt->setFont(buttonFont);
  SetBackColor(CmdBryt, 0xC0C0FF);
  SetTwipsGeometry(CmdBryt, icons ? 19605 : 0, icons ? 7345 : 0, d.buttonWidth, d.buttonHeight);
  connect(CmdBryt, &QPushButton::clicked, this, [this] { CmdBryt_Click(); });

  CmdExit = new QPushButton(QString::fromUtf8("ST&ÄNG"), this);
  CmdExit->setObjectName("CmdExit");
  CmdExit->setFont(buttonFont);
  SetBackColor(CmdExit, color::kLightYellow);
  SetTwipsGeometry(CmdExit, icons ? 20820 : 0, icons ? 7345 : 0, d.buttonWidth, d.buttonHeight);
  connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });

  // Only this build creates the pictures, so code that runs for the usual build must not touch
  // Image1 to Image3.
  if (icons) {
    QLabel** images[3] = {&Image1, &Image2, &Image3};
    for (int i = 0; i < 3; ++i) {
      auto* image = new QLabel(this);
      image->setObjectName(QString("Image%1").arg(i + 1));
      image->setPixmap(LevelPicture(i + 1));
      image->setScaledContents(true);
      SetTwipsGeometry(image, 90, 45, kPictureTwips, kPictureTwips);
      *images[i] = image;
    }
  }
}

void MSFORM::Layout() {
  FrameState& f = Frame();
  MainForm* master = f.master;
  // Remembered so that closing enables the main form only if this form disabled it; one that was
  // already disabled stays so.
  if (master && master->isEnabled()) {
    master->setEnabled(false);
    disabledMaster_ = true;
  }
  // With the lock up, focus handlers leave the status line alone. A lock that somebody else raised
  // is not taken over.
  if (f.focusTextLock == 0) {
    f.focusTextLock = 1;
    raisedLock_ = true;
  }

  // Counts line feeds, not lines: two texts with a paragraph break between them give 2, and a text
  // without a break counts as 1.
  int lines = int(f.lastMessageText.count(QChar('\n')));
  if (lines < 1) lines = 1;
  int measure = 0;
  AUTOMORE_LongestMessageLine(measure);
  // A measure of 40 gives 6250; 38 gives 5950, which is raised to the minimum of 5970.
  int width = measure * 150 + 250;
  if (width < 5970) width = 5970;
  // The form is never wider than the main form. The extra line makes room for the wrapping this
  // causes, and WrappedExtraTwips adds whatever is still missing.
  if (master && master->WidthTwips() < width) {
    width = master->WidthTwips();
    lines += 1;
  }
  const int step = LineStepTwips(LblMssg->font(), 240);
  // Two lines at a step of 240 give 2280. The band's 1300 and the top margin of 90 leave 890 of
  // that for the text.
  int height = lines * step + 1800;
  // Needs the final width, since the wrapping depends on it. The label below must get this same
  // width and height, or the measured lines would not match the shown ones.
  height += WrappedExtraTwips(LblMssg, f.lastMessageText, MessageWidthTwips(kUsual, width), height - 1300 - 90, step);
  PlaceFormTwips(this, width, height);
  widthTwips_ = width;
  heightTwips_ = height;

  LblMssg->resize(Px(MessageWidthTwips(kUsual, width)), Px(height - 1300 - 90));
  LblExit->move(Px(0), Px(height - 1300));
  LblProg->setText(f.programName);
  LblProg->move(Px(90), Px(height - 1250));
  CmdExit->move(Px(width - 2350), Px(height - 1250));
  CmdBryt->move(Px(width - 4650), Px(height - 1250));

  // Indexed by message level; slot 0 is only a filler. A level outside 1 to 4 leaves the colours
  // as they were.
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
  // Hiding the button also switches off Esc and the scripted abort answer, which both test for it.
  if (level != 4) CmdBryt->hide();
  LblMssg->setText(f.lastMessageText);
}

// Returns only when the form has been answered; messageAnswer is then 0 for [STÄNG] and 1 for
// [AvBryt].
void MSFORM::Form_Load() {
  if (build_ == MsformBuild::Icons) return MSFORM_LoadWithIcons();
  Layout();
  Wait();
}

void MSFORM::MSFORM_LoadWithIcons() {
  LayoutWithIcons();
  Wait();
}

void MSFORM::LayoutWithIcons() {
  FrameState& f = Frame();
  MainForm* master = f.master;
  // Must come before Mf gets its new text below, so that the earlier status text can be restored
  // later. The usual layout does not save it.
  if (master) f.savedStatusText = master->Mf->text();
  if (master && master->isEnabled()) {
    master->setEnabled(false);
    disabledMaster_ = true;
  }
  if (f.focusTextLock == 0) {
    f.focusTextLock = 1;
    raisedLock_ = true;
  }
  // All three start hidden, so at most the picture of the current level shows.
  for (QLabel* image : {Image1, Image2, Image3}) image->hide();

  int lines = int(f.lastMessageText.count(QChar('\n')));
  if (lines < 1) lines = 1;
  int longest = 0;
  AUTOMORE_LongestMessageLine(longest);
  // A longest of 40 gives 5600. From 178 on (178 * 120 + 800 = 22160) the cap of 22125 holds; the
  // main form's width plays no part here.
  int width = 120 * longest + 800;
  if (width < 3720) width = 3720;
  if (width > 22125) {
    width = 22125;
    lines += 1;
  }
  const int step = LineStepTwips(LblMssg->font(), 200);
  // Two lines at a step of 200 give 1700, of which 885 for the band and 90 above the text leave
  // 725.
  int height = lines * step + 1300;
  height += WrappedExtraTwips(LblMssg, f.lastMessageText, MessageWidthTwips(kIcons, width), height - 885 - 90, step);
  LblMssg->resize(Px(MessageWidthTwips(kIcons, width)), Px(height - 885 - 90));
  LblExit->move(Px(0), Px(height - 885));
  LblProg->setText(f.programName);
  LblProg->move(Px(90), Px(height - 755));
  CmdExit->move(Px(width - 1310), Px(height - 835));
  CmdBryt->move(Px(width - 2525), Px(height - 835));
  PlaceFormTwips(this, width, height);
  widthTwips_ = width;
  heightTwips_ = height;

  static const quint32 statusBack[5] = {0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0x0000C0};
  static const quint32 bandBack[5] = {0, 0x008000, 0x00FFFF, 0x0000C0, 0x800000};
  // Level 4 shares the exclamation mark with level 2; the colours and the second button tell them
  // apart.
  QLabel* const pictures[5] = {nullptr, Image1, Image2, Image3, Image2};
  const int level = f.messageLevel;
  if (level >= 1 && level <= 4) {
    if (master) SetBackColor(master->Mb, statusBack[level]);
    SetBackColor(LblExit, bandBack[level]);
    pictures[level]->show();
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

void MSFORM::Wait() {
  show();  // a new window with the stays-on-top hint is shown above all others
  // The answer is the user's: the form takes taps and keys also during a step.
  const LetThrough answering(this);
  AUTOMORE_DoEvents();
  // A scripted run gets a description of the form instead of a user. It is filled after the
  // layout, so it carries the final size.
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
      // An abort answer counts only where the button is offered; otherwise the form closes as with
      // [STÄNG].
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
  // At levels 1 to 3 Esc ends up here too and does not close the form.
  QWidget::keyPressEvent(event);
}

void MSFORM::closeEvent(QCloseEvent* event) {
  // Only the form's own buttons close it: the waiting caller watches [STÄNG].
  event->ignore();
}

void MSFORM::CmdExit_Click() {
  // Set before closing, because the disabled [STÄNG] lets the waiting caller go on and read it.
  Frame().messageAnswer = 0;
  MSFORM_Close();
}

void MSFORM::CmdBryt_Click() {
  // The icon build's [AvBryt] also stops the function that showed the message.
  if (build_ == MsformBuild::Icons) AUTOMORE_AbortFunction();
  Frame().messageAnswer = 1;
  MSFORM_Close();
}

void MSFORM::MSFORM_Close() {
  // This is the signal the loop in Wait() watches for. The disabled buttons also take no second
  // press.
  CmdExit->setEnabled(false);
  CmdBryt->setEnabled(false);
  SetBackColor(CmdExit, color::kGrey);
  SetBackColor(CmdBryt, color::kGrey);
  FrameState& f = Frame();
  // Both marks are cleared after use, so a repeated close could not enable the main form or drop
  // the lock a second time.
  if (disabledMaster_ && f.master) f.master->setEnabled(true);
  disabledMaster_ = false;
  // The lock falls before the main form is activated below; otherwise the focus handlers run there
  // would still find it raised and show no hint.
  if (raisedLock_) f.focusTextLock = 0;
  raisedLock_ = false;
  // Hidden and not deleted: Wait() is still running on this object and reads CmdExit again.
  hide();
  // The main form is the active window again, as an owner is when its message closes, so
  // that its controls take the focus (and run their focus handlers) right away.
  if (f.master && f.master->isVisible()) {
    f.master->activateWindow();
    AUTOMORE_DoEvents();
  }
}

}  // namespace vek
