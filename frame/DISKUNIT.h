#pragma once
// The workstation's drives and folders, read from DISKUNIT.DAT at every start.
#include <QString>

namespace vek {

struct DiskUnitSettings {
  QString installationText;  // 10
  QString mode;              // 1: "A" or "N"
  QString line1Code;         // 3
  QString programDrive;      // 2
  QString dataDrive;         // 2
  QString thirdDrive;        // 2
  QString programFolder;     // 7
  QString dataFolder;        // 7
  QString line7Text;         // 12
  QString settingsDriveA;    // 2
  QString settingsDriveN;    // 2
  QString switch1;           // 1
  QString switch2;           // 1
  QString settingsDrive;     // 2, chosen by the mode
};

DiskUnitSettings& DiskUnit();

void DISKUNIT_Read(short& status);
void DISKUNIT_ApplyMode();

}  // namespace vek
