#include "platform/UserSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace vek {

bool ReadUserSetting(const QString& hostFile, const QString& application, const QString& section,
                     const QString& key, const QString& defaultValue, QString& value) {
  const QFileInfo info(hostFile);
  if (!info.exists()) {
    value = defaultValue;  // nothing set up on this workstation yet
    return true;
  }
  if (!info.isFile() || !info.isReadable()) return false;
  QSettings settings(hostFile, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return false;
  settings.beginGroup(application);
  if (!section.isEmpty()) settings.beginGroup(section);
  const QVariant stored = settings.value(key, defaultValue);
  // An unquoted value with commas comes back as a list; the setting is one text.
  value = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(',') : stored.toString();
  return settings.status() == QSettings::NoError;
}

}  // namespace vek
