#include "frame/AUTOPGM1.h"

#include <QCloseEvent>
#include <stdexcept>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"

namespace vek {
namespace {
bool& ShowFailing() {
  static bool failing = false;
  return failing;
}
}  // namespace

void AUTOPGM1_SetShowFailing(bool failing) { ShowFailing() = failing; }

ExtraForm::ExtraForm(const QString& designCaption, int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Window), ControlEvents(this) {
  setObjectName("EXTRA1");
  setWindowTitle(designCaption);
  SetOuterSizeTwips(this, widthTwips, heightTwips);
  CmdExit = new QPushButton(QString::fromUtf8("STÄNG"), this);
  CmdExit->setObjectName("CmdExit");
}

int ExtraForm::HeightTwips() const { return OuterHeightTwips(this); }
int ExtraForm::WidthTwips() const { return OuterWidthTwips(this); }

void ExtraForm::Form_Unload() {
  FrameState& f = Frame();
  f.exitFocusFlag = savedExitFocusFlag_;
  f.okFocusFlag = savedOkFocusFlag_;
  keptHeight_ = 0;
  keptWidth_ = 0;
  hide();
}

void ExtraForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (keptHeight_ <= 0 || keptWidth_ <= 0) return;
  if (HeightTwips() != keptHeight_ || WidthTwips() != keptWidth_) SetOuterSizeTwips(this, keptWidth_, keptHeight_);
}

bool ExtraForm::eventFilter(QObject* watched, QEvent* event) { return RouteControlEvent(watched, event); }

void ExtraForm::closeEvent(QCloseEvent* event) {
  // Only the form's own [STÄNG] closes it: it gives the main form back first.
  event->ignore();
}

void AUTOPGM1_ShowExtraForm(ExtraForm& form) {
  FrameState& f = Frame();
  if (f.master) f.master->setEnabled(false);
  const bool shown = AUTOMORE_RunTrapped(
      [&form] {
        if (ShowFailing()) throw std::runtime_error("Form not shown");
        form.keptHeight_ = form.HeightTwips();
        form.keptWidth_ = form.WidthTwips();
        SetBackColor(&form, color::kSilver);
        form.show();
      },
      5);
  if (!shown) {
    AUTOMORE_ReportRuntimeError(
        QString::fromUtf8("Subrutinen AUTOPGM1 kan EJ utföra INITIERING till PROGRAM-formuläret!"));
    return;
  }
  form.savedExitFocusFlag_ = f.exitFocusFlag;
  form.savedOkFocusFlag_ = f.okFocusFlag;
  f.exitFocusFlag = 0;
  f.okFocusFlag = 0;
  f.abortFlag = 0;
  f.focusTextLock = 1;
  form.CmdExit->setEnabled(true);
  SetBackColor(form.CmdExit, color::kLightYellow);
  f.idleCounter = 0;
  AUTOMORE_DoEvents();
}

}  // namespace vek
