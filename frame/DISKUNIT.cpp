/*
 * Fills the one shared settings record from eight required lines and an optional ninth, then lets
 * the mode pick the settings drive and fill in missing switches. Fields are stored as they are
 * read, so a failure part way leaves the earlier ones new and the later ones as they were; the
 * mode is applied even then. The master form is disabled meanwhile, so every way out has to enable
 * it again.
 */
#include "frame/DISKUNIT.h"

#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/OPENFILE.h"
#include "platform/FixedText.h"

namespace vek {

DiskUnitSettings& DiskUnit() {
  static DiskUnitSettings settings;
  return settings;
}

void DISKUNIT_Read(short& status) {
  FrameState& f = Frame();
  DiskUnitSettings& d = DiskUnit();
  const QString path = f.systemDrive + "\\WINNOLT\\SYSTEM\\DISKUNIT.DAT";
  if (f.master) f.master->setEnabled(false);
  auto finish = [&] {
    if (f.master) f.master->setEnabled(true);
  };
  OPENFILE_OpenRead(1, path, status);
  if (status == 1) {
    finish();
    return;
  }
  auto fail = [&](bool incomplete) {
    if (incomplete) {
      // A line too short to cut: the report names this, not an older error.
      f.pendingError = {5, f.programName.trimmed(), "Invalid procedure call or argument"};
      OPENFILE_ReportIncomplete(path, "DISKUNIT", status);
    } else {
      OPENFILE_ReportReadError(path, "DISKUNIT", status);
    }
    OPENFILE_Close(1);
    DISKUNIT_ApplyMode();
    finish();
  };

  QString line;
  if (!OPENFILE_ReadLine(1, line)) return fail(false);
  // Ten characters of text and the mode at position 11 are the least accepted.
  if (line.size() < 11) return fail(true);
  d.installationText = Cut(line, 1, 10);
  d.mode = Cut(line, 11, 1);
  d.line1Code = Cut(line, 13, 3);

  QString* fields[6] = {&d.programDrive, &d.dataDrive, &d.thirdDrive, &d.programFolder, &d.dataFolder, &d.line7Text};
  const int widths[6] = {2, 2, 2, 7, 7, 12};
  for (int i = 0; i < 6; ++i) {
    if (!OPENFILE_ReadLine(1, line)) return fail(false);
    *fields[i] = Fit(line, widths[i]);
  }
  if (!OPENFILE_ReadLine(1, line)) return fail(false);
  if (line.size() < 4) return fail(true);
  // A line "C:D:" gives C: for mode A and D: for mode N.
  d.settingsDriveA = Cut(line, 1, 2);
  d.settingsDriveN = Cut(line, 3, 2);

  if (OPENFILE_AtEnd(1) || !OPENFILE_ReadLine(1, line)) {
    // A star is neither J nor N, so DISKUNIT_ApplyMode replaces it: mode A gives J and N, mode N
    // gives N and J, and another mode leaves the stars.
    d.switch1 = "*";
    d.switch2 = "*";
  } else {
    // First and last character of the line: a line of one character sets both switches alike.
    d.switch1 = Fit(line.left(1), 1);
    d.switch2 = Fit(line.right(1), 1);
  }
  OPENFILE_Close(1);
  DISKUNIT_ApplyMode();
  finish();
  status = 0;
}

void DISKUNIT_ApplyMode() {
  DiskUnitSettings& d = DiskUnit();
  auto isJN = [](const QString& s) { return s == "J" || s == "N"; };
  if (d.mode == "A") {
    d.settingsDrive = d.settingsDriveA;
    if (!isJN(d.switch1)) d.switch1 = "J";
    if (!isJN(d.switch2)) d.switch2 = "N";
  } else if (d.mode == "N") {
    d.settingsDrive = d.settingsDriveN;
    if (!isJN(d.switch1)) d.switch1 = "N";
    if (!isJN(d.switch2)) d.switch2 = "J";
  }
}

}  // namespace vek
