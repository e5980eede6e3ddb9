/*
 * Starts the next program by putting its name in the hand-over record, writing that record and
 * shelling an executable whose path is built from a folder and the name. The path flag picks the
 * folder: the STARTAS folder for "S", otherwise the program folder with the system code beneath
 * it. The way back to the menu rewrites the same record, uses the same start and then ends this
 * program. The help start leaves the record unwritten and passes its request through HELPTEXT.DAT
 * instead. A status above 0 from either write stops the start that would have followed.
 */
#include "frame/PROGLOAD.h"

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/OPENFILE.h"
#include "frame/PROGSTOP.h"
#include "platform/FixedText.h"

namespace vek {
namespace {

// An empty text passes, so both callers test the length as well. Only A-Z and a-z count as
// letters: Å, Ä and Ö are refused, as are blanks, points and backslashes.
bool AllOf(const QString& text, bool digitsToo) {
  for (QChar c : text) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digitsToo && digit)) return false;
  }
  return true;
}

// The program and system code come from the hand-over file and name an executable:
// only a plain name of 1-8 letters and digits and a system code of 3 letters pass.
// Anything else is refused as a missing executable would be.
bool ValidProgramName(const QString& name) {
  // Trailing blanks are only field padding and do not count: "ABC     " passes as three
  // characters, while "AB C" fails on its inner blank.
  const QString n = TrimRightBlanks(name);
  return !n.isEmpty() && n.size() <= 8 && AllOf(n, true);
}
bool ValidSystemCode(const QString& code) { return code.size() == 3 && AllOf(code, false); }

// The same steps as the start of a missing executable, without looking for the file.
void RefuseStart(const QString& path, short& status) {
  FrameState& f = Frame();
  if (f.master) f.master->setEnabled(false);
  AUTOMORE_ShowMessage("Program '" + TrimBlanks(path) + QString::fromUtf8("' finns EJ på DISK-enheten!"), 3);
  status = 1;
  if (f.master) f.master->setEnabled(true);
  f.idleCounter = 0;
  AUTOMORE_DoEvents();
}

QString ExecutablePath(const QString& folderPath) {
  return folderPath + Fit(LinkArea().programToStart, 8) + ".EXE";
}

}  // namespace

ProgLoadState& ProgLoad() {
  static ProgLoadState state;
  return state;
}

void PROGLOAD_StartProgram(short& status) {
  FrameState& f = Frame();
  LinkAreaRecord& r = LinkArea();
  const DiskUnitSettings& d = DiskUnit();
  f.idleCounter = 0;
  // Set before the write, so that the record names this program as the caller when it is handed
  // over.
  r.callingProgram = f.programName;
  LINKAREA_Write(status);
  if (status > 0) return;
  // The flag is read here but not reset: it holds for later starts until someone sets it again.
  const bool fromStartas = ProgLoad().pathFlag == "S";
  const QString folder = fromStartas ? f.systemDrive + "\\WINNOLT\\STARTAS\\"
                                     : Fit(d.programDrive, 2) + "\\" + Fit(d.programFolder, 7) + "\\" +
                                           Fit(r.systemCode, 3) + "\\";
  // The system code is part of the path only for the program folder, so a STARTAS start skips this
  // check. The program name is checked for both in PROGLOAD_ShellNamedProgram.
  if (!fromStartas && !ValidSystemCode(r.systemCode)) {
    RefuseStart(ExecutablePath(folder), status);
    return;
  }
  PROGLOAD_ShellNamedProgram(folder, status);
}

void PROGLOAD_StartWithoutReturnProgram(short& status) {
  LinkAreaRecord& r = LinkArea();
  ProgLoadState& p = ProgLoad();
  // The return-to program must be blank before PROGLOAD_StartProgram runs, because that call
  // writes the record.
  p.savedReturnToProgram = r.returnToProgram;
  r.returnToProgram = QString(8, QChar(' '));
  p.pathFlag = "P";
  PROGLOAD_StartProgram(status);
  // Put back after a failed start too: a blank return-to program would be handed on later.
  r.returnToProgram = p.savedReturnToProgram;
}

void PROGLOAD_ShellNamedProgram(const QString& folderPath, short& status) {
  const QString path = ExecutablePath(folderPath);
  if (!ValidProgramName(LinkArea().programToStart)) {
    RefuseStart(path, status);
    return;
  }
  AUTOLOAD_ShellProgram(path, QString(), status);
}

