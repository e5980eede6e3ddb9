#include "frame/WaitService.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <memory>
#include <vector>

#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "platform/Workers.h"

namespace vek {
namespace {

// The controls a step lets act by their name: the abort key of a print or a long run.
constexpr const char* kAbortKey = "CmdBryt";

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      return true;
    default:
      return false;
  }
}

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

bool IsTouch(QEvent::Type type) {
  return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd ||
         type == QEvent::TouchCancel;
}

QWidget* WidgetOf(QWindow* window) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

// The control the input is for: under the pointer, or the one with the keyboard.
QWidget* TargetOf(QWindow* window, QEvent* event) {
  QWidget* top = WidgetOf(window);
  if (!top) return nullptr;
  if (IsKey(event->type())) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == top ? focus : top;
  }
  if (auto* pointer = dynamic_cast<QSinglePointEvent*>(event)) {
    QWidget* child = top->childAt(pointer->position().toPoint());
    return child ? child : top;
  }
  return top;
}

// One input taken from the window system during a step, to be delivered after it.
struct HeldInput {
  QPointer<QWindow> window;
  std::unique_ptr<QEvent> event;
};

// Sees every input the window system delivers to a window of the program (the application's
// filter sees it before the window does): outside a step it delivers the input inside a step of
// its own; during one it lets through what may act and keeps the rest, in order, for after.
class Gate : public QObject {
 public:
  int steps = 0;
  int turning = 0;  // wait turns under way
  int holdingAll = 0;
  QPointer<QWidget> starting;  // the main form whose start runs
  std::vector<QWidget*> letThrough;
  std::deque<HeldInput> held;

  bool UnderWay() const { return steps > 0 || starting; }

  void EndStep() {
    if (!UnderWay() && !held.empty() && !draining_) PostDrain();
  }

  void Reset() {
    held.clear();
    starting = nullptr;
    letThrough.clear();
  }

  // Whether anything may act during a step: otherwise the turn leaves all input queued.
  bool AnyLetThrough() const {
    if (holdingAll > 0) return false;
    for (QWidget* w : letThrough)
      if (w->isVisible()) return true;
    MainForm* m = Frame().master;
    auto* abort = m ? m->findChild<QWidget*>(kAbortKey) : nullptr;
    return abort && abort->isVisible() && abort->isEnabled();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWindowType() || !IsUserInput(event->type()) || event == delivering_) return false;
    auto* window = static_cast<QWindow*>(watched);
    // Input reaching a window outside every turn: the start has come to its first idle moment.
    if (starting && turning == 0) EndStart();
    if (UnderWay()) {
      QWidget* target = TargetOf(window, event);
      if (MayAct(target)) return false;
      // A form disabled under a message or a second form takes no tap, as in the old toolkit;
      // keys typed before the message took the keyboard (a scanner's next code) wait for it.
      if (target && !target->window()->isEnabled() && !IsKey(event->type())) return true;
      Hold(window, event);
      return true;
    }
    // What came before it waits still: this comes after.
    if (!held.empty()) {
      Hold(window, event);
      PostDrain();
      return true;
    }
    Deliver(window, event);
    return true;
  }

 public:
  void EndStart() {
    starting = nullptr;
    EndStep();
  }

  // The first moment the event loop runs outside every wait ends the start: a posted check
  // that comes inside a wait is posted again once that wait is over.
  void CheckStart() {
    QMetaObject::invokeMethod(
        this,
        [this, form = starting] {
          if (!starting || starting != form) return;
          if (turning > 0) {
            checkAfterTurn_ = true;
            return;
          }
          EndStart();
        },
        Qt::QueuedConnection);
  }

  void TurnDone() {
    if (turning == 0 && checkAfterTurn_) {
      checkAfterTurn_ = false;
      CheckStart();
    }
  }

 private:
  bool MayAct(QWidget* target) const {
    if (holdingAll > 0) return false;
    for (QWidget* w = target; w; w = w->parentWidget()) {
      if (w->objectName() == QLatin1String(kAbortKey)) return true;
      for (QWidget* through : letThrough)
        if (through == w) return true;
    }
    return false;
  }

  void Hold(QWindow* window, QEvent* event) {
    // A touch the form does not take becomes a mouse press and release: those are kept.
    if (IsTouch(event->type())) {
      event->ignore();
      return;
    }
    held.push_back(HeldInput{window, std::unique_ptr<QEvent>(event->clone())});
  }

  // The whole delivery of one input is a step: the window routes it to its control, the focus
  // handlers and the control's handler run.
  void Deliver(QWindow* window, QEvent* event) {
    const Step step;
    QEvent* outer = delivering_;
    delivering_ = event;
    QCoreApplication::instance()->notify(window, event);
    delivering_ = outer;
  }

  void PostDrain() {
    if (drainPosted_) return;
    drainPosted_ = true;
    QMetaObject::invokeMethod(this, [this] { Drain(); }, Qt::QueuedConnection);
  }

  // The kept input, oldest first, each in a step of its own; a step's own waits keep what comes
  // meanwhile behind it.
  void Drain() {
    drainPosted_ = false;
    if (draining_ || UnderWay()) return;
    draining_ = true;
    while (!held.empty() && !UnderWay()) {
      HeldInput next = std::move(held.front());
      held.pop_front();
      if (next.window) Deliver(next.window, next.event.get());
    }
    draining_ = false;
    if (!held.empty() && !UnderWay()) PostDrain();
  }

  QEvent* delivering_ = nullptr;
  bool draining_ = false;
  bool drainPosted_ = false;
  bool checkAfterTurn_ = false;
};

Gate* TheGate() {
  static QPointer<Gate> gate;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return nullptr;
  if (!gate) {
    gate = new Gate;
    gate->setParent(app);
    app->installEventFilter(gate);
    SetWaitTurn(&WaitService_Turn);
    OnFrameReset([] {
      if (Gate* g = TheGate()) g->Reset();
    });
  }
  return gate;
}

}  // namespace

void WaitService_Turn() {
  Gate* gate = TheGate();
  if (!gate) return;
  ++gate->turning;
  const bool hold = gate->UnderWay() && !gate->AnyLetThrough();
  QCoreApplication::processEvents(hold ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
  --gate->turning;
  gate->TurnDone();
}

Step::Step() {
  if (Gate* gate = TheGate()) ++gate->steps;
}

Step::~Step() {
  if (Gate* gate = TheGate()) {
    --gate->steps;
    gate->EndStep();
  }
}

LetThrough::LetThrough(QWidget* window) : window_(window) {
  if (Gate* gate = TheGate()) gate->letThrough.push_back(window_);
}

LetThrough::~LetThrough() {
  Gate* gate = TheGate();
  if (!gate) return;
  auto& list = gate->letThrough;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it == window_) {
      list.erase(std::next(it).base());
      break;
    }
}

HoldAllInput::HoldAllInput() {
  if (Gate* gate = TheGate()) ++gate->holdingAll;
}

HoldAllInput::~HoldAllInput() {
  if (Gate* gate = TheGate()) --gate->holdingAll;
}

void WaitService_BeginStart(QWidget* mainForm) {
  Gate* gate = TheGate();
  if (!gate) return;
  gate->starting = mainForm;
  gate->CheckStart();
}

void WaitService_EndStart(QWidget* mainForm) {
  Gate* gate = TheGate();
  if (gate && gate->starting == mainForm) gate->EndStart();
}

}  // namespace vek
