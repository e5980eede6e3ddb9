/*
 * Reads the settings string, cuts it into the shared Settings() record and replaces unknown values
 * by defaults. GETSETUP_ApplySeparator runs last because it derives the separator from the code
 * just read.
 */
#include "shared/GETSETUP.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/UserSettings.h"
#include "records/ProgramRecord.h"

namespace vek {

WorkstationSettings& Settings() { return ProgramRecord<WorkstationSettings>(); }

QString GETSETUP_SettingsPath() { return Frame().systemDrive + "\\WINNOLT\\SYSTEM\\VEK.INI"; }

void GETSETUP_ReadSettings(short& status) {
  QString text;
  if (!ReadUserSetting(HostPath(GETSETUP_SettingsPath()), "STANDARD", "NOLT", "KOD", QString(), text)) {
    AUTOMORE_ReportRuntimeError(QString::fromUtf8("Avsedd LÄSNING från REGISTRET för WINDOWS misslyckad!"));
    status = 1;
    return;
  }
  status = 0;
  WorkstationSettings& s = Settings();
  const qsizetype length = text.size();
  // A text too short for the columns sets only the installation code. The other fields keep their
  // values and still pass the checks below, so a separator code that is still empty ends as SKV
  // with a semicolon.
  if (length < 20) {
    s.installationCode = "DEB";
  } else {
    // Exactly 20 characters leave the window switch as it was.
    if (length > 20) s.windowSwitch = Cut(text, 22, 1);
    // The fields start at 1, 12, 16, 20 and 22, with one unused column between neighbours.
    s.separatorCode = Cut(text, 12, 3);
    s.installationCode = Cut(text, 16, 3);
    s.switchA = Cut(text, 20, 1);
    s.workstationValue = Cut(text, 1, 10);
  }
  if (s.installationCode != "GYF" && s.installationCode != "MYX" && s.installationCode != "JEP")
    s.installationCode = "DEB";
  if (s.windowSwitch != "J" && s.windowSwitch != "N") s.windowSwitch = "N";
  if (s.switchA != "J" && s.switchA != "N") s.switchA = "N";
  GETSETUP_ApplySeparator();
}

void GETSETUP_ApplySeparator() {
  WorkstationSettings& s = Settings();
  if (s.separatorCode == "CSV") {
    s.separator = ",";
  } else if (s.separatorCode == "TAB") {
    s.separator = QString(QChar(9));
  } else {
    s.separatorCode = "SKV";
    s.separator = ";";
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
