// The contract-position chain walked as real processes on the demo workstation: the
// specification's [Tillägg] for the call-off contract of the represented customer, the five
// steps, [OK] saving the position with its index and call-off records and going back to the
// specification; then a second position left by the window's close box, which deletes it
// and goes back to the packaging step.
#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/programs/VEK00200/ChainWalk.h"
#include "tests/records/RecordText.h"
#include "tools/vekdemo/DemoWorkstation.h"

using namespace vek;
using namespace vek::test;

namespace {

class ChainWalkTest : public SelectionTest {
 protected:
  static QString Logs() {
    QString all;
    for (const char* p : {"VEK00201", "VEK00205", "VEK00206", "VEK00207", "VEK00208", "VEK00209"})
      all += QString(" ") + p + ": " + walk::ChainLog(p).join(" || ");
    return all;
  }
  static QString Stored(const char* file, const QString& prefix) {
    for (const QString& r : StoredRecords(QString("D:\\VEKDATA\\QEM\\") + file))
      if (r.startsWith(prefix)) return r;
    return QString();
  }
  // What the contract selection's [Nästa] hands over for contract 004721, call-off 001.
  static void StartSpecification() {
    AUTOLOAD_SetProgramName("VEK00200");
    AUTOLOAD_InitGlobals();
    LinkArea() = LinkAreaRecord();
    walk::StartHandedOver("VEK00201", "004721001", "J");
  }
};

TEST_F(ChainWalkTest, TillaggThroughTheFiveStepsOkAndAter) {
  QTemporaryDir programs;
  const char* const drivers[][2] = {{"VEK00201", VEK_DRIVER_VEK00201}, {"VEK00205", VEK_DRIVER_VEK00205},
                                    {"VEK00206", VEK_DRIVER_VEK00206}, {"VEK00207", VEK_DRIVER_VEK00207},
                                    {"VEK00208", VEK_DRIVER_VEK00208}, {"VEK00209", VEK_DRIVER_VEK00209}};
  for (const auto& d : drivers) walk::InstallDriver(d[1], programs, d[0]);
  QTemporaryDir root;
  ASSERT_NO_FATAL_FAILURE(walk::BuildWorkstation(programs, root));

  const char* const settings[][2] = {
      {"VEK_VEK00201_FROM", "VEK00200"},
      {"VEK_VEK00201_CLICKS", "CmdXtra"},
      {"VEK_VEK00205_FROM", "VEK00201"},
      {"VEK_VEK00205_CLICKS", "CmdNytt,CmdKlar"},
      {"VEK_VEK00206_FROM", "VEK00205"},
      {"VEK_VEK00206_CLICKS", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdKlar"},
      {"VEK_VEK00207_FROM", "VEK00206"},
      // The second thickness, its first width, M3, ST, one decimal.
      {"VEK_VEK00207_CLICKS", "CmdUpp,CmdSpara,CmdSpara,CmdUpp,CmdUpp,CmdUpp,CmdSpara,CmdSpara,CmdNmr_1,CmdKlar"},
      {"VEK_VEK00208_FROM", "VEK00207"},
      {"VEK_VEK00208_CLICKS", "CmdUpp,CmdSpara,CmdUpp,CmdSpara,CmdSpara,CmdKlar"},
      {"VEK_VEK00209_FROM", "VEK00208"},
      // Quantity 12, the list price, the discount offered, [OK].
      {"VEK_VEK00209_CLICKS", "CmdNmr_1,CmdNmr_2,CmdSpara,CmdSpara,CmdSpara,CmdKlar"},
  };
  for (const auto& s : settings) qputenv(s[0], s[1]);
  StartSpecification();
  bool walked =
      WaitFor([] { return walk::ChainLog("VEK00201").size() >= 2 && !walk::ChainLog("VEK00209").isEmpty(); }, 120000);
  ASSERT_TRUE(walked) << Logs().toStdString();

  const QString handed = "[" + Fit("004721001", 60) + "]";
  const QString withPosition = "[" + Fit("004721001001", 60) + "]";
  EXPECT_EQ(walk::ChainLog("VEK00201"),
            QStringList({"from=VEK00200 parameter=" + handed, "from=VEK00209 parameter=" + handed}))
      << Logs().toStdString();
  EXPECT_EQ(walk::ChainLog("VEK00209"), QStringList({"from=VEK00208 parameter=" + withPosition}));
  // Step 5 took the list price of the associated customer's class 3 per piece.
  const QString p = Stored("QEM-KTPD.BTR", "001K004721001");
  const QString product = "F02 45.0120.00010000";
  EXPECT_EQ(Cut(p, 14, 20), product);
  EXPECT_EQ(Cut(p, 197, 13), "31     12.0M3");
  EXPECT_EQ(Cut(p, 214, 13), "0ST     41.00");
  EXPECT_EQ(Cut(p, 240, 15), "     41.00 0.00");
  EXPECT_EQ(Cut(p, 436, 1), "E");
  EXPECT_EQ(Cut(p, 495, 4), demo::kDemoSignature);
  EXPECT_FALSE(Stored("QEM-KTPI.BTR", "001" + product + "K004721001").isEmpty());
  QString day = QString::number(QDate::currentDate().dayOfYear());
  day = day.rightJustified(3, QChar('0'));
  const QString a = Stored("QEM-ARPD.BTR", "001A004721001001" + day);
  EXPECT_EQ(Cut(a, 20, 20), product);
  EXPECT_EQ(Cut(a, 205, 9), "     12.0");
  EXPECT_FALSE(Stored("QEM-ARPI.BTR", "001" + product + "A004721001001" + day).isEmpty());
  EXPECT_FALSE(Stored("QEM-ARSN.BTR", "001A004721001001" + day).isEmpty());

  // A second position, left by the close box: deleted, and the packaging step again.
  qputenv("VEK_VEK00209_CLICKS", "CmdNmr_5,Close");
  StartSpecification();
  const QString second = "from=VEK00209 parameter=[" + Fit("004721001002", 60) + "]";
  walked = WaitFor([&] { return walk::ChainLog("VEK00208").contains(second); }, 120000);
  for (const auto& s : settings) qunsetenv(s[0]);
  ASSERT_TRUE(walked) << Logs().toStdString();
  EXPECT_TRUE(Stored("QEM-KTPD.BTR", "001K004721002").isEmpty());
  EXPECT_FALSE(Stored("QEM-KTPD.BTR", "001K004721001").isEmpty());
}

}  // namespace
