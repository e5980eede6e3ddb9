// Reading DISKUNIT.DAT: fields, the mode's settings drive and switch defaults, line
// widths, and the failures that stop a start.
#include <gtest/gtest.h>

#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/OPENFILE.h"
#include "tests/support/FrameFixture.h"

// Failures show texts, not bytes.

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::Workstation;

// Writes variants of the settings file, runs DISKUNIT_Read and compares its status, the shared
// DiskUnit() settings and the messages shown. The status is 0 for a usable file and 1 for a
// failure, which also shows exactly one message of level 3. DiskUnit() is shared between reads, so
// tests that loop over files reset it before each one. Success and failure alike must leave the
// form enabled.
const QString kPath = "C:\\WINNOLT\\SYSTEM\\DISKUNIT.DAT";

class DiskUnitTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
  // The default file with line 1's mode and line 9 replaced (nullptr: eight lines).
  void WriteFile(const QString& mode, const char* line9) {
    QStringList lines = Workstation::DefaultDiskUnit().mid(0, 8);
    lines[0] = "INSTALLTXT" + mode + " 001";
    if (line9) lines << QString::fromUtf8(line9);
    ws->WriteDiskUnit(lines);
  }
  short Read() {
    short status = -1;
    DISKUNIT_Read(status);
    return status;
  }
};

TEST_F(DiskUnitTest, ReadsEveryField) {
  ws->WriteDiskUnit({"INSTALLTXTA 001", "C:", "D:", "E:", "VEKPROG", "VEKDATA", QString::fromUtf8("SÅGVERK·NORR"),
                     "C:F:", "JN"});
  EXPECT_EQ(Read(), 0);
  const DiskUnitSettings& d = DiskUnit();
  EXPECT_EQ(d.installationText, "INSTALLTXT");
  EXPECT_EQ(d.mode, "A");
  EXPECT_EQ(d.line1Code, "001");
  EXPECT_EQ(d.programDrive, "C:");
  EXPECT_EQ(d.dataDrive, "D:");
  EXPECT_EQ(d.thirdDrive, "E:");
  EXPECT_EQ(d.programFolder, "VEKPROG");
  EXPECT_EQ(d.dataFolder, "VEKDATA");
  EXPECT_EQ(d.line7Text, QString::fromUtf8("SÅGVERK·NORR"));  // code page 1252 bytes
  EXPECT_EQ(d.settingsDriveA, "C:");
  EXPECT_EQ(d.settingsDriveN, "F:");
  EXPECT_EQ(d.settingsDrive, "C:");
  EXPECT_EQ(d.switch1, "J");
  EXPECT_EQ(d.switch2, "N");
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_FALSE(OPENFILE_IsOpen(1));
  EXPECT_TRUE(form->isEnabled());
}

