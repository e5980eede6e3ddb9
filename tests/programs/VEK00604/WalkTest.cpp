// The invoice print walked as a real process: handed the invoice as the invoice program's
// [Utskrift] hands it over, it prints it on [OK] and [ÅTER] starts the invoice selection.
#include <QDir>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/PROGLOAD.h"
#include "tests/programs/VEK00604/PrintFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using namespace vek::test;

namespace {

class WalkTest : public PrintProgramTest {
 protected:
  void Install(const char* from, const QString& name) const {
    const QString host = ws->Host("C:\\VEKPROG\\VEK\\" + name + ".EXE");
    QFile::remove(host);
    ASSERT_TRUE(QFile::copy(from, host)) << host.toStdString();
    QFile::setPermissions(host, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

TEST_F(WalkTest, HandedOverTheInvoicePrintsItAndAterStartsTheSelection) {
  Install(VEK_PRINTDRIVER, "VEK00604");
  Install(VEK_CHAINPROG, "VEK00600");
  qputenv("VEK_VEK00604_CLICKS", "CmdKlar,CmdExit");

  // What the invoice program's [Utskrift] hands over: the invoice, its specification, and
  // the selection as the program to return to.
  AUTOLOAD_SetProgramName("VEK00602");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00604";
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit("000601", 60);
  r.extraParameter = "000105";
  r.returnToProgram = "VEK00600";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  const bool walked = WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\STEP0.TXT"); }, 60000);
  qunsetenv("VEK_VEK00604_CLICKS");
  ASSERT_TRUE(walked) << "the selection was not started";
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00604.TXT"); }));
  const QStringList log = QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\VEK00604.TXT")).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(log.size(), 2) << log.join('\n').toStdString();
  EXPECT_TRUE(log[1].startsWith(U("Önskad UTSKRIFT av 'FAKTURA' är UTFÖRD med 1 sida!"))) << log[1].toStdString();
  EXPECT_EQ(QDir(ws->Host("C:\\WINNOLT\\SYSTEM\\PDF")).entryList({"VEK00604-*.pdf"}, QDir::Files).size(), 1);
  EXPECT_EQ(Cut(Head(), 881, 1), "J");
  const QString step = QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\STEP0.TXT"));
  EXPECT_TRUE(step.contains("programName=[VEK00600]")) << step.toStdString();
  EXPECT_TRUE(step.contains("callingProgram=[VEK00604]")) << step.toStdString();
  EXPECT_TRUE(step.contains("parameter=[" + QString(60, ' ') + "]")) << step.toStdString();
}

}  // namespace
