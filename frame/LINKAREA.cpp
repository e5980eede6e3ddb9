#include "frame/LINKAREA.h"

#include <QFile>
#include <cmath>
#include <QFileInfo>
#include <unistd.h>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/OPENFILE.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/Numbers.h"

namespace vek {
namespace {

// The line 4 scan: the current line and the position after the last "/" taken.
struct Scan {
  QString line;
  qsizetype pos = 0;
};

QString NextValue(Scan& scan) {
  const qsizetype slash = scan.line.indexOf('/', scan.pos);
  if (slash < 0) return {};
  QString value = scan.line.mid(scan.pos, slash - scan.pos);
  value.remove(' ');
  scan.pos = slash + 1;
  return value;
}

bool ToWhole(const QString& text, short& out) {
  if (!IsNumber(text)) return false;
  const double v = std::round(Val(text));
  if (v < -32768 || v > 32767) return false;
  out = short(v);
  return true;
}

bool ToDouble(const QString& text, double& out) {
  if (!IsNumber(text)) return false;
  out = Val(text);
  return true;
}

void SetEnabled(bool on) {
  if (MainForm* m = Frame().master) m->setEnabled(on);
}

// The hand-over record carries the user and company every later program trusts: a file
// that another user left in the folder is not taken.
bool OwnedByUs(const QString& path) {
  const QFileInfo info(HostPath(path));
  return info.ownerId() == uint(::getuid());
}

}  // namespace

LinkAreaRecord& LinkArea() {
  static LinkAreaRecord record;
  return record;
}

QString LINKAREA_Path() { return Frame().systemDrive + "\\WINNOLT\\SYSTEM\\LINKAREA.DAT"; }

void LINKAREA_Read(short& status) {
  FrameState& f = Frame();
  LinkAreaRecord& r = LinkArea();
  const QString path = LINKAREA_Path();
  SetEnabled(false);
  OPENFILE_OpenRead(1, path, status);
  if (status == 1) {
    SetEnabled(true);
    AUTOMORE_Wait(10);
    return;
  }
  if (!OwnedByUs(path)) {
    OPENFILE_Close(1);
    f.pendingError = {70, f.programName.trimmed(), "Permission denied"};
    OPENFILE_ReportReadError(path, "LINKAREA", status);
    SetEnabled(true);
    AUTOMORE_Wait(10);
    return;
  }

  // Each step returns false after it has reported its failure.
  auto readAll = [&]() -> bool {
    QString line;
    auto readLine = [&]() -> bool {
      if (OPENFILE_ReadLine(1, line)) return true;
      OPENFILE_ReportReadError(path, "LINKAREA", status);
      return false;
    };
    if (!readLine()) return false;
    r.handOverDate = Cut(line, 1, 10);
    r.handOverTime = Cut(line, 11, 8);
    r.callingProgram = Cut(line, 19, 8);
    r.programToStart = Cut(line, 27, 8);
    r.makerText = Cut(line, 35, 30);
    r.systemCodeCopy1 = Cut(line, 65, 3);
    if (!readLine()) return false;
    r.line2Flag = Cut(line, 1, 1);
    r.systemCode = Cut(line, 2, 3);
    r.userSignature = Cut(line, 5, 4);
    r.systemDescription = Cut(line, 9, 30);
    r.helpTextSwitch = Cut(line, 39, 1);
    r.systemCodeCopy2 = Cut(line, 40, 3);
    if (!readLine()) return false;
    r.companyCode = Cut(line, 1, 3);
    r.parameter = Cut(line, 4, 60);
    r.parameterKind = Cut(line, 64, 1);
    r.systemCodeCopy3 = Cut(line, 65, 3);
    r.returnCode = Cut(line, 68, 1);
    r.freeText = CutRest(line, 69);
    if (!readLine()) return false;
    r.homeProgram = Cut(line, 1, 8);
    Scan scan{line, 0};
    const qsizetype slash = line.indexOf('/', 8);
    if (line.size() < 8 || slash < 0) {
      f.pendingError = {5, f.programName.trimmed(), "Invalid procedure call or argument"};
      AUTOMORE_ReportRuntimeError(QString::fromUtf8("Spara STRÄNGEN från LINKDATA kan EJ utföras!") + f.paragraphBreak +
                                  "Modulen: LINKAREA");
      status = 1;
      return false;
    }
    r.extraParameter = line.mid(8, slash - 8);
    scan.pos = slash + 1;
    auto conversionFailed = [&] {
      f.pendingError = {13, f.programName.trimmed(), "Type mismatch"};
      AUTOMORE_ReportRuntimeError(QString::fromUtf8("Avsedd KONVERTERING från LINKDATA kan EJ utföras!") +
                                  f.paragraphBreak + "Modulen: LINKAREA");
      status = 1;
      return false;
    };
    double d = 0;
    if (!ToWhole(NextValue(scan), r.whole1)) return conversionFailed();
    if (!ToWhole(NextValue(scan), r.whole2)) return conversionFailed();
    if (!ToDouble(NextValue(scan), d)) return conversionFailed();
    r.single1 = float(d);
    if (!ToDouble(NextValue(scan), d)) return conversionFailed();
    r.single2 = float(d);
    if (!ToDouble(NextValue(scan), r.double1)) return conversionFailed();
    if (!ToDouble(NextValue(scan), r.double2)) return conversionFailed();
    r.char1 = Fit(NextValue(scan).left(1), 1);
    r.char2 = Fit(NextValue(scan).left(1), 1);
    if (!readLine()) return false;
    r.returnToProgram = Fit(line, 8);
    if (!readLine()) return false;
    r.line6Code = Fit(line, 3);
    return true;
  };

  status = 0;
  const bool whole = readAll();
  if (whole) {
    LINKAREA_KeepReceived();
    AUTOLOAD_StampDateTime();
  }
  short deleted = 0;
  OPENFILE_Delete(1, path, deleted);
  LINKAREA_ApplySignature();
  SetEnabled(true);
  AUTOMORE_Wait(10);
  status = whole ? 0 : 1;
}

void LINKAREA_Write(short& status) {
  FrameState& f = Frame();
  LinkAreaRecord& r = LinkArea();
  const QString path = LINKAREA_Path();
  status = 0;
  // A "/" in the extra text would cut line 4 where the reader looks for the numbers.
  if (r.extraParameter.contains('/')) {
    AUTOMORE_ReportError(QString::fromUtf8("Modulen LINKAREA för LINKDATA får FELAKTIG parameter!") +
                         f.paragraphBreak + "Extra: " + r.extraParameter);
    status = 1;
    return;
  }
  MainForm* m = f.master;
  const bool disabled = m && m->isEnabled();
  if (disabled) m->setEnabled(false);
  OPENFILE_OpenWrite(1, path, status);
  if (status == 0) {
    QFile::setPermissions(HostPath(path), QFile::ReadOwner | QFile::WriteOwner);
    const QDateTime now = Now();
    r.handOverDate = Fit(now.toString("yyyy-MM-dd"), 10);
    r.handOverTime = Fit(now.toString("HH:mm:ss"), 8);
    LINKAREA_WriteLines(status);
    AUTOMORE_DoEvents();
    OPENFILE_Close(1);
  }
  if (disabled) m->setEnabled(true);
  AUTOMORE_DoEvents();
}

void LINKAREA_WriteLines(short& status) {
  const LinkAreaRecord& r = LinkArea();
  status = 0;
  const QString numbers = NumText(r.whole1) + "/" + NumText(r.whole2) + "/" + SingleText(r.single1) + "/" +
                          SingleText(r.single2) + "/" + NumText(r.double1) + "/" + NumText(r.double2);
  const QString lines[6] = {
      Fit(r.handOverDate, 10) + Fit(r.handOverTime, 8) + Fit(r.callingProgram, 8) + Fit(r.programToStart, 8) +
          Fit(r.makerText, 30) + Fit(r.systemCodeCopy1, 3),
      Fit(r.line2Flag, 1) + Fit(r.systemCode, 3) + Fit(r.userSignature, 4) + Fit(r.systemDescription, 30) +
          Fit(r.helpTextSwitch, 1) + Fit(r.systemCodeCopy2, 3),
      Fit(r.companyCode, 3) + Fit(r.parameter, 60) + Fit(r.parameterKind, 1) + Fit(r.systemCodeCopy3, 3) +
          Fit(r.returnCode, 1) + r.freeText,
      Fit(r.homeProgram, 8) + r.extraParameter + "/" + numbers + "/" + Fit(r.char1, 1) + "/" + Fit(r.char2, 1) + "/",
      Fit(r.returnToProgram, 8),
      Fit(r.line6Code, 3)};
  for (const QString& line : lines) {
    if (!OPENFILE_WriteLine(1, line)) {
      OPENFILE_ReportWriteError(LINKAREA_Path(), "LINKAREA", status);
      return;
    }
  }
}

void LINKAREA_KeepReceived() {
  LinkAreaRecord& r = LinkArea();
  r.keptParameter = r.parameter;
  r.keptExtraParameter = r.extraParameter;
  r.keptFreeText = r.freeText;
  r.keptLine2Flag = r.line2Flag;
  r.keptParameterKind = r.parameterKind;
  r.keptChar1 = r.char1;
  r.keptChar2 = r.char2;
}

void LINKAREA_ApplySignature() {
  FrameState& f = Frame();
  const LinkAreaRecord& r = LinkArea();
  if (!IsBlank(r.userSignature)) {
    f.programCaption.replace("NOLT", r.userSignature);
    if (f.master) f.master->setWindowTitle(f.programCaption);
  }
  f.startedProperly = (f.programName == Fit(r.homeProgram, 8)) ? "J" : "N";
}

}  // namespace vek
