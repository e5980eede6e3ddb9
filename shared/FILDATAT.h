#pragma once
// Whether a file exists, and its dates and size.
#include <QString>

namespace vek {

// What the last call kept, and whether file failures are reported.
struct FileDatesValues {
  QString created;   // creation date and time, "YYYY-MM-DD HH:MM:SS" (the workstation's format)
  QString accessed;  // last access
  QString modified;  // last change
  QString size;      // size in bytes; replaced only by a successful read
  short fileMessages = 1;  // 1: a refused name and a failing file-system facility are reported
};

FileDatesValues& FileDates();

// Dates and size of the file at the suite path. Status 0 read; 2 no such file (no
// message); 1 the abort flag was on (it is cleared, the file is not looked at), the path
// is under 5 characters, or the file-system facility failed (reported when file messages
// are on). The three dates are emptied first.
void FILDATAT_GetFileDates(const QString& path, short& status);
// Reports the name as not allowed (when file messages are on); status 1.
void FILDATAT_RejectFileName(const QString& path, short& status);

}  // namespace vek
