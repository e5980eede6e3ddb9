#include "shared/QTFORM.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/WaitService.h"
#include "records/ProgramRecord.h"
#include "shared/QUESTION.h"

namespace vek {
namespace {

constexpr quint32 kFormBack = 0xEFEAFF;   // 255/234/239
constexpr quint32 kBandGrey = 0x808080;   // 128/128/128
constexpr quint32 kYesGreen = 0xC0FFC0;   // 192/255/192
constexpr quint32 kNoRed = 0xC0C0FF;      // 255/192/192

// What differs between the two builds: design and the size rules, all in twips.
struct Design {
  const char* caption;
  int textLeft;
  qreal textPoints;
  bool textBold;
  int buttonWidth, buttonHeight;
  int buttonPoints;
  int perCharacter, widthMargin, minWidth;
  int maxWidth;  // 0: the main form's width is the limit
  int perLine, heightMargin;
  int bandFromBottom, nameFromBottom, buttonsFromBottom;
  int twoNo, twoYes;              // button layout 0: lefts from the right edge
  int threeExit, threeNo, threeYes;  // button layout 1
};

// [Ja] in the three-button layout of the usual build: left of [Nej], with the same gap
// (80 twips) as between [Nej] and [STÄNG].
const Design kUsual = {"ProgramMeddelande", 165, 12, true, 2220, 780, 18, 150, 250, 8400, 0, 240, 1800,
                       1300, 1250, 1250, 2400, 4700, 2350, 4650, 4650 + 2220 + 80};
const Design kArticle = {" ProgramMeddelande", 660, 9.75, false, 1185, 375, 9, 120, 800, 5100, 22125, 200, 1300,
                         885, 755, 835, 1310, 2525, 1310, 2525, 3740};

const Design& DesignOf(QtformBuild build) { return build == QtformBuild::Article ? kArticle : kUsual; }

struct QtformSettings {
  QtformBuild build = QtformBuild::Usual;
};
QtformSettings& Settings() { return ProgramRecord<QtformSettings>(); }

}  // namespace

void QTFORM_SetBuild(QtformBuild build) { Settings().build = build; }
QtformBuild QTFORM_Build() { return Settings().build; }

QTFORM::QTFORM(QtformBuild build)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      build_(build) {
  const Design& d = DesignOf(build);
  setObjectName("QTFORM");
  setWindowTitle(d.caption);
  SetBackColor(this, kFormBack);
  SetTwipsGeometry(this, 0, 0, 14715, 8400);

  LblMssg = new QLabel(this);
  LblMssg->setObjectName("LblMssg");
  QFont text("Courier");
  text.setPointSizeF(d.textPoints);
  text.setBold(d.textBold);
  LblMssg->setFont(text);
  LblMssg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblMssg->setTextFormat(Qt::PlainText);  // keys and texts are shown as they are
  LblMssg->setWordWrap(true);              // a line wider than the form wraps
  SetBackColor(LblMssg, kFormBack);
  SetForeColor(LblMssg, color::kBlack);
  SetTwipsGeometry(LblMssg, d.textLeft, 90, 14505, 7935);

  if (build == QtformBuild::Article) {
    ImgIcon = new QLabel(this);
    ImgIcon->setObjectName("ImgIcon");
    const int side = Px(465);
    ImgIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(side, side));
    SetTwipsGeometry(ImgIcon, 120, 90, 465, 465);
  }

  LblRam = new QLabel(this);
  LblRam->setObjectName("LblRam");
  SetBackColor(LblRam, kBandGrey);
  SetTwipsGeometry(LblRam, 0, 0, 14715, 870);

  LblProg = new QLabel("XXXXXXXX", this);
  LblProg->setObjectName("LblProg");
  LblProg->setFont(QFont("Courier", 12));
  LblProg->setTextFormat(Qt::PlainText);
  SetBackColor(LblProg, kBandGrey);
  SetForeColor(LblProg, color::kBlack);
  SetTwipsGeometry(LblProg, 135, 0, 1185, 240);

  const QFont buttonFont("Calibri", d.buttonPoints, QFont::Bold);
  auto button = [&](const char* name, const QString& caption, quint32 back) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setFont(buttonFont);
    SetBackColor(b, back);
    SetTwipsGeometry(b, 0, 0, d.buttonWidth, d.buttonHeight);
    b->setAutoDefault(true);  // Enter presses the button that has the focus
    return b;
  };
  // Created in the tab order: [Ja], [Nej], [STÄNG].
  CmdJa = button("CmdJa", "&Ja", kYesGreen);
  CmdNej = button("CmdNej", "&Nej", kNoRed);
  CmdExit = button("CmdExit", QString::fromUtf8("ST&ÄNG"), color::kLightYellow);
  connect(CmdJa, &QPushButton::clicked, this, [this] { CmdJa_Click(); });
  connect(CmdNej, &QPushButton::clicked, this, [this] { CmdNej_Click(); });
  connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });
}

QPushButton* QTFORM::DefaultButton() const {
  switch (Question().defaultButton) {
    case 2: return CmdNej;
    case 3: return CmdExit;
    default: return CmdJa;
  }
}

