#include "frame/LINKAREA.h"

#include <QFileInfo>
#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Line 4 as LINKAREA_NextValue walks through it.
struct Line4Scan {
  QString line;
  qsizetype pos = 0;
};
Line4Scan& Scan() {
  static Line4Scan scan;
  return scan;
}

// The fixed columns of lines 1 to 3, written once for the reader and the writer.
struct Column {
  int pos;
  int width;
  QString LinkAreaRecord::*field;
};
using R = LinkAreaRecord;
const std::vector<Column> kLine1 = {{1, 10, &R::handOverDate}, {11, 8, &R::handOverTime},
                                    {19, 8, &R::callingProgram}, {27, 8, &R::programToStart},
                                    {35, 30, &R::makerText},     {65, 3, &R::systemCodeCopy1}};
const std::vector<Column> kLine2 = {{1, 1, &R::line2Flag},          {2, 3, &R::systemCode},
                                    {5, 4, &R::userSignature},      {9, 30, &R::systemDescription},
                                    {39, 1, &R::helpTextSwitch},    {40, 3, &R::systemCodeCopy2}};
const std::vector<Column> kLine3 = {{1, 3, &R::companyCode},    {4, 60, &R::parameter},
                                    {64, 1, &R::parameterKind}, {65, 3, &R::systemCodeCopy3},
                                    {68, 1, &R::returnCode}};

void CutColumns(const QString& line, const std::vector<Column>& columns, LinkAreaRecord& r) {
  for (const Column& c : columns) r.*(c.field) = Cut(line, c.pos, c.width);
}

QString PutColumns(const std::vector<Column>& columns, const LinkAreaRecord& r) {
  QString line;
  for (const Column& c : columns) Put(line, c.pos, c.width, r.*(c.field));
  return line;
}

bool ToWhole(const QString& text, short& out) {
  if (!IsNumber(text)) return false;
  const double v = std::round(Val(text));
  if (v < -32768 || v > 32767) return false;
  out = short(v);
  return true;
}