// Ends this program after a start attempt. Status 1 goes through the emergency stop first; for any
// other status the program simply ends.
void AUTOLOAD_EndAfterStart(short status) {
  if (status == 1) PROGSTOP_StopProgram();
  AUTOLOAD_EndProgram();
}

// Starts the menu and ends this program. With startedProperly "N" no menu is started and the
// program just ends.
void PROGLOAD_ReturnToMenu() {
  FrameState& f = Frame();
  LinkAreaRecord& r = LinkArea();
  if (f.startedProperly == "N") {
    AUTOLOAD_EndProgram();
    return;
  }
  if (f.master) f.master->setEnabled(false);
  AUTOMORE_DoEvents();
  f.focusTextLock = 1;
  f.abortFlag = 1;
  r.parameter = QString(60, QChar(' '));
  r.extraParameter.clear();
  // Cleared before the start: if the start fails, PROGSTOP_StopProgram finds "N" and ends the
  // program instead of calling this function again.
  f.startedProperly = "N";
  const QString start = TrimRightBlanks(r.programToStart);
  if (start == "PORTVAKT" || start == "UPPSTART") {
    r.systemCode = "RIX";
  } else if (start == "HOKMENYN") {
    r.systemCode = "HOK";
  } else {
    // The first three characters of the own name give the system: a name beginning with VED gives
    // VED00000 for return code "U", VEDTOOLS for "T" and VEDMENYN for "H". With another return
    // code the program already named in the record is started.
    r.systemCode = f.programName.left(3);
    if (r.returnCode == "U") r.programToStart = r.systemCode + "00000";
    else if (r.returnCode == "T") r.programToStart = r.systemCode + "TOOLS";
    else if (r.returnCode == "H") r.programToStart = r.systemCode + "MENYN";
    ProgLoad().pathFlag = "P";
  }
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

void PROGLOAD_ForceReturnToMenu() {
  // "J" gets past the early end in PROGLOAD_ReturnToMenu, which sets the switch back to "N"
  // itself.
  Frame().startedProperly = "J";
  PROGLOAD_ReturnToMenu();
}

void PROGLOAD_StartHelp() {
  FrameState& f = Frame();
  const QString folder = f.systemDrive + "\\WINNOLT\\STARTAS\\WORKS\\";
  // This replaces the program name in the hand-over record in memory, and it is not put back
  // afterwards.
  LinkArea().programToStart = "DUZARUZU";
  ProgLoad().helpRequest = f.programName;
  short status = 0;
  // The request must be in the file before the help program starts; if it can't be written, help
  // is not started.
  PROGLOAD_WriteHelpRequest(status);
  if (status > 0) return;
  PROGLOAD_ShellNamedProgram(folder, status);
}

void PROGLOAD_WriteHelpRequest(short& status) {
  FrameState& f = Frame();
  // The mark records whether this call took the lock. A lock that was already set belongs to
  // someone else and stays set at the end.
  if (f.focusTextLock == 1) {
    f.lockOwnerMark = 0;
  } else {
    f.focusTextLock = 1;
    f.lockOwnerMark = 1;
  }
  if (f.master) f.master->setEnabled(false);
  status = 0;
  const QString path = f.systemDrive + "\\WINNOLT\\SYSTEM\\HELPTEXT.DAT";
  OPENFILE_OpenWrite(1, path, status);
  if (status == 0) {
    // The line is committed only if it was written. If either step fails, the output is discarded
    // and the error reported; the lock and the form are restored below in both cases.
    if (!OPENFILE_WriteLine(1, Fit(ProgLoad().helpRequest, 8)) || !OPENFILE_Commit(1)) {
      OPENFILE_Discard(1);
      OPENFILE_ReportCreateError(path, "PROGLOAD", status);
    }
  }
  if (f.lockOwnerMark == 1) f.focusTextLock = 0;
  if (f.master) f.master->setEnabled(true);
}

void PROGLOAD_ShowResumeHint() {
  if (Frame().waitMode == 1) return;
  SetStatusLine(QString::fromUtf8("Markera TIDIGARE aktiva <FUNKTION> eller <FÄLT> efter PROGRAM-anropet!"),
                color::kBlack, color::kWhite);
}

}  // namespace vek
