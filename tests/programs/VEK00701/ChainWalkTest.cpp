// Contract invoicing walked as real processes: the selection's [Nästa] starts the contract
// invoice registration, whose [ÅTER] starts the selection again with a blank parameter; the
// registration's [Nästa] saves the invoice and starts the invoice positions program, whose
// [ÅTER] brings the registration back with the specification.
#include <QDate>

#include "frame/BTRWRARD.h"
#include "frame/PROGLOAD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "tests/programs/VEK00701/ContractFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

class ContractChainWalkTest : public ContractFixture {
 protected:
  QStringList Log(const char* program) const {
    return QString::fromUtf8(ws->ReadBytes(QString("C:\\CHAINLOG\\") + program + ".TXT")).split('\n');
  }
};

TEST_F(ContractChainWalkTest, TheSelectionsNextStartsTheRegistrationWhoseReturnBringsItBack) {
  // The programs run on the real clock: a specification of today, printed and loaded.
  Put(spec, 40, 8, QDate::currentDate().toString("yyyyMMdd"));
  for (int p : {427, 436, 446}) Put(spec, p, 1, "J");
  // Invoicing in use, with the product-code functions it needs.
  Put(company, 370, 2, "JJ");
  Put(company, 472, 1, "J");
  CreateFiles();
  ws->CreateDataFile(Path("\\QEM\\QEM-FSHD.BTR"), kDeliveryNoteHeadLength, kDeliveryNoteHeadKeyLength, {});
  ws->InstallProgram(VEK_CONTRACTDRIVER_VEK00701, "VEK00701");
  ws->InstallProgram(VEK_CONTRACTDRIVER_VEK00700, "VEK00700");
  // The selection takes the specification from the pad, then [Nästa]; the registration [ÅTER].
  qputenv("VEK_VEK00700_CLICKS", "CmdNmr_0,CmdNmr_0,CmdNmr_0,CmdNmr_2,CmdNmr_0,CmdNmr_0,CmdKlar");
  qputenv("VEK_VEK00701_CLICKS", "CmdExit");

  // What the menu hands over: the selection with a blank parameter.
  AUTOLOAD_SetProgramName("VEK00000");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00700";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = QString(60, QChar(' '));
  r.returnCode = " ";
  r.homeProgram = "VEK00000";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  qunsetenv("VEK_VEK00700_CLICKS");
  qunsetenv("VEK_VEK00701_CLICKS");
  ASSERT_EQ(status, 0);

  // The selection runs twice: from the menu and back from the registration.
  ASSERT_TRUE(WaitFor([&] { return Log("VEK00700").count("run") == 2; }, 30000))
      << Log("VEK00700").join('\n').toStdString() << Log("VEK00701").join('\n').toStdString();
  const QStringList selection = Log("VEK00700");
  const int second = int(selection.lastIndexOf("run"));
  const QStringList first = selection.mid(0, second);
  EXPECT_TRUE(first.contains("handedTo=[VEK00701]")) << first.join('\n').toStdString();
  EXPECT_TRUE(first.contains("handedParameter=[" + Fit("000200", 60) + "]"));
  const QStringList registration = Log("VEK00701");
  EXPECT_EQ(registration.count("run"), 1);
  EXPECT_TRUE(registration.contains("parameter=[" + Fit("000200", 60) + "]")) << registration.join('\n').toStdString();
  EXPECT_FALSE(registration.join('\n').contains("shown=")) << registration.join('\n').toStdString();
  EXPECT_TRUE(registration.contains("handedTo=[VEK00700]"));
  EXPECT_TRUE(registration.contains("handedParameter=[" + QString(60, QChar(' ')) + "]"));
  EXPECT_TRUE(selection.mid(second).contains("parameter=[" + QString(60, QChar(' ')) + "]"));
  // The registration's walk wrote the package back into the position.
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-LSPD.BTR", "001S00020001"), 89, 8), "  10.000");
}

TEST_F(ContractChainWalkTest, NextSavesAndStartsThePositionsWhoseReturnComesBack) {
  // The specification's invoice is taken up at once, so [Nästa] is the only click.
  Put(spec, 445, 1, "J");
  Put(spec, 447, 14, "00005020221001");
  records["\\QEM\\QEM-FTHD.BTR"] << ContractInvoiceHead("000050");
  // Priced in the own currency.
  Put(records["\\QEM\\QEM-KTPD.BTR"][0], 436, 1, "N");
  Put(records["\\QEM\\QEM-ARPD.BTR"][0], 478, 1, "N");
  CreateFiles();
  ws->CreateDataFile(Path("\\QEM\\QEM-KIPN.BTR"), kCustomerPackageRecordLength, kCustomerPackageKeyLength, {});
  ws->InstallProgram(VEK_CONTRACTDRIVER_VEK00701, "VEK00701");
  ws->InstallProgram(VEK_CONTRACTDRIVER_VEK00702, "VEK00702");
  qputenv("VEK_VEK00701_CLICKS", "CmdKlar");
  qputenv("VEK_VEK00702_CLICKS", "CmdExit");

  // What the contract invoice selection hands over: the specification.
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
  qunsetenv("VEK_VEK00702_CLICKS");
  ASSERT_EQ(status, 0);

  // The registration runs twice: from the selection and back from the positions program.
  ASSERT_TRUE(WaitFor([&] { return Log("VEK00701").count("run") == 2; }, 30000))
      << Log("VEK00701").join('\n').toStdString() << Log("VEK00702").join('\n').toStdString();
  const QStringList registration = Log("VEK00701");
  const int second = int(registration.lastIndexOf("run"));
  const QStringList first = registration.mid(0, second);
  EXPECT_TRUE(first.contains("handedTo=[VEK00702]")) << first.join('\n').toStdString();
  EXPECT_TRUE(first.contains("handedParameter=[" + Fit("000050", 60) + "]"));
  const QStringList positions = Log("VEK00702");
  EXPECT_TRUE(positions.contains("parameter=[" + Fit("000050", 60) + "]")) << positions.join('\n').toStdString();
  EXPECT_TRUE(positions.contains("handedTo=[VEK00701]")) << positions.join('\n').toStdString();
  EXPECT_FALSE(positions.join('\n').contains("shown=")) << positions.join('\n').toStdString();
  EXPECT_TRUE(registration.mid(second).contains("parameter=[" + Fit("000200", 60) + "]"))
      << registration.join('\n').toStdString();
  // The head was saved by the registration.
  EXPECT_EQ(Cut(Stored("\\QEM\\QEM-FTHD.BTR", "001F000050"), 988, 4), "AB  ");
  EXPECT_FALSE(Stored("\\QEM\\QEM-FTKP.BTR", "001K000300000050").isEmpty());
}

}  // namespace
