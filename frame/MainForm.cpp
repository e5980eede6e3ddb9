#include "frame/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FormStyle.h"
#include "frame/FrameState.h"
#include "frame/PROGSTOP.h"
#include "frame/WaitService.h"

namespace vek {

ControlEvents::Handlers& ControlEvents::For(QWidget* control) {
  if (Handlers* h = Find(control)) return *h;
  control->installEventFilter(form_);
  if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
    box->lineEdit()->installEventFilter(form_);
  handlers_.push_back(Handlers{control, {}, {}, {}, {}});
  return handlers_.back();
}

ControlEvents::Handlers* ControlEvents::Find(const QObject* control) {
  // A deleted control's entry holds null and matches nothing.
  for (Handlers& h : handlers_)
    if (h.control && h.control == control) return &h;
  return nullptr;
}

void ControlEvents::OnKeyPress(QWidget* control, KeyHandler handler) { For(control).keyPress = std::move(handler); }

void ControlEvents::OnEnter(QWidget* control, std::function<void()> handler) {
  OnKeyPress(control, [handler = std::move(handler)](QKeyEvent& key) {
    if (!IsEnter(key.key())) return false;
    handler();
    return true;
  });
}

void ControlEvents::OnGotFocus(QWidget* control, std::function<void()> handler) {
  OnGotFocus(control, FocusHandler([handler = std::move(handler)](QFocusEvent&) { handler(); }));
}

void ControlEvents::OnGotFocus(QWidget* control, FocusHandler handler) { For(control).gotFocus = std::move(handler); }

void ControlEvents::OnLostFocus(QWidget* control, std::function<void()> handler) {
  OnLostFocus(control, FocusHandler([handler = std::move(handler)](QFocusEvent&) { handler(); }));
}

void ControlEvents::OnLostFocus(QWidget* control, FocusHandler handler) { For(control).lostFocus = std::move(handler); }

void ControlEvents::OnMousePress(QWidget* control, std::function<void()> handler) {
  For(control).mousePress = std::move(handler);
}

std::function<void()> ControlEvents::WhenUnlocked(std::function<void()> handler) {
  return [handler = std::move(handler)] {
    if (Frame().focusTextLock == 0) handler();
  };
}

namespace {

// A field the user keys or picks a value into, as against a button.
bool IsEntryField(const QObject* control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return !edit->isReadOnly();
  return qobject_cast<const QComboBox*>(control) != nullptr;
}

}  // namespace

void ControlEvents::RunGotFocus(QWidget* control) {
  Handlers* h = Find(control);
  if (!h) return;
  QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
  Enter(control, event);
}

void ControlEvents::FocusOn(QWidget* control) { Give(control, Qt::OtherFocusReason); }

void ControlEvents::EnterAgain(QWidget* control) {
  if (control != active_) return FocusOn(control);
  if (control == entering_) return;
  if (!control->hasFocus()) control->setFocus(Qt::OtherFocusReason);
  RunGotFocus(control);
}

void ControlEvents::Give(QWidget* control, Qt::FocusReason reason) {
  // The active control has been entered: the focus comes back to it without a new entry.
  const bool entered = control == active_;
  const int before = gotFocusCount_;
  if (!control->hasFocus()) control->setFocus(reason);
  if (!entered && gotFocusCount_ == before && control != active_) RunGotFocus(control);
}

void ControlEvents::Enter(QWidget* entered, QFocusEvent& event) {
  QPointer<QWidget> control = entered;
  // The user's entry began with the move that leads here, before the LostFocus of the control
  // left: what that raised (an [AvBryt] to its message) stands for this entry.
  const bool begun = begun_ && begun_ == control;
  begun_ = nullptr;
  if (active_ && active_ != control) {
    QPointer<QWidget> left = active_;
    active_ = nullptr;
    if (Handlers* before = Find(left); before && before->lostFocus) {
      FocusHandler run = before->lostFocus;
      QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
      run(out);
    }
  }
  // The LostFocus may have registered handlers (and so moved them).
  Handlers* now = control ? Find(control) : nullptr;
  if (!now) return;
  active_ = control;
  if (now->gotFocus) {
    // An entry made again after [AvBryt] reads its records: the abort stopped only what was
    // under way when it came.
    if (IsEntryField(control) && !begun) AUTOMORE_BeginEntry();
    // A handler may replace the registrations: it runs from a copy.
    FocusHandler run = now->gotFocus;
    const QPointer<QWidget> outer = entering_;
    entering_ = control;
    run(event);
    entering_ = outer;
  }
}

bool ControlEvents::RouteControlEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    Handlers* h = Find(watched);
    // A combo box's edit line: its keys are the box's.
    if (!h)
      if (auto* box = qobject_cast<QComboBox*>(watched->parent()); box && box->lineEdit() == watched)
        h = Find(box);
    if (!h || !h->keyPress) return false;
    // A handler may replace the registrations: it runs from a copy.
    KeyHandler run = h->keyPress;
    return run(*static_cast<QKeyEvent*>(event));
  }
  if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::MouseButtonPress) return false;
  Handlers* h = Find(watched);
  if (!h) return false;
  if (type == QEvent::FocusIn) {
    // The active control getting back the focus it kept (its window active again, the message
    // closed, the drop-down shut): no new entry.
    if (watched == active_) return false;
    // A move under way ends where it was going: the window active again after a message of the
    // LostFocus gives the focus back to the control left, which is not entered anew.
    if (movingTo_ && watched != movingTo_ && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
      return false;
    if (h->gotFocus) ++gotFocusCount_;
    Enter(h->control, *static_cast<QFocusEvent*>(event));
  } else if (type == QEvent::FocusOut) {
    // The window losing the keyboard or the form disabled: the control stays the active one.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const auto* form = qobject_cast<const QWidget*>(form_);
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || (form && !form->isEnabled()))
      return false;
    // Only the active control is left: one given the focus back unentered runs nothing.
    if (watched != active_) return false;
    active_ = nullptr;
    if (h->lostFocus) {
      // Where the focus goes: a control of the form entered as the user's new entry.
      QPointer<QWidget> to = QApplication::focusWidget();
      Handlers* next = to && to != watched ? Find(to) : nullptr;
      if (!next) to = nullptr;
      if (next && next->gotFocus && IsEntryField(to)) {
        AUTOMORE_BeginEntry();
        begun_ = to;
      }
      const QPointer<QWidget> outer = movingTo_;
      movingTo_ = to;
      FocusHandler run = h->lostFocus;
      run(*static_cast<QFocusEvent*>(event));
      movingTo_ = outer;
      // A message the handler showed took the focus on the way; nothing entered since (the
      // handler sending it elsewhere): the move ends at the control it was going to.
      if (to && !active_ && to->isVisible() && to->isEnabled() && QApplication::focusWidget() != to)
        Give(to, reason);
    }
  } else if (type == QEvent::MouseButtonPress) {
    // A press in a window without the keyboard moved the focus to its control unreported: the
    // control is entered now, before its click, as in an active window.
    auto* control = static_cast<QWidget*>(watched);
    if (watched != active_ && !control->isActiveWindow() && control->window()->focusWidget() == control)
      RunGotFocus(control);
    if (Handlers* now = Find(watched); now && now->mousePress) {
      std::function<void()> run = now->mousePress;
      run();
    }
  }
  return false;
}

