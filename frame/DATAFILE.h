#pragma once
// One-line files in \WINNOLT\SYSTEM\ of a drive, through the frame's data line.
#include <QString>

namespace vek {

// Reads the first line of drive + "\WINNOLT\SYSTEM\" + fileName into the data line.
void DATAFILE_ReadLine(const QString& drive, const QString& fileName, int fileNumber, short& status);
// Writes the data line as the only line of that file.
void DATAFILE_WriteLine(const QString& drive, const QString& fileName, int fileNumber, short& status);

}  // namespace vek
