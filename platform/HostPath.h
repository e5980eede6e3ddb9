#pragma once
// The one place where a suite path ("D:\VEKDATA\SYS\SYS-FRTG.BTR") becomes a host path.
// Drive X lives in $VEK_DRIVE_X, else $VEK_ROOT/X (VEK_ROOT defaults to ~/.vek).
#include <QString>

namespace vek {

// Host directory of a drive letter ("C", "c" or "C:").
QString DriveDirectory(const QString& drive);

// Maps a suite path to a host path. A path without a drive ("\WINNOLT\...") lies on the
// system drive. Returns an empty string when the path has no drive letter and no leading
// backslash, or when a ".." part would leave the drive folder. Case and blanks are kept.
QString HostPath(const QString& suitePath);

// The workstation's system drive as the suite writes it: "C:" unless SystemDrive says else.
QString SystemDrive();

// True when the text looks like a suite path (a drive letter and a colon).
bool IsSuitePath(const QString& path);

}  // namespace vek
