// The package stock query walked as a real process: started beside a running program as the
// package change program's [Fråga] starts it, it lists the store handed over and completes its
// sort index; its [STÄNG] ends it while the starter runs on.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include "frame/PROGLOAD.h"
#include "tests/programs/VEK000PL/PackageListFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::Package;
using vek::test::PackageListTest;
using vek::test::StoredRecords;
using vek::test::WaitFor;

namespace {

class QueryWalkTest : public PackageListTest {
 protected:
  QMap<QString, QStringList> Log() const {
    QMap<QString, QStringList> values;
    for (const QString& line : QString::fromUtf8(ws->ReadBytes(kLog)).split('\n', Qt::SkipEmptyParts)) {
      const qsizetype eq = line.indexOf('=');
      values[line.left(eq)] << line.mid(eq + 2, line.size() - eq - 3);
    }
    return values;
  }
  const QString kLog = "C:\\CHAINLOG\\PL.TXT";
};

TEST_F(QueryWalkTest, StartedBesideTheChangeProgramStangEndsItAndTheStarterRunsOn) {
  Packages("H", {Package("000201", "    "), Package("000202", "0001", {{425, "000009"}}),
                 Package("000203", "    ")});
  ws->InstallProgram(VEK_PLDRIVER, "VEK000PL");
  qputenv("VEK_PL_CLICKS", "CmdExit");

  // The package change program, running, asks about its package's store.
  AUTOLOAD_SetProgramName("VEK000VP");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK000PL";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("000201", 60);
  r.parameterKind = "H";
  r.returnCode = "U";
  r.homeProgram = "VEK00101";
  r.returnToProgram = "VEK00101";
  short status = 9;
  PROGLOAD_StartWithoutReturnProgram(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(LinkArea().returnToProgram, "VEK00101");

  ASSERT_TRUE(WaitFor([&] { return ws->Exists(kLog); })) << "the query did not end";
  qunsetenv("VEK_PL_CLICKS");
  const auto got = Log();
  EXPECT_EQ(got.value("message"), QStringList()) << got.value("message").join(" | ").toStdString();
  EXPECT_EQ(got.value("store"), QStringList{"H"});
  EXPECT_EQ(got.value("storeName"), QStringList{"HYVELLAGRET"});
  EXPECT_EQ(got.value("rows"), QStringList{"2"});
  EXPECT_EQ(got.value("row1"), QStringList{"000201"});
  EXPECT_EQ(got.value("callingProgram"), QStringList{"VEK000VP"});
  EXPECT_EQ(got.value("returnToProgram"), QStringList{QString(8, ' ')});
  EXPECT_EQ(got.value("endedByClick"), QStringList{"yes"});

  // The query handed nothing over and wrote only the store's sort-index entries.
  EXPECT_FALSE(ws->Exists("C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT"));
  QStringList keys;
  for (const QString& e : StoredRecords(test::IndexFile("H"))) keys << e.left(33);
  EXPECT_EQ(keys, (QStringList{"001F02SKU12022.0095.018000201    ", "001F02SKU12022.0095.018000203    "}));
  // The starter is still there.
  EXPECT_EQ(ended, 0);
}

}  // namespace
