// The delivery-note program walked as a real process: started through the hand-over that the
// delivery details of the specification write, a new note made and [Nästa] pressed; the
// package linking is not installed, so the hand-over file it would read stays for the test.
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/PROGLOAD.h"
#include "tests/programs/VEK00105/NoteFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::NoteHeadText;
using vek::test::NoteSpec;
using vek::test::WaitFor;

namespace {

class ChainWalkTest : public vek::test::NoteTest {};

TEST_F(ChainWalkTest, NewNoteGoesOnToThePackageLinkingThroughItsHandOver) {
  BuildData({NoteSpec{}}, {NoteHeadText("000456", "01")});
  ws->InstallProgram(VEK_NOTEDRIVER, "VEK00105");
  QFile::remove(ws->Host("C:\\VEKPROG\\VEK\\VEK00106.EXE"));
  // [Klart] on the empty number: note 02 proposed, [Ja] its default; then [Nästa].
  qputenv("VEK_VEK00105_CLICKS", "CmdSpara,CmdKlar");

  AUTOLOAD_SetProgramName("VEK00104");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00105";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "123";
  r.parameter = Fit("000456", 60);
  r.returnCode = "U";
  r.homeProgram = "VEK00102";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  const bool walked = WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00105.TXT"); }, 60000);
  qunsetenv("VEK_VEK00105_CLICKS");
  ASSERT_TRUE(walked) << "the delivery-note program did not end";
  const QString log = QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\VEK00105.TXT"));
  EXPECT_TRUE(log.contains(QString::fromUtf8("Skall DATA-posten '02' skapas NY till FÖLJESEDELS-registret?")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QString::fromUtf8("VEK00106.EXE' finns EJ på DISK-enheten!"))) << log.toStdString();
  const HandedOver h = ReadHandOver();
  EXPECT_EQ(h.program, "VEK00106");
  EXPECT_EQ(h.parameter, Fit("00045602", 60));
  EXPECT_EQ(Cut(Note("123S00045602"), 1, 12), "123S00045602");
}

}  // namespace
