// Contract invoicing walked as real processes: the selection's hand-over starts the contract
// invoice registration, whose [ÅTER] starts the selection again with a blank parameter.
#include "tests/programs/VEK00701/ContractFixture.h"

#include "frame/BTRWRARD.h"
#include "frame/PROGLOAD.h"

using namespace vek;
using namespace vek::test;

namespace {

class ContractChainWalkTest : public ContractFixture {
 protected:
  QStringList Log(const char* program) const {
    return QString::fromUtf8(ws->ReadBytes(QString("C:\\CHAINLOG\\") + program + ".TXT")).split('\n');
  }
};

TEST_F(ContractChainWalkTest, TheRegistrationStartedByTheSelectionReturnsToIt) {
  CreateFiles();
  ws->InstallProgram(VEK_CONTRACTDRIVER_VEK00701, "VEK00701");
  ws->InstallProgram(VEK_CONTRACTDRIVER_VEK00700, "VEK00700");
  qputenv("VEK_VEK00701_CLICKS", "CmdExit");

  // What the selection's [Nästa] hands over: the specification.
  AUTOLOAD_SetProgramName("VEK00700");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00701";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("000200", 60);
  r.returnCode = " ";
  r.homeProgram = "VEK00000";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  qunsetenv("VEK_VEK00701_CLICKS");
  ASSERT_EQ(status, 0);

  ASSERT_TRUE(WaitFor([&] { return Log("VEK00700").contains("run"); }, 30000))
      << Log("VEK00701").join('\n').toStdString();
  const QStringList registration = Log("VEK00701");
  EXPECT_TRUE(registration.contains("parameter=[" + Fit("000200", 60) + "]")) << registration.join('\n').toStdString();
  EXPECT_FALSE(registration.join('\n').contains("shown=")) << registration.join('\n').toStdString();
  EXPECT_TRUE(registration.contains("handedTo=[VEK00700]"));
  EXPECT_TRUE(registration.contains("handedParameter=[" + QString(60, QChar(' ')) + "]"));
}

}  // namespace
