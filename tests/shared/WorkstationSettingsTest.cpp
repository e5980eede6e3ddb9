// The workstation settings string: its columns, the defaults that replace what is missing or
// not allowed, what a later read keeps, and a settings file that cannot be read.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "platform/HostPath.h"
#include "shared/GETSETUP.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

class WorkstationSettingsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
  // The QSettings object is local on purpose: its destructor writes the value to the file, so a
  // Read that follows finds it there.
  void Store(const QString& text) const {
    QSettings ini(HostPath(GETSETUP_SettingsPath()), QSettings::IniFormat);
    ini.setValue("STANDARD/NOLT/KOD", text);
  }
  short Read() const {
    short status = -1;
    GETSETUP_ReadSettings(status);
    return status;
  }
};

// The columns are fixed: value 10, separator code 3, installation 3 and two switches of 1, with a
// blank between them. Up to switchA that makes 10+1+3+1+3+1+1 = 20 characters, and the window
// switch is the 22nd. Unknown codes fall back to SKV and DEB, and a lower-case "j" counts as N.
TEST_F(WorkstationSettingsTest, FieldsAndDefaultsAsOneTable) {
  struct Case {
    const char* text;  // nullptr: key absent
    const char* separatorCode;
    const char* separator;
    const char* installation;
    const char* switchA;
    const char* window;
    const char* value;
  };
  const Case cases[] = {
      {nullptr, "SKV", ";", "DEB", "N", "N", ""},
      // Exactly 20 characters: everything but the window switch.
      {"STATION 01 CSV GYF J", "CSV", ",", "GYF", "J", "N", "STATION 01"},
      {"STATION 01 TAB JEP N J", "TAB", "\t", "JEP", "N", "J", "STATION 01"},
      {"STATION 01 XYZ HOK X j", "SKV", ";", "DEB", "N", "N", "STATION 01"},
      {"STATION 01 SKV MYX J J plus more", "SKV", ";", "MYX", "J", "J", "STATION 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(absent)");
    // A read may keep earlier values, so each row starts from fresh settings. The stored key,
    // however, stays in the file, so the row without a key must remain the first.
    Settings() = WorkstationSettings();
    if (c.text) Store(c.text);
    EXPECT_EQ(Read(), 0);
    const WorkstationSettings& s = Settings();
    EXPECT_EQ(s.separatorCode, c.separatorCode);
    EXPECT_EQ(s.separator, c.separator);
    EXPECT_EQ(s.installationCode, c.installation);
    EXPECT_EQ(s.switchA, c.switchA);
    EXPECT_EQ(s.windowSwitch, c.window);
    EXPECT_EQ(s.workstationValue, c.value);
  }
  EXPECT_TRUE(Shown().isEmpty());
}

// "KORT" ends before the separator column. The installation code then falls back to DEB, while the
// separator and both switches keep what the first read set.
TEST_F(WorkstationSettingsTest, ALaterShortStringKeepsSeparatorAndSwitches) {
  Store("STATION 01 CSV GYF J J");
  ASSERT_EQ(Read(), 0);
  Store("KORT");
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(Settings().installationCode, "DEB");
  EXPECT_EQ(Settings().separatorCode, "CSV");
  EXPECT_EQ(Settings().separator, ",");
  EXPECT_EQ(Settings().switchA, "J");
  EXPECT_EQ(Settings().windowSwitch, "J");
}

TEST_F(WorkstationSettingsTest, AnUnreadableSettingsFileIsReportedAndKeepsTheState) {
  Store("STATION 01 TAB JEP J J");
  ASSERT_EQ(Read(), 0);
  // A folder where the settings file should be: there, but not readable as settings.
  const QString host = HostPath(GETSETUP_SettingsPath());
  // The file has to go first, because mkpath cannot make a folder where a file of that name
  // exists.
  ASSERT_TRUE(QFile::remove(host));
  ASSERT_TRUE(QDir().mkpath(host));
  EXPECT_EQ(Read(), 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown().last().level, 3);
  EXPECT_TRUE(ReportBody(Shown().last()).startsWith(QString::fromUtf8("Avsedd LÄSNING från REGISTRET för WINDOWS misslyckad!")));
  // A failed read differs from a short string: here the installation code is kept too and does not
  // fall back to DEB.
  EXPECT_EQ(Settings().separatorCode, "TAB");
  EXPECT_EQ(Settings().installationCode, "JEP");
}

}  // namespace
