#pragma once
// The program's one wait. Every wait inside a step turns the event loop here: it paints, runs
// timers and the workers' answers, and while a step is under way it keeps the user's taps and
// keys queued, so that they act after the step, once each, in their order, on the form as the
// step left it. A step is what the form base runs for one tap, key or change (the whole delivery
// of that input), the program's start up to its first idle moment, and the end of the program.
// During a step only the controls let through act: the abort key (CmdBryt) of a print or a long
// run, and the forms that wait for the user's answer.
class QWidget;

namespace vek {

// Turns the event loop once under that rule (AUTOMORE_DoEvents is this turn).
void WaitService_Turn();

// While one lives a step is under way; steps nest. The frame opens one around every input a
// window of the program receives outside a step; the start and the end open their own.
class Step {
 public:
  Step();
  ~Step();
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
};

// While one lives, the user's taps and keys on this window (a message or question form waiting
// for its answer) act during a step. The window must outlive it.
class LetThrough {
 public:
  explicit LetThrough(QWidget* window);
  ~LetThrough();
  LetThrough(const LetThrough&) = delete;
  LetThrough& operator=(const LetThrough&) = delete;

 private:
  QWidget* window_;
};

// While one lives nothing acts during the step, not even the abort key: a wait that stands for
// a call the program blocks in (a script's run), after which every tap and key comes in order.
class HoldAllInput {
 public:
  HoldAllInput();
  ~HoldAllInput();
  HoldAllInput(const HoldAllInput&) = delete;
  HoldAllInput& operator=(const HoldAllInput&) = delete;
};

// The program's start is a step from the main form's construction until the event loop is first
// idle; the main form begins it, and its destruction ends it.
void WaitService_BeginStart(QWidget* mainForm);
void WaitService_EndStart(QWidget* mainForm);

}  // namespace vek