void RestoreBackColor(QWidget* control, quint32 backColor) {
  if (Frame().focusTextLock == 0 && control->isEnabled()) SetBackColor(control, backColor);
}

MainForm::MainForm(const QString& designCaption, int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent), ControlEvents(this) {
  UseFormStyle();
  setObjectName("MASTER");
  setWindowTitle(designCaption);
  SetOuterSizeTwips(this, widthTwips, heightTwips);
  const int insideWidth = widthTwips - kFormFrameWidthTwips;
  const int insideHeight = heightTwips - kFormFrameHeightTwips;

  // The status band lies along the bottom edge of the inside.
  Mb = new QLabel(this);
  Mb->setObjectName("Mb");
  SetTwipsGeometry(Mb, 0, insideHeight - 480, insideWidth, 480);
  Mf = new QLabel(Mb);
  Mf->setObjectName("Mf");
  Mf->setGeometry(Px(120), 0, Px(insideWidth - 240), Px(480));
  QFont statusFont("Arial", 12, QFont::Bold);
  Mf->setFont(statusFont);
  Mf->setTextFormat(Qt::PlainText);

  CmdExit = new QPushButton(QString::fromUtf8("ÅTER"), this);
  CmdExit->setObjectName("CmdExit");
  CmdExit->setFont(QFont("Arial", 14, QFont::Bold));
  SetTwipsGeometry(CmdExit, insideWidth - 2400, insideHeight - 1500, 2220, 900);
  connect(CmdExit, &QPushButton::clicked, this, [this] { CmdExit_Click(); });
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now && now != this && isAncestorOf(now)) lastFocus_ = now;
    });
  }
  WaitService_BeginStart(this);
}

