/*
 * Moves one line between a file and the frame's shared data line, opening the numbered file anew
 * for each call.
 */
#include "frame/DATAFILE.h"

#include "frame/FrameState.h"
#include "frame/OPENFILE.h"

namespace vek {

void DATAFILE_ReadLine(const QString& drive, const QString& fileName, int fileNumber, short& status) {
  const QString path = drive + "\\WINNOLT\\SYSTEM\\" + fileName;
  OPENFILE_Open(fileNumber, "R", path, status);
  if (status == 1) return;
  FrameState& f = Frame();
  // An empty file clears the data line and gives status 1 with no report from here, unlike a
  // failed read.
  if (OPENFILE_AtEnd(fileNumber)) {
    f.dataLine.clear();
    status = 1;
  } else if (!OPENFILE_ReadLine(fileNumber, f.dataLine)) {
    OPENFILE_ReportReadError(path, "DATAFILE", status);
  }
  OPENFILE_Close(fileNumber);
}

void DATAFILE_WriteLine(const QString& drive, const QString& fileName, int fileNumber, short& status) {
  const QString path = drive + "\\WINNOLT\\SYSTEM\\" + fileName;
  OPENFILE_Open(fileNumber, "W", path, status);
  if (status == 1) return;
  // The commit is tried only once the line is written; if either fails, the file is discarded
  // before the error is reported.
  if (!OPENFILE_WriteLine(fileNumber, Frame().dataLine) || !OPENFILE_Commit(fileNumber)) {
    OPENFILE_Discard(fileNumber);
    OPENFILE_ReportWriteError(path, "DATAFILE", status);
  }
}

}  // namespace vek
