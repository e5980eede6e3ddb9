/*
 * Checks the mapping of DOS paths to host paths and back, against a workstation root that each
 * test sets up for itself. Drives are folders below that root unless an environment variable names
 * another place, and an empty result stands for a refused path. The variables belong to the whole
 * process, so the drive variables are removed again after use.
 */
#include <gtest/gtest.h>

#include "platform/HostPath.h"
#include "tests/support/Workstation.h"

using namespace vek;

TEST(HostPath, DrivesMapUnderTheRootOrTheirOwnVariable) {
  test::Workstation ws;
  EXPECT_EQ(HostPath("C:\\WINNOLT\\SYSTEM\\DISKUNIT.DAT"), ws.Root() + "/C/WINNOLT/SYSTEM/DISKUNIT.DAT");
  EXPECT_EQ(HostPath("d:\\VEKDATA\\SYS\\SYS-FRTG.BTR"), ws.Root() + "/D/VEKDATA/SYS/SYS-FRTG.BTR");
  qputenv("VEK_DRIVE_D", "/srv/data");
  EXPECT_EQ(HostPath("D:\\VEKDATA\\SYS\\SYS-FRTG.BTR"), "/srv/data/VEKDATA/SYS/SYS-FRTG.BTR");
  qunsetenv("VEK_DRIVE_D");
}

TEST(HostPath, CaseAndBlanksAreKeptAndAFolderPathEndsInASlash) {
  test::Workstation ws;
  EXPECT_EQ(HostPath("C:\\VEK    \\VEK\\vek00104.EXE"), ws.Root() + "/C/VEK    /VEK/vek00104.EXE");
  EXPECT_EQ(HostPath("C:\\WINNOLT\\STARTAS\\"), ws.Root() + "/C/WINNOLT/STARTAS/");
}

TEST(HostPath, SystemDriveDefaultsToCAndPathsWithoutDriveUseIt) {
  test::Workstation ws;
  qunsetenv("SystemDrive");
  EXPECT_EQ(SystemDrive(), "C:");
  qputenv("SystemDrive", "E:");
  EXPECT_EQ(SystemDrive(), "E:");
  EXPECT_EQ(HostPath("\\WINNOLT\\X.DAT"), ws.Root() + "/E/WINNOLT/X.DAT");
}

TEST(HostPath, PathsLeavingTheirDriveAreRefused) {
  test::Workstation ws;
  // Blanks after the dots and forward slashes don't get a path through, and neither does a missing
  // leading backslash.
  for (const char* bad : {"C:\\..\\etc\\passwd", "C:\\A\\..\\..\\B", "C:\\A\\.. \\B", "C:\\A/../../B",
                          "relative\\file", ""}) {
    EXPECT_TRUE(HostPath(bad).isEmpty()) << bad;
  }
}

TEST(HostPath, PathBelowDriveLeadsBackWithoutTheDriveLetter) {
  test::Workstation ws;
  EXPECT_EQ(PathBelowDrive(HostPath("D:\\VEKDATA\\SYS\\SYS-FRTG.BTR")), "\\VEKDATA\\SYS\\SYS-FRTG.BTR");
  EXPECT_EQ(PathBelowDrive(ws.Root() + "/E/./VEKDATA//SYS/X.BTR"), "\\VEKDATA\\SYS\\X.BTR");
  // A drive folder inside another drive's: the deeper one is the file's drive.
  qputenv("VEK_DRIVE_F", (ws.Root() + "/C/SHARED").toLocal8Bit());
  // Drive F lies in C's folder SHARED, so taking C as the drive would give \SHARED\VEKDATA\A.BTR.
  EXPECT_EQ(PathBelowDrive(HostPath("F:\\VEKDATA\\A.BTR")), "\\VEKDATA\\A.BTR");
  qunsetenv("VEK_DRIVE_F");
  // A drive's folder itself has nothing below it, and CD merely begins with the same letter as
  // drive C.
  for (const QString& outside : {QString("/etc/passwd"), ws.Root() + "/C", ws.Root() + "/CD/X.BTR", QString()})
    EXPECT_TRUE(PathBelowDrive(outside).isEmpty()) << outside.toStdString();
}
