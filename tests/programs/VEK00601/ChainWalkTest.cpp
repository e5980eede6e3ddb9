// Customer invoicing walked as real processes: the selection hands a specification to the
// invoice registration, whose [Nästa] saves the invoice and starts the invoice positions
// program, whose [ÅTER] brings the registration back with the specification.
#include "tests/programs/VEK00601/InvoiceFixture.h"

#include "frame/PROGLOAD.h"
#include "records/QEM/QEM_BFPD.h"

using namespace vek;
using namespace vek::test;

namespace {

class InvoiceChainWalkTest : public InvoiceFixture {
 protected:
  void Install(const char* from, const QString& name) const {
    const QString host = ws->Host(kProgramFolder + name + ".EXE");
    QFile::remove(host);
    ASSERT_TRUE(QFile::copy(from, host)) << host.toStdString();
    QFile::setPermissions(host, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QStringList Log(const char* program) const {
    return QString::fromUtf8(ws->ReadBytes(QString("C:\\CHAINLOG\\") + program + ".TXT")).split('\n');
  }
};

TEST_F(InvoiceChainWalkTest, NextSavesAndStartsThePositionsWhoseReturnComesBack) {
  // The specification's invoice is taken up at once, so [Nästa] is the only click.
  Put(spec, 445, 1, "J");
  Put(spec, 447, 14, "00009020221001");
  records["\\QEM\\QEM-FTHD.BTR"] << InvoiceHead("000090", "000100");
  CreateFiles();
  ws->CreateDataFile(Path("\\QEM\\QEM-BFPD.BTR"), kContractBookingRecordLength, kContractBookingKeyLength, {});
  Install(VEK_INVOICEDRIVER_VEK00601, "VEK00601");
  Install(VEK_INVOICEDRIVER_VEK00602, "VEK00602");
  qputenv("VEK_VEK00601_CLICKS", "CmdKlar");
  qputenv("VEK_VEK00602_CLICKS", "CmdExit");

  // What the invoice selection hands over: the specification.
  AUTOLOAD_SetProgramName("VEK00600");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00601";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.parameter = Fit("000100", 60);
  r.returnCode = " ";
  r.homeProgram = "VEK00000";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  qunsetenv("VEK_VEK00601_CLICKS");
  qunsetenv("VEK_VEK00602_CLICKS");
  ASSERT_EQ(status, 0);

  // The registration runs twice: from the selection and back from the positions program.
  ASSERT_TRUE(WaitFor([&] { return Log("VEK00601").count("run") == 2; }, 30000))
      << Log("VEK00601").join('\n').toStdString();
  const QStringList registration = Log("VEK00601");
  const QStringList positions = Log("VEK00602");
  const int second = int(registration.lastIndexOf("run"));
  const QStringList first = registration.mid(0, second);
  EXPECT_TRUE(first.contains("parameter=[" + Fit("000100", 60) + "]")) << first.join('\n').toStdString();
  EXPECT_TRUE(first.contains("handedTo=[VEK00602]")) << first.join('\n').toStdString();
  EXPECT_TRUE(first.contains("handedParameter=[" + Fit("000090", 60) + "]"));
  EXPECT_TRUE(positions.contains("parameter=[" + Fit("000090", 60) + "]")) << positions.join('\n').toStdString();
  EXPECT_TRUE(positions.contains("handedTo=[VEK00601]"));
  EXPECT_FALSE(positions.join('\n').contains("shown=")) << positions.join('\n').toStdString();
  EXPECT_TRUE(registration.mid(second).contains("parameter=[" + Fit("000100", 60) + "]"));
  // The head was saved by the registration and totalled by the positions program.
  const QString head = Stored("\\QEM\\QEM-FTHD.BTR", "001F000090");
  EXPECT_EQ(Cut(head, 988, 4), "AB  ");
  EXPECT_EQ(Cut(head, 783, 14), "          0.00");
}

}  // namespace
