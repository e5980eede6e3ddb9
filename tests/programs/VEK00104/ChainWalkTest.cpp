// The delivery-details program walked as a real process: started through the hand-over file
// that the delivery address writes, [Nästa] pressed at once; the package linking is not
// installed, so the hand-over file it would read stays for the test.
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/PROGLOAD.h"
#include "tests/programs/VEK00104/DetailsFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::DetailsSpec;
using vek::test::WaitFor;

namespace {

class ChainWalkTest : public vek::test::DetailsTest {};

TEST_F(ChainWalkTest, TheDeliveryAddressHandsOverAndNextWritesNoteZero) {
  BuildData(DetailsSpec{});
  ws->InstallProgram(VEK_DETAILSDRIVER, "VEK00104");
  QFile::remove(ws->Host("C:\\VEKPROG\\VEK\\VEK00106.EXE"));
  qputenv("VEK_VEK00104_CLICKS", "CmdKlar");

  // As the delivery address leaves for the details: the parameter passed on, line 4 emptied.
  AUTOLOAD_SetProgramName("VEK001LA");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00104";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "123";
  r.parameter = Fit("000456", 60);
  r.parameterKind = "J";
  r.returnCode = "U";
  r.homeProgram = "VEK00102";
  r.extraParameter.clear();
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  const bool walked = WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00104.TXT"); }, 60000);
  qunsetenv("VEK_VEK00104_CLICKS");
  ASSERT_TRUE(walked) << "the delivery-details program did not end";
  const QString log = QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\VEK00104.TXT"));
  EXPECT_TRUE(log.startsWith("parameter=[" + Fit("000456", 60) + "]")) << log.toStdString();
  EXPECT_TRUE(log.contains(QString::fromUtf8("VEK00106.EXE' finns EJ på DISK-enheten!"))) << log.toStdString();
  const HandedOver h = ReadHandOver();
  EXPECT_EQ(h.program, "VEK00106");
  EXPECT_EQ(h.parameter, Fit("00045600", 60));
  EXPECT_EQ(h.line4, "");
  EXPECT_EQ(h.flag64, "J");
  EXPECT_EQ(Cut(Stored(kNotes, "123S00045600"), 1, 12), "123S00045600");
  EXPECT_EQ(Cut(Stored(kHeads, "123S000456"), 751, 4), "AB  ");
}

}  // namespace
