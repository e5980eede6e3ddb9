#include "frame/BTRWRARD.h"

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "platform/FixedText.h"

namespace vek {

void BTRWRARD_InitProgram(const QString& versionDate) {
  FrameState& f = Frame();
  MainForm* m = f.master;
  if (m) m->setEnabled(false);
  f.focusTextLock = 1;
  AUTOLOAD_InitGlobals();
  if (m) {
    m->CmdExit->setEnabled(true);
    SetBackColor(m->CmdExit, color::kLightYellow);
    m->Mf->setText("Startar " + f.programName + "-programmet!");
  }
  AUTOMORE_DoEvents();
  f.programCaption = (m ? m->windowTitle() : QString()) + f.separator + "NOLT" + f.separator + versionDate;
  if (m) {
    f.rememberedHeight = m->HeightTwips();
    f.rememberedWidth = m->WidthTwips();
    m->setWindowTitle(f.programCaption);
    SetBackColor(m, color::kSilver);
    m->show();
  }
  short status = 0;
  AUTOLOAD_CreateFileSystem(status);
  if (m) m->setEnabled(true);
  f.lockOwnerMark = 0;
  AUTOLOAD_StampDateTime();
}

// Placeholders until the channel layer lands.
void BTRWRARD_CloseChannel(short) {}
void BTRWRARD_CloseAll() {}
void BTRWRARD_ResetEngine() {}

}  // namespace vek
