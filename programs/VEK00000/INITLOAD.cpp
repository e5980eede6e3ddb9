/*
 * Hands control from the menu to the program that is to run next. The link area is blanked and
 * filled first, the program name is put in after that, and the start comes last, because the
 * started program gets its company, system and way back from those fields. Channels are closed
 * after a status of 0 or less, so a menu whose start failed can go on.
 */
#include "programs/VEK00000/INITLOAD.h"

#include <QLabel>

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/OPENFILE.h"
#include "frame/PROGLOAD.h"
#include "platform/FixedText.h"
#include "records/SYS/SYS_SIGN.h"

namespace vek {

void INITLOAD_StartProgram(QString& companyCode, const QString& systemCode, const QString& part3,
                           const QString& part2, short& status) {
  // Must run before the two names are set, since it blanks homeProgram. With VEK, 001 and 02 both
  // names then become VEK00102.
  INITLOAD_PrepareHandOver(companyCode, systemCode);
  LinkAreaRecord& r = LinkArea();
  r.programToStart = systemCode + part3 + part2;
  r.homeProgram = r.programToStart;
  INITLOAD_RunProgram(status);
}

void INITLOAD_PrepareHandOver(const QString& companyCode, const QString& systemCode) {
  OPENFILE_Close(0);
  LinkAreaRecord& r = LinkArea();
  // A menu hands its own kind as the way back: MENYN, TOOLS or the suite menu 00000.
  const QString ending = Fit(Frame().programName, 8).right(5);
  // A menu named VEK00000 ends in 00000 and gives U; a name with none of the three endings leaves
  // returnCode as it was.
  if (ending == "MENYN") r.returnCode = "H";
  else if (ending == "TOOLS") r.returnCode = "T";
  else if (ending == "00000") r.returnCode = "U";
  r.parameter = QString(60, QChar(' '));
  r.homeProgram = QString(8, QChar(' '));
  r.returnToProgram = QString(8, QChar(' '));
  r.systemCode = systemCode;
  r.systemCodeCopy2 = systemCode;
  r.companyCode = companyCode;
  r.helpTextSwitch = SysSign().helpTextSwitch;
  ProgLoad().pathFlag = "P";
  r.char1 = " ";
  r.line2Flag = " ";
  r.parameterKind = " ";
  r.char2 = " ";
  r.freeText.clear();
  r.extraParameter.clear();
  r.whole1 = 0;
  r.whole2 = 0;
  r.single1 = 0;
  r.single2 = 0;
  r.double1 = 0;
  r.double2 = 0;
  AUTOMORE_DoEvents();
}

void INITLOAD_RunProgram(short& status) {
  PROGLOAD_StartProgram(status);
  if (status <= 0) BTRWRARD_CloseAll();
}

void INITLOAD_ShowWorkstation() {
  const DiskUnitSettings& d = DiskUnit();
  SetMainLabel("LblArb", d.settingsDriveA.left(1));
  SetMainLabel("LblPgm", d.programDrive.left(1));
  SetMainLabel("LblReg", d.dataDrive.left(1));
  QLabel* prefix = MainControl<QLabel>("LblPfx");
  QLabel* program = MainControl<QLabel>("LblPgm");
  QLabel* data = MainControl<QLabel>("LblReg");
  // Nothing is coloured unless all three labels exist, and a mode other than A or N leaves their
  // colours alone.
  if (prefix && program && data) {
    if (d.mode == "A") {
      SetBackColor(prefix, color::kGreen);
      SetBackColor(program, 0xC0FFC0);
      SetBackColor(data, 0xC0FFC0);
    } else if (d.mode == "N") {
      SetBackColor(prefix, color::kDarkRed);
      SetBackColor(program, 0xC0C0FF);
      SetBackColor(data, 0xC0C0FF);
    }
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
