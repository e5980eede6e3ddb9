#pragma once
// The per-user settings values of the workstation (what the registry held on the first
// platform): one INI file of the workstation, a section per application and key group.
#include <QString>

namespace vek {

// Reads application/section/key from the INI file at hostFile; an absent key gives
// defaultValue; an empty section reads the key directly under the application. False when the file is there but cannot be read as settings.
bool ReadUserSetting(const QString& hostFile, const QString& application, const QString& section,
                     const QString& key, const QString& defaultValue, QString& value);

}  // namespace vek
