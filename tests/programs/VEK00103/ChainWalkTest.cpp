// The specification walked as a real process: started through the hand-over the customer
// selection's [Nästa] writes, its [ÅTER] starts the customer selection again, here the
// recording chain program, which notes what it received.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/PROGLOAD.h"
#include "platform/HostPath.h"
#include "tests/programs/VEK00103/SpecFixture.h"
#include "tests/records/RecordText.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::WaitFor;

namespace {

class ChainWalkTest : public vek::test::SpecTest {
 protected:
};

TEST_F(ChainWalkTest, NextOfTheCustomerSelectionStartsTheSpecificationAndReturnGoesBack) {
  BuildData({{"000005", "      ", "   ", "20221005", "T"}});
  ws->InstallProgram(VEK_SPECDRIVER, "VEK00103");
  ws->InstallProgram(VEK_CHAINPROG, "VEK00102");
  qputenv("VEK_VEK00103_CLICKS", "CmdExit");

  // What the customer selection's [Nästa] hands over: country, group, customer; the work name.
  AUTOLOAD_SetProgramName("VEK00102");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00103";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("     000101", 60);
  r.extraParameter = "BYGGE 7";
  r.returnCode = "U";
  r.homeProgram = "VEK00102";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  const bool walked = WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\STEP0.TXT"); });
  qunsetenv("VEK_VEK00103_CLICKS");
  ASSERT_TRUE(walked) << "the selection was not started again";
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00103.TXT"); }));
  // The specification received the customer and showed no message.
  EXPECT_EQ(QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\VEK00103.TXT")),
            "parameter=[" + Fit("     000101", 60) + "]\n");
  const QString step = QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\STEP0.TXT"));
  EXPECT_TRUE(step.contains("status=[0]")) << step.toStdString();
  EXPECT_TRUE(step.contains("programName=[VEK00102]")) << step.toStdString();
  EXPECT_TRUE(step.contains("callingProgram=[VEK00103]")) << step.toStdString();
  // Country and group handed back (blank for a company without them), no work name.
  EXPECT_TRUE(step.contains("parameter=[" + QString(60, ' ') + "]")) << step.toStdString();
  EXPECT_TRUE(step.contains("extraParameter=[]")) << step.toStdString();
}

TEST_F(ChainWalkTest, NewSpecificationGoesOnToTheDeliveryDetailsThroughItsHandOver) {
  BuildData({});
  ws->InstallProgram(VEK_SPECDRIVER, "VEK00103");
  QFile::remove(ws->Host("C:\\VEKPROG\\VEK\\VEK00104.EXE"));  // the details program is not installed
  // The number allocated ([Ja] is the question's default), the head answered, [NÄSTA].
  qputenv("VEK_VEK00103_CLICKS", "CmdSpara,CmdNkod,CmdNkod,CmdNkod,CmdNmr_1,CmdKlar");

  AUTOLOAD_SetProgramName("VEK00102");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00103";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("     000101", 60);
  r.extraParameter = "BYGGE 7";
  r.returnCode = "U";
  r.homeProgram = "VEK00102";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  const bool walked = WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00103.TXT"); });
  qunsetenv("VEK_VEK00103_CLICKS");
  ASSERT_TRUE(walked) << "the specification did not end";
  const QString log = QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\VEK00103.TXT"));
  EXPECT_TRUE(log.contains(QString::fromUtf8("Skall DATA-posten '000011' skapas NY till SPECIFIKATIONS-registret?")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QString::fromUtf8("VEK00104.EXE' finns EJ på DISK-enheten!"))) << log.toStdString();
  // What the delivery details would have received.
  const HandedOver h = ReadHandOver();
  EXPECT_EQ(h.program, "VEK00104");
  EXPECT_EQ(h.parameter, Fit("000011", 60));
  EXPECT_EQ(h.line4, "");
  // The specification is there, with its note head.
  EXPECT_EQ(Cut(vek::test::StoredRecords(kHeads).value(0), 1, 10), "001S000011");
  EXPECT_EQ(Cut(vek::test::StoredRecords(vek::test::DataFile("\\QEM\\QEM-FSHD.BTR")).value(0), 1, 12), "001S00001100");
}

}  // namespace