void QTFORM::Form_Load() {
  FrameState& f = Frame();
  if (f.master && f.master->isEnabled()) {
    f.master->setEnabled(false);
    disabledMaster_ = true;
  }
  if (f.focusTextLock == 0) {
    f.focusTextLock = 1;
    raisedLock_ = true;
  }

  QuestionState& q = Question();
  if (q.buttonLayout > 1) q.buttonLayout = 1;
  if (q.buttonLayout < 0) q.buttonLayout = 0;
  if (q.defaultButton < 1) q.defaultButton = 1;
  // [STÄNG] can have the focus only where it is shown.
  if (q.defaultButton > q.buttonLayout + 2) q.defaultButton = 2;
  q.answer = 0;
  QTFORM_ShowPrompt();

  Layout();
  answered_ = false;
  LblMssg->setText(f.lastMessageText);

  show();  // a new window with the stays-on-top hint comes up above all others
  // The answer is the user's: the form takes taps and keys also during a step.
  const LetThrough answering(this);
  activateWindow();
  AUTOMORE_DoEvents();
  DefaultButton()->setFocus();

  if (dialogs::Scripted()) {
    static const int answerOf[4] = {0, dialogs::kYes, dialogs::kNo, dialogs::kCancel};
    ShownDialog d;
    d.kind = DialogKind::Question;
    d.title = windowTitle();
    d.text = f.lastMessageText;
    d.closeShown = q.buttonLayout == 1;
    d.defaultAnswer = answerOf[q.defaultButton];
    d.widthTwips = widthTwips_;
    d.heightTwips = heightTwips_;
    const int answer = dialogs::Take(d, d.defaultAnswer);
    // A handler may already have pressed one of the form's buttons itself; an answer that
    // names no button shown presses the default one.
    if (!answered_) {
      if (answer == dialogs::kYes) CmdJa_Click();
      else if (answer == dialogs::kNo) CmdNej_Click();
      else if (answer == dialogs::kCancel && d.closeShown) CmdExit_Click();
      else DefaultButton()->click();
    }
  }
  while (!answered_) AUTOMORE_Wait(75);

  if (disabledMaster_ && f.master) f.master->setEnabled(true);
  disabledMaster_ = false;
  if (raisedLock_) f.focusTextLock = 0;
  raisedLock_ = false;
  hide();
}

void QTFORM::Layout() {
  const Design& d = DesignOf(build_);
  const FrameState& f = Frame();
  const QuestionState& q = Question();

  int lines = int(f.lastMessageText.count(QChar('\n')));
  if (lines < 1) lines = 1;
  int measure = 0;
  AUTOMORE_LongestMessageLine(measure);

  int width = measure * d.perCharacter + d.widthMargin;
  if (width < d.minWidth) width = d.minWidth;
  const int limit = d.maxWidth > 0 ? d.maxWidth : (f.master ? f.master->WidthTwips() : 0);
  if (limit > 0 && width > limit) {
    width = limit;
    lines += 1;  // the text wraps
  }
  int height = lines * LineStepTwips(LblMssg->font(), d.perLine) + d.heightMargin;
  PlaceFormTwips(this, width, height);
  widthTwips_ = width;
  heightTwips_ = height;

  LblMssg->resize(LblMssg->width(), Px(height - d.bandFromBottom - 90));
  LblRam->move(0, Px(height - d.bandFromBottom));
  LblProg->setText(f.programName);
  LblProg->move(Px(135), Px(height - d.nameFromBottom));

  const int top = Px(height - d.buttonsFromBottom);
  if (q.buttonLayout == 0) {
    CmdExit->setVisible(false);
    CmdNej->move(Px(width - d.twoNo), top);
    CmdJa->move(Px(width - d.twoYes), top);
  } else {
    CmdExit->setVisible(true);
    CmdExit->move(Px(width - d.threeExit), top);
    CmdNej->move(Px(width - d.threeNo), top);
    CmdJa->move(Px(width - d.threeYes), top);
  }
}

void QTFORM::QTFORM_ShowPrompt() {
  static const quint32 bandOf[4] = {0, kYesGreen, kNoRed, color::kLightYellow};
  FrameState& f = Frame();
  f.savedStatusText = StatusText();
  const short button = Question().defaultButton;
  if (MainForm* m = f.master) {
    if (button >= 1 && button <= 3) SetBackColor(m->Mb, bandOf[button]);
    m->Mf->setText("Tryck [JA] eller [NEJ] knappen!");
    SetForeColor(m->Mf, color::kBlack);
  }
  AUTOMORE_DoEvents();
}

void QTFORM::closeEvent(QCloseEvent* event) {
  // Only the buttons answer: the waiting caller needs one of their answers.
  event->ignore();
}

void QTFORM::CmdJa_Click() { Answer(dialogs::kYes); }
void QTFORM::CmdNej_Click() { Answer(dialogs::kNo); }
void QTFORM::CmdExit_Click() { Answer(dialogs::kCancel); }

void QTFORM::Answer(short value) {
  // The buttons are disabled after the first press; a queued second press must not change it.
  if (answered_) return;
  Question().answer = value;
  answered_ = true;
  QTFORM_DisableButtons();
}

void QTFORM::QTFORM_DisableButtons() {
  for (QPushButton* b : {CmdJa, CmdNej, CmdExit}) {
    if (!b->isEnabled()) continue;
    b->setEnabled(false);
    SetBackColor(b, color::kGrey);
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
