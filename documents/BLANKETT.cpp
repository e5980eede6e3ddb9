/*
 * Carries the print orientation from one specification print to the next through a one-line file
 * named after the running program. Reading turns the line into option marks, labels and a printer
 * slot; writing builds it from the same marks and the frame's time stamp. Both find the option
 * marks by object name on the main form and pass the text through the frame's dataLine.
 */
#include "documents/BLANKETT.h"

#include <QDir>
#include <QRadioButton>

#include "frame/DATAFILE.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/PRINTSET.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "shared/FILDATAT.h"

namespace vek {

namespace {

QString MemoName() { return "PRINTER\\" + Frame().programName.trimmed() + ".DAT"; }

// A main form without the named mark is left alone, so the caller needs no check of its own.
void Mark(const char* name, bool on) {
  if (QRadioButton* b = MainControl<QRadioButton>(name)) {
    // Option marks of one form exclude each other only when one is set; clearing both needs this.
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(true);
  }
}

// A missing control counts as not marked.
bool Marked(const char* name) {
  const QRadioButton* b = MainControl<QRadioButton>(name);
  return b && b->isChecked();
}

}  // namespace

void BLANKETT_ReadPrintMemo(short& status) {
  const FrameState& f = Frame();
  const QString path = f.systemDrive + "\\WINNOLT\\SYSTEM\\" + MemoName();
  FILDATAT_GetFileDates(path, status);
  if (status == 0) {
    DATAFILE_ReadLine(f.systemDrive, MemoName(), 1, status);
    if (status == 0) {
      const QString line = f.dataLine;
      const QString letter = line.left(1);
      if (letter == "S") {
        Mark("OptionS", true);
        Mark("OptionL", false);
      } else if (letter == "L") {
        Mark("OptionL", true);
        Mark("OptionS", false);
      }
      SetMainLabel("LblValet", letter);
      // In S:YYYYMMDD-HHMM the date starts at the third character and takes eight; the last four
      // characters are the time.
      SetMainLabel("LblDatum", Cut(line, 3, 8));
      SetMainLabel("LblTiden", line.right(4));
    } else if (status == 1 && f.dataLine.isEmpty()) {
      // An empty memo marks nothing and shows nothing.
      status = 0;
    }
  } else if (status == 2) {
    Mark("OptionS", true);
    Mark("OptionL", false);
    status = 0;
  }
  // After an empty memo the marks stand as they were before, and the slot follows them.
  if (status != 0) return;
  if (Marked("OptionS"))
    PRINTSET_SelectSlot(1);
  else if (Marked("OptionL"))
    PRINTSET_SelectSlot(3);
}

void BLANKETT_WritePrintMemo(short& status) {
  FrameState& f = Frame();
  QString line;
  if (Marked("OptionS"))
    line = "S:";
  else if (Marked("OptionL"))
    line = "L:";
  line += f.dateDigits + "-" + f.hour + f.minute;
  // An existing folder is no error.
  const QString folder = HostPath(f.systemDrive + "\\WINNOLT\\SYSTEM\\PRINTER");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  f.dataLine = line;
  DATAFILE_WriteLine(f.systemDrive, MemoName(), 1, status);
}

}  // namespace vek
