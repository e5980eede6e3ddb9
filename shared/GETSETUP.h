#pragma once
// The workstation settings string: fixed columns kept per user, split into fields, unknown or
// missing values replaced by defaults, held for the rest of the program.
#include <QString>

namespace vek {

struct WorkstationSettings {
  QString separatorCode;     // 3: SKV, CSV or TAB
  QString separator;         // 1: ";", "," or the tab character
  QString installationCode;  // 3: GYF, MYX, JEP or DEB
  QString switchA;           // 1: J or N
  QString windowSwitch;      // 1: J runs the suite's scripts in a normal window
  QString workstationValue;  // up to 10
};
WorkstationSettings& Settings();

// The settings file of the workstation: <system drive>\WINNOLT\SYSTEM\VEK.INI.
QString GETSETUP_SettingsPath();

// Status 0 when read (an absent or short string too), 1 after the registry report.
void GETSETUP_ReadSettings(short& status);
void GETSETUP_ApplySeparator();

}  // namespace vek
