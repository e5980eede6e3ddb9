// The contract delivery walked as real processes: the delivery-note program VEK00203 goes on
// with [Nästa] to the package linking VEK00204, a scan there links a package, and [ÅTER]
// leads back to VEK00203.
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/PROGLOAD.h"
#include "records/MOF/MOF_DATA.h"
#include "tests/programs/VEK00106/FormFixture.h"
#include "tests/support/WaitFor.h"

using namespace vek;
using vek::test::FormData;
using vek::test::RecordText;
using vek::test::WaitFor;

namespace {

class WalkTest : public vek::test::FormTest {
 protected:
  // One line a run of a program, as the walk driver appends them.
  QStringList Lines(const char* path) const {
    return ws->Exists(path) ? QString::fromUtf8(ws->ReadBytes(path)).split('\n', Qt::SkipEmptyParts) : QStringList();
  }
};

TEST_F(WalkTest, NoteProgramLinkingAScanAndBack) {
  FormData d;
  d.contract = true;
  BuildData(d);
  // What the delivery-note program reads besides: its code lists and the languages.
  QStringList codes;
  for (const char* code : {"LV01Fritt levererat", "LS01Bil            ", "ICT1EXW Ex Works   "})
    codes << RecordText(kShippingCodeRecordLength, {{1, QString(code).left(4)}, {17, QString(code).mid(4)}});
  ws->CreateDataFile(Data("\\MOF\\MOF-DATA.BTR"), kShippingCodeRecordLength, kShippingCodeKeyLength, codes);
  ws->WriteLines("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT", {"SVENSKA", "ENGELSKA"});
  ws->InstallProgram(VEK_DRIVER_VEK00203, "VEK00203");
  ws->InstallProgram(VEK_DRIVER_VEK00204, "VEK00204");
  // VEK00203: [Klart] on the empty number makes the next note, 02 ([Ja] its default), then [Nästa].
  qputenv("VEK_VEK00203_FROM", "VEK00202");
  qputenv("VEK_VEK00203_CLICKS", "CmdSpara,CmdKlar");
  qputenv("VEK_VEK00204_FROM", "VEK00203");
  qputenv("VEK_VEK00204_TYPE", "TxtSkod=F1000010001");
  qputenv("VEK_VEK00204_CLICKS", "CmdExit");

  AUTOLOAD_SetProgramName("VEK00202");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00203";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("00012301", 60);
  r.returnCode = "U";
  r.homeProgram = "VEK00200";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  const bool walked = WaitFor([&] { return Lines("C:\\CHAINLOG\\VEK00203.TXT").size() >= 2; }, 90000);
  for (const char* name : {"VEK_VEK00203_FROM", "VEK_VEK00203_CLICKS", "VEK_VEK00204_FROM", "VEK_VEK00204_TYPE",
                           "VEK_VEK00204_CLICKS"})
    qunsetenv(name);
  const QStringList notes = Lines("C:\\CHAINLOG\\VEK00203.TXT");
  const QStringList linking = Lines("C:\\CHAINLOG\\VEK00204.TXT");
  ASSERT_TRUE(walked) << "notes " << notes.join('|').toStdString() << " linking "
                      << linking.join('|').toStdString();
  EXPECT_TRUE(notes[0].startsWith("from=VEK00202 parameter=[00012301")) << notes[0].toStdString();
  ASSERT_EQ(linking.size(), 1);
  // The scan was linked without a message, then [ÅTER] went back with the note.
  EXPECT_EQ(linking[0], "from=VEK00203 parameter=[" + Fit("00012302", 60) + "]");
  EXPECT_EQ(notes[1], "from=VEK00204 parameter=[" + Fit("00012302", 60) + "]");
  const QString position = StoredWith("\\QEM\\QEM-LSPD.BTR", "001S0001230200F1000010001");
  ASSERT_FALSE(position.isEmpty());
  EXPECT_EQ(Cut(position, 26, 7), "K004711");
  EXPECT_EQ(Cut(StoredWith("\\WUT\\WUT-PSFL.BTR", "0011000010001"), 425, 6), "000123");
}

}  // namespace
