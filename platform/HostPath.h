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

// The way back for files that several workstations share: the part of a host path below
// the drive folder it lies in, written as the suite writes it ("\VEKDATA\SYS\SYS-FRTG.BTR"),
// without the drive letter, which each workstation chooses for itself. Empty when the path
// lies in no drive folder. The deepest drive folder wins where one lies inside another.
QString PathBelowDrive(const QString& hostPath);

// True when the text looks like a suite path (a drive letter and a colon).
bool IsSuitePath(const QString& path);

}  // namespace vek