MainForm::~MainForm() { WaitService_EndStart(this); }

void MainForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  if (!isEnabled()) {
    keptLook_.Hold(this);
    return;
  }
  keptLook_.Release();
  // A message of a LostFocus: the move under way ends at its own control once it returns.
  if (focusWidget() || MovingTo()) return;
  // The active control, also one whose focus handler disabled the form (a message shown while
  // it took the focus), before the window's own record of the last focus.
  QWidget* back = ActiveControl() && isAncestorOf(ActiveControl()) ? ActiveControl() : lastFocus_.data();
  if (!back || !back->isEnabled() || !back->isVisible()) return;
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  back->setFocus();
  f.focusTextLock = lock;
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) { return RouteControlEvent(watched, event); }

void MainForm::ActivateAndFocusOn(QWidget* control) {
  if (!isActiveWindow()) {
    activateWindow();
    AUTOMORE_DoEvents();
  }
  FocusOn(control);
}

void MainForm::CreateNumberPad(int leftTwips, int topTwips, int keyTwips) {
  // Rows 7 8 9 / 4 5 6 / 1 2 3 and 0 alone below, as on a calculator pad.
  static const int order[10][2] = {{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0},
                                   {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
  for (int i = 0; i < 10; ++i) {
    auto* b = new QPushButton(QString::number(i), this);
    b->setObjectName(QString("CmdNmr_%1").arg(i));
    b->setFont(QFont("Arial", 18, QFont::Bold));
    SetTwipsGeometry(b, leftTwips + order[i][1] * keyTwips, topTwips + order[i][0] * keyTwips, keyTwips,
                     keyTwips);
    CmdNmr[i] = b;
  }
}

void MainForm::CreateIdleTimer(int leftTwips, int topTwips) {
  LblWaits = new QLabel(this);
  LblWaits->setObjectName("LblWaits");
  SetTwipsGeometry(LblWaits, leftTwips, topTwips, 900, 300);
  TidVisa = new QTimer(this);
  TidVisa->setObjectName("TidVisa");
  TidVisa->setInterval(1000);
  connect(TidVisa, &QTimer::timeout, this, [this] { TidVisa_Timer(); });
}

void MainForm::TidVisa_Timer() {
  FrameState& f = Frame();
  if (f.idleCounter > f.idleLimit) {
    // The end of the program is a step: a tap meanwhile waits for it.
    const Step end;
    CmdExit_Click();
    return;
  }
  if (LblWaits) LblWaits->setText(QString::number(f.idleLimit - f.idleCounter));
  f.idleCounter += 1;
  AUTOMORE_DoEvents();
}

int MainForm::HeightTwips() const { return OuterHeightTwips(this); }
int MainForm::WidthTwips() const { return OuterWidthTwips(this); }
void MainForm::SetSizeTwips(int heightTwips, int widthTwips) { SetOuterSizeTwips(this, widthTwips, heightTwips); }
int MainForm::InsideHeightTwips() const { return Twips(height()); }
int MainForm::InsideWidthTwips() const { return Twips(width()); }

void MainForm::closeEvent(QCloseEvent* event) {
  if (Frame().normalEndFlag == 1) {
    event->accept();
    return;
  }
  event->ignore();
  const Step end;
  PROGSTOP_ConfirmClose();
}

void MainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const FrameState& f = Frame();
  if (f.master != this || f.rememberedHeight <= 0 || f.rememberedWidth <= 0) return;
  if (HeightTwips() != f.rememberedHeight || WidthTwips() != f.rememberedWidth)
    SetSizeTwips(f.rememberedHeight, f.rememberedWidth);
}

void SetOuterSizeTwips(QWidget* form, int outerWidthTwips, int outerHeightTwips) {
  form->resize(Px(outerWidthTwips - kFormFrameWidthTwips), Px(outerHeightTwips - kFormFrameHeightTwips));
}

void SetOuterGeometryTwips(QWidget* form, int left, int top, int outerWidthTwips, int outerHeightTwips) {
  SetOuterSizeTwips(form, outerWidthTwips, outerHeightTwips);
  form->move(Px(left), Px(top));
}

int OuterWidthTwips(const QWidget* form) { return Twips(form->width()) + kFormFrameWidthTwips; }
int OuterHeightTwips(const QWidget* form) { return Twips(form->height()) + kFormFrameHeightTwips; }

void SetMainLabel(const char* name, const QString& text) {
  if (QLabel* l = MainControl<QLabel>(name)) l->setText(text);
}

}  // namespace vek
