/*
 * Translates between suite paths and host paths through one folder per drive letter. HostPath
 * splits off the drive and rebuilds the remaining parts below DriveDirectory; PathBelowDrive tries
 * the folders of A to Z to go back. The environment is read on every call, so a changed variable
 * takes effect at once.
 */
#include "platform/HostPath.h"

#include <QDir>
#include <QStringList>
#include <QtGlobal>

namespace vek {

QString DriveDirectory(const QString& drive) {
  const QString letter = drive.left(1).toUpper();
  const QByteArray own = qgetenv(("VEK_DRIVE_" + letter).toLatin1().constData());
  if (!own.isEmpty()) return QString::fromLocal8Bit(own);
  QString root = qEnvironmentVariable("VEK_ROOT");
  if (root.isEmpty()) root = QDir::homePath() + "/.vek";
  return root + "/" + letter;
}

QString SystemDrive() {
  const QString env = qEnvironmentVariable("SystemDrive");
  return env.isEmpty() ? QStringLiteral("C:") : env;
}

bool IsSuitePath(const QString& path) {
  return path.size() >= 2 && path[1] == ':' && path[0].isLetter() && path[0].unicode() < 128;
}

QString HostPath(const QString& suitePath) {
  QString drive;
  QString rest;
  if (IsSuitePath(suitePath)) {
    drive = suitePath.left(1);
    rest = suitePath.mid(2);
  } else if (suitePath.startsWith('\\')) {
    drive = SystemDrive().left(1);
    rest = suitePath;
  } else {
    return {};
  }
  if (drive.isEmpty() || !drive[0].isLetter()) return {};
  QStringList parts;
  const QStringList raw = rest.split('\\');
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QString& part = raw[i];
    if (part.isEmpty()) {
      // Empty parts come from the leading "\" and doubled separators; a trailing empty
      // part marks a folder path and is kept so that the result ends in "/".
      if (i == raw.size() - 1 && i > 0) parts << QString();
      continue;
    }
    if (part == "." ) continue;
    // Any ".." part is refused, even in "A\..\B" which would stay inside the drive; a "/" within a
    // part would act as a further separator on the host.
    if (part.trimmed() == ".." || part.contains('/')) return {};
    parts << part;
  }
  // "D:\A\\B\" leaves the parts A, B and an empty one, giving "A/B/" below the drive folder.
  return DriveDirectory(drive) + "/" + parts.join('/');
}

QString PathBelowDrive(const QString& hostPath) {
  if (hostPath.isEmpty()) return {};
  const QString path = QDir::cleanPath(hostPath);
  QString best;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const QString dir = QDir::cleanPath(DriveDirectory(QString(QChar(letter))));
    // The added "/" keeps a folder ending in "/D" from matching a path under "/DATA".
    if (dir.size() <= best.size() || !path.startsWith(dir + "/")) continue;
    best = dir;
  }
  if (best.isEmpty()) return {};
  return path.mid(best.size()).replace('/', '\\');
}

}  // namespace vek
