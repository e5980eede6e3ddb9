// The print selection walked as real processes: the menu's button 4 starts it, a keyed customer
// note goes to the customer print program, whose [ÅTER] starts the selection again.
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include "frame/PROGLOAD.h"
#include "tests/programs/VEK00400/PrintSelectionFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using namespace vek::test;

namespace {

// Runs a chain of separate processes from one test and checks it through the logs they leave in
// C:\CHAINLOG. The test seeds the records, installs the drivers and starts only the menu; after
// that each program starts the next through the link record. The print selection runs twice, so
// its logs are numbered, and the second one shows that the chain came full circle.
class PrintWalkTest : public PrintSelectionTest {
 protected:
  // Takes apart the drivers' "key=[value]" lines: for "notes=[3]" eq is 5 and the size 9, so
  // mid(7, 1) gives "3". A repeated key, such as several messages, is joined with " | ".
  QMap<QString, QString> Log(const QString& name) const {
    QMap<QString, QString> values;
    for (const QString& line :
         QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\" + name + ".TXT")).split('\n', Qt::SkipEmptyParts)) {
      const qsizetype eq = line.indexOf('=');
      const QString key = line.left(eq);
      values[key] += (values.contains(key) ? " | " : "") + line.mid(eq + 2, line.size() - eq - 3);
    }
    return values;
  }
};

TEST_F(PrintWalkTest, MenuButtonFourKeyedCustomerNotePrintProgramAndBack) {
  Heads({SpecHead("000124", "N")},
        {NoteHead("000124", "00", {"RC"}), NoteHead("000123", "01", {"RK"}), NoteHead("000123", "02", {"RKP"})});
  QString signature(252, QChar(' '));
  Put(signature, 1, 4, "AB  ");
  Put(signature, 142, 1, "N");
  ws->CreateDataFile(Workstation::DataPath("\\SYS\\SYS-SIGN.BTR"), 252, 4, {signature});
  ws->InstallProgram(VEK_MENUDRIVER, "VEK00000");
  ws->InstallProgram(VEK_PRINTSELDRIVER, "VEK00400");
  ws->InstallProgram(VEK_PRINTRETURN, "VEK00401");
  qputenv("VEK_MENU_CLICKS", "Cmd004");
  qputenv("VEK_PRINTSEL_STEPS", "CmdNmmr,TxtSnmr=124!");

  // The menu started as the outside start program starts it.
  AUTOLOAD_SetProgramName("VEKSTART");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00000";
  r.makerText = "NOLT";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.returnCode = "U";
  // Preset to non-zero, so a start that never sets the status fails the check.
  short status = 9;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  // The outcome is kept and asserted last, so that a broken chain is reported at the first program
  // that left no log.
  const bool back = WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00400-2.TXT"); });
  qunsetenv("VEK_MENU_CLICKS");
  qunsetenv("VEK_PRINTSEL_STEPS");
  ASSERT_TRUE(ws->Exists("C:\\CHAINLOG\\MENU.TXT")) << "the menu did not run";
  EXPECT_EQ(ws->ReadBytes("C:\\CHAINLOG\\MENU.TXT"), QByteArray("\n")) << "the menu showed messages";
  ASSERT_TRUE(ws->Exists("C:\\CHAINLOG\\VEK00400-1.TXT")) << "the print selection did not run";
  const auto first = Log("VEK00400-1");
  EXPECT_EQ(first.value("message"), QString());
  EXPECT_EQ(first.value("callingProgram"), "VEK00000");
  EXPECT_EQ(first.value("customerList"), "1");
  EXPECT_EQ(first.value("contractList"), "1");
  EXPECT_EQ(first.value("notes"), "3");
  // The driver writes this key only if it survives its steps, so a missing key means the hand-over
  // ended the process.
  EXPECT_EQ(first.value("endedAfterSteps"), QString()) << "the keyed note was not handed over";

  ASSERT_TRUE(ws->Exists("C:\\CHAINLOG\\VEK00401.TXT")) << "the print program did not run";
  const auto print = Log("VEK00401");
  EXPECT_EQ(print.value("status"), "0");
  EXPECT_EQ(print.value("callingProgram"), "VEK00400");
  EXPECT_EQ(print.value("programToStart"), "VEK00401");
  // The keyed 124 arrives as 000124 followed by note 00, filled to 60 characters.
  EXPECT_EQ(print.value("parameter"), Fit("00012400", 60));
  // Blank here is what makes the print program go back to its calling program.
  EXPECT_EQ(print.value("returnToProgram"), QString(8, ' '));
  EXPECT_EQ(print.value("userSignature"), "AB  ");

  ASSERT_TRUE(back) << "[ÅTER] did not start the print selection again";
  const auto second = Log("VEK00400-2");
  EXPECT_EQ(second.value("message"), QString());
  EXPECT_EQ(second.value("callingProgram"), "VEK00401");
  EXPECT_EQ(second.value("customerList"), "1");
  EXPECT_EQ(second.value("endedAfterSteps"), "yes");
}

}  // namespace