// A number beyond the double's range ("1e400") is an overflow, not infinity.
bool ToDouble(const QString& text, double& out) {
  if (!IsNumber(text)) return false;
  const double value = Val(text);
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

bool ToSingle(const QString& text, float& out) {
  double d = 0;
  if (!ToDouble(text, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = float(d);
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

// Reads the six lines of the open file into the record. Fields are set as their line is
// read, so a failure leaves the earlier ones new and the later ones as they were. On a
// failure the report has been shown, status is 1 and the result false.
bool ReadLines(const QString& path, short& status) {
  FrameState& f = Frame();
  LinkAreaRecord& r = LinkArea();
  QString line;
  auto readLine = [&]() -> bool {
    if (OPENFILE_ReadLine(1, line)) return true;
    OPENFILE_ReportReadError(path, "LINKAREA", status);
    return false;
  };
  auto runtimeFailure = [&](const PendingError& error, const char* what) {
    f.pendingError = error;
    AUTOMORE_ReportRuntimeError(QString::fromUtf8(what) + f.paragraphBreak + "Modulen: LINKAREA");
    status = 1;
    return false;
  };
  auto cutFailed = [&] {
    return runtimeFailure({5, f.programName.trimmed(), "Invalid procedure call or argument"},
                          "Spara STRÄNGEN från LINKDATA kan EJ utföras!");
  };
  auto conversionFailed = [&] {
    return runtimeFailure({13, f.programName.trimmed(), "Type mismatch"},
                          "Avsedd KONVERTERING från LINKDATA kan EJ utföras!");
  };

  if (!readLine()) return false;
  CutColumns(line, kLine1, r);
  if (!readLine()) return false;
  CutColumns(line, kLine2, r);
  if (!readLine()) return false;
  CutColumns(line, kLine3, r);
  r.freeText = CutRest(line, 69);

  if (!readLine()) return false;
  r.homeProgram = Cut(line, 1, 8);
  // The extra text runs from column 9 to the first "/" of the line; a line whose first
  // "/" is missing or stands inside the home program cannot be cut.
  const qsizetype slash = line.indexOf('/');
  if (slash < 8) return cutFailed();
  r.extraParameter = line.mid(8, slash - 8);
  Scan() = {line, slash + 1};
  if (!ToWhole(LINKAREA_NextValue(), r.whole1)) return conversionFailed();
  if (!ToWhole(LINKAREA_NextValue(), r.whole2)) return conversionFailed();
  if (!ToSingle(LINKAREA_NextValue(), r.single1)) return conversionFailed();
  if (!ToSingle(LINKAREA_NextValue(), r.single2)) return conversionFailed();
  if (!ToDouble(LINKAREA_NextValue(), r.double1)) return conversionFailed();
  if (!ToDouble(LINKAREA_NextValue(), r.double2)) return conversionFailed();
  r.char1 = Fit(LINKAREA_NextValue().left(1), 1);
  r.char2 = Fit(LINKAREA_NextValue().left(1), 1);

  if (!readLine()) return false;
  r.returnToProgram = Fit(line, 8);
  if (!readLine()) return false;
  r.line6Code = Fit(line, 3);
  return true;
}

}  // namespace

LinkAreaRecord& LinkArea() {
  static LinkAreaRecord record;
  return record;
}

QString LINKAREA_Path() { return Frame().systemDrive + "\\WINNOLT\\SYSTEM\\LINKAREA.DAT"; }

QString LINKAREA_NextValue() {
  Line4Scan& scan = Scan();
  const qsizetype slash = scan.line.indexOf('/', scan.pos);
  if (slash < 0) return {};
  QString value = scan.line.mid(scan.pos, slash - scan.pos);
  value.remove(' ');
  scan.pos = slash + 1;
  return value;
}

void LINKAREA_Read(short& status) {
  FrameState& f = Frame();
  const QString path = LINKAREA_Path();
  SetEnabled(false);
  OPENFILE_OpenRead(1, path, status);
  if (status == 1) {
    SetEnabled(true);
    AUTOMORE_Wait(10);
    return;
  }
  status = 0;
  bool whole = false;
  if (OwnedByUs(path)) {
    whole = ReadLines(path, status);
  } else {
    // Refused as a file that cannot be read: nothing of it is taken, and it goes the
    // way of every unreadable hand-over file.
    f.pendingError = {70, f.programName.trimmed(), "Permission denied"};
    OPENFILE_ReportReadError(path, "LINKAREA", status);
  }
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
  // A "/" in the extra text would end it early for the reader and shift every number
  // after it: refused before anything is written.
  if (r.extraParameter.contains('/')) {
    AUTOMORE_ReportError(QString::fromUtf8("Modulen LINKAREA för LINKDATA får FELAKTIG parameter!") +
                         f.paragraphBreak + "Extra: " + r.extraParameter);
    status = 1;
    return;
  }
  MainForm* m = f.master;
  const bool disabled = m && m->isEnabled();
  if (disabled) m->setEnabled(false);
  // The record names the user and the company the next program works in: the file is
  // its owner's alone from the moment it exists (one thread, so the mask is ours).
  const mode_t oldMask = ::umask(0077);
  OPENFILE_OpenWrite(1, path, status);
  ::umask(oldMask);
  if (status == 0) {
    const QDateTime now = Now();
    r.handOverDate = Fit(now.toString("yyyy-MM-dd"), 10);
    r.handOverTime = Fit(now.toString("HH:mm:ss"), 8);
    LINKAREA_WriteLines(status);
    AUTOMORE_DoEvents();
    // The next program finds the record whole under its name, or no record.
    if (status == 0 && !OPENFILE_Commit(1)) OPENFILE_ReportWriteError(path, "LINKAREA", status);
    OPENFILE_Discard(1);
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
      PutColumns(kLine1, r),
      PutColumns(kLine2, r),
      PutColumns(kLine3, r) + r.freeText,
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

namespace vek {

void LINKAREA_ReportBadParameters() {
  const LinkAreaRecord& r = LinkArea();
  AUTOMORE_ReportError(QString::fromUtf8("Lästa PARAMETRAR från '") + Fit(r.callingProgram, 8) + "' till '" +
                       Fit(r.programToStart, 8) + QString::fromUtf8("' är EJ riktiga!"));
}

}  // namespace vek
