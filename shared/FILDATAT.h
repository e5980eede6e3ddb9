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
// The goods-requirement field of the main form (`TxtGkrav`) coloured by its code; for a code
// other than "0" and "N" the goods text (`TxtGtext`) := the "G1" + language name of the code,
// then that text, a blank and the "G2" name with every pair of blanks made one. Status 1 when
// either text is missing (after the register's message; what was found stays shown), else 0;
// for "0" and "N" the status stays as given.
void FILDATAT_ReadGoodsTexts(short channel, const QString& language, short& status);
// Reports the name as not allowed (when file messages are on); status 1.
void FILDATAT_RejectFileName(const QString& path, short& status);

}  // namespace vek
