// The contract side of the invoice positions program as a real process: started from the
// registration's hand-over with the invoice number, [OK] builds the invoice and [ÅTER] starts
// the registration with the specification.
#include "tests/programs/VEK00702/ContractPositionsFixture.h"

#include "frame/PROGLOAD.h"

using namespace vek;
using namespace vek::test;

namespace {

class ContractPositionsWalkTest : public ContractPositionsFixture {
 protected:
  QStringList Log(const char* program) const {
    return QString::fromUtf8(ws->ReadBytes(QString("C:\\CHAINLOG\\") + program + ".TXT")).split('\n');
  }
};

TEST_F(ContractPositionsWalkTest, StartedByTheRegistrationItBuildsAndGoesBack) {
  records["\\QEM\\QEM-KTPD.BTR"] << ContractPosition("001");
  records["\\QEM\\QEM-LSPD.BTR"] << ContractSpecPosition("01", "200001");
  records["\\WUT\\WUT-PSFL.BTR"] << ContractPackage("200001");
  CreateFiles();
  ws->InstallProgram(VEK_POSITIONSDRIVER_VEK00702, "VEK00702");
  qputenv("VEK_VEK00702_CLICKS", "CmdKlar,CmdExit");

  // What the registration's [Nästa] hands over: the invoice.
  AUTOLOAD_SetProgramName("VEK00701");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00702";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("000124", 60);
  r.returnCode = " ";
  r.homeProgram = "VEK00000";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  qunsetenv("VEK_VEK00702_CLICKS");
  ASSERT_EQ(status, 0);

  // The positions program writes its log as its process ends, which may be after the stand-in ran.
  ASSERT_TRUE(WaitFor(
      [&] {
        return QFileInfo::exists(ws->Host(kProgramFolder + "VEK00701.EXE") + ".ran") &&
               Log("VEK00702").join('\n').contains("handedParameter=");
      },
      30000))
      << Log("VEK00702").join('\n').toStdString();
  const QStringList positions = Log("VEK00702");
  EXPECT_TRUE(positions.contains("parameter=[" + Fit("000124", 60) + "]")) << positions.join('\n').toStdString();
  EXPECT_FALSE(positions.join('\n').contains("shown=")) << positions.join('\n').toStdString();
  EXPECT_TRUE(positions.contains("handedTo=[VEK00701]"));
  EXPECT_TRUE(positions.contains("handedParameter=[" + Fit("000100", 60) + "]"));
  ASSERT_EQ(Stored("\\QEM\\QEM-FTPD.BTR").size(), 1);
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-FTPD.BTR")[0], 76, 10), "     12.00");
  EXPECT_EQ(Cut(StoredOne("\\QEM\\QEM-KTPD.BTR", "001K004500001"), 351, 1), "J");
}

}  // namespace