TEST_F(DiskUnitTest, ModeChoosesSettingsDriveAndDefaultsTheSwitches) {
  struct Case {
    const char* mode;
    const char* line9;  // nullptr: the file has eight lines
    const char* drive;
    const char* switch1;
    const char* switch2;
  };
  const Case cases[] = {
      {"A", nullptr, "C:", "J", "N"}, {"N", nullptr, "F:", "N", "J"}, {"X", nullptr, "", "*", "*"},
      {"A", "NJ", "C:", "N", "J"},    {"N", "NJ", "F:", "N", "J"},    {"A", "J N", "C:", "J", "N"},
      {"A", "X", "C:", "J", "N"},     {"N", "X", "F:", "N", "J"},     {"X", "X", "", "X", "X"},
      {"N", "JXN", "F:", "J", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " / " + (c.line9 ? c.line9 : "(8 lines)"));
    // Without this, values from the case before could pass for values read now.
    DiskUnit() = DiskUnitSettings();
    WriteFile(c.mode, c.line9);
    // Even the unknown mode X is no failure; it only leaves the settings drive empty.
    EXPECT_EQ(Read(), 0);
    EXPECT_EQ(DiskUnit().settingsDrive, c.drive);
    EXPECT_EQ(DiskUnit().switch1, c.switch1);
    EXPECT_EQ(DiskUnit().switch2, c.switch2);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(DiskUnitTest, LinesAreCutOrPaddedToTheirFields) {
  ws->WriteDiskUnit({"INSTALLTXTA 001EXTRA", "C:\\", "D", "E:", "VEK", "VEKDATALONG", "LINE SEVEN IS LONG", "C:F:X",
                     "JN"});
  EXPECT_EQ(Read(), 0);
  const DiskUnitSettings& d = DiskUnit();
  EXPECT_EQ(d.line1Code, "001");
  EXPECT_EQ(d.programDrive, "C:");
  EXPECT_EQ(d.dataDrive, "D ");
  EXPECT_EQ(d.programFolder, "VEK    ");  // the blanks stay in every path built from it
  EXPECT_EQ(d.dataFolder, "VEKDATA");
  EXPECT_EQ(d.line7Text, "LINE SEVEN I");
  EXPECT_EQ(d.settingsDriveN, "F:");
}

TEST_F(DiskUnitTest, FailuresAreReportedWithStatusOne) {
  // Too few lines and too short a line are told apart: running out of lines gives error 62, a line
  // without its required part gives error 5.
  const QString readError = "Filen '" + kPath + QString::fromUtf8("' kan EJ läsas!") +
                            "\r\n\r\nFel: 62 · Anropat: DISKUNIT\r\n\r\nInput past end of file";
  const QString incomplete = "Filen '" + kPath + QString::fromUtf8("' är EJ komplett!") +
                             "\r\n\r\nFel: 5 · Anropat: DISKUNIT\r\n\r\nInvalid procedure call or argument";
  struct Case {
    const char* what;
    QStringList lines;
    QString message;
    const char* switch1;  // after the mode ran on what was read
  };
  QStringList seven = Workstation::DefaultDiskUnit().mid(0, 7);
  QStringList shortLine1 = Workstation::DefaultDiskUnit();
  shortLine1[0] = "INSTALLTXT";
  QStringList shortLine8 = Workstation::DefaultDiskUnit();
  // A missing second drive is an error, unlike a short drive line, which is padded.
  shortLine8[7] = "C:";
  const Case cases[] = {
      {"seven lines", seven, readError, "J"},
      {"empty file", {}, readError, ""},
      {"line 1 without the mode", shortLine1, incomplete, ""},
      {"line 8 without the second drive", shortLine8, incomplete, "J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages from the case before would otherwise be counted in the size check below.
    dialogs::Clear();
    DiskUnit() = DiskUnitSettings();
    // A file of no bytes still exists, so this must give the read error and not the message for a
    // missing file.
    if (c.lines.isEmpty()) ws->WriteBytes(kPath, {});
    else ws->WriteDiskUnit(c.lines);
    EXPECT_EQ(Read(), 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, c.message);
    EXPECT_EQ(Shown()[0].level, 3);
    EXPECT_EQ(DiskUnit().switch1, c.switch1);
    // The file must be closed on the failing paths too.
    EXPECT_FALSE(OPENFILE_IsOpen(1));
    EXPECT_TRUE(form->isEnabled());
  }
}

TEST_F(DiskUnitTest, MissingFileIsReportedAndNothingRead) {
  QFile::remove(ws->Host(kPath));
  EXPECT_EQ(Read(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, "Filen 'C:\\WINNOLT\\SYSTEM\\DISKUNIT.DAT' finns EJ skapad!");
  EXPECT_EQ(Shown()[0].level, 3);
  // An empty mode shows that the settings were left untouched.
  EXPECT_TRUE(DiskUnit().mode.isEmpty());
  EXPECT_TRUE(form->isEnabled());
}

}  // namespace
