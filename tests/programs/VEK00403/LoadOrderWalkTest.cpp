// The contract side walked as real processes: the contract print program's [Lastorder] hands
// over the specification and its note, the load order prints with [OK] and its [ÅTER] starts
// the print program again with the hand-over as received.
#include <QTemporaryDir>

#include "frame/PROGLOAD.h"
#include "tools/vekdemo/DemoWorkstation.h"
#include "tests/programs/VEK00403/LoadOrderFixture.h"
#include "tests/support/WaitFor.h"

namespace vek::test {
namespace {

using VEK00403::Side;

class LoadOrderWalkTest : public LoadOrderTest {};

TEST_F(LoadOrderWalkTest, LastorderPrintsAndGoesBackOnTheSameNote) {
  BuildFiles();
  ws->InstallProgram(VEK_LOADORDERDRIVER, "VEK00404");
  ws->InstallStandIn("C:\\VEKPROG\\VEK\\VEK00402.EXE");
  qputenv("VEK_LOADORDER_CLICKS", "CmdKlar,CmdExit");

  // VEK00402 hands over as its [Lastorder] does.
  AUTOLOAD_SetProgramName("VEK00402");
  StartForm();
  ReadSettings();
  LinkAreaRecord& r = LinkArea();
  r.programToStart = "VEK00404";
  r.makerText = "NOLT";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.companyCode = "001";
  r.helpTextSwitch = "J";
  r.parameter = Fit("0001240303", 60);
  r.returnCode = "U";
  short status = 9;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);

  const bool back = Ran("VEK00402");
  qunsetenv("VEK_LOADORDER_CLICKS");
  ASSERT_TRUE(WaitFor([&] { return ws->Exists("C:\\CHAINLOG\\VEK00404.TXT"); })) << "the load order did not run";
  const QString log = QString::fromUtf8(ws->ReadBytes("C:\\CHAINLOG\\VEK00404.TXT")).trimmed();
  EXPECT_EQ(log, "from=VEK00402 parameter=[0001240303] | " +
                     QString::fromUtf8("Önskad UTSKRIFT av 'LASTORDER' är UTFÖRD med 1 sida!") + "\\r\\n\\r\\n" +
                     "Skrivare: " + PdfPrinterName().toUpper());
  EXPECT_EQ(PdfFiles().size(), 1);
  ASSERT_TRUE(back) << "[ÅTER] did not start VEK00402";
  const QStringList lines = HandOverLines();
  EXPECT_EQ(Cut(lines.value(0), 19, 8), "VEK00404");
  EXPECT_EQ(Cut(lines.value(0), 27, 8), "VEK00402");
  EXPECT_EQ(WrittenParameter(), Fit("0001240303", 60));
}

// The demo workstation: both sides' specifications are ready to print on their first note,
// and the range over both notes finds twelve packages.
TEST_F(LoadOrderWalkTest, DemoSpecificationsOfBothSides) {
  QTemporaryDir root;
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  QTemporaryDir noPrograms;
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(noPrograms.path(), &error)) << error.toStdString();
  const struct {
    Side side;
    const char* parameter;
    short count;
  } cases[] = {{Side::Contract, "0040300101", 6}, {Side::Customer, "0040400102", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    ResetFrameState();
    dialogs::Clear();
    const QString name = c.side == Side::Contract ? "VEK00404" : "VEK00403";
    AUTOLOAD_SetProgramName(name);
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = c.side == Side::Contract ? "VEK00402" : "VEK00401";
    r.programToStart = name;
    r.systemCode = "VEK";
    r.userSignature = "DEMO";
    r.companyCode = demo::kDemoCompany;
    r.parameter = Fit(c.parameter, 60);
    short status = 1;
    LINKAREA_Write(status);
    ASSERT_EQ(status, 0);
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<VEK00403::MASTER>(c.side);
    Frame().master = form_.get();
    form_->Form_Load();
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join(" | ").toStdString();
    EXPECT_EQ(form_->preScanCount, c.count);
    EXPECT_EQ(form_->focusWidget(), form_->CmdKlar);
    if (c.side == Side::Contract) {
      EXPECT_EQ(form_->RubNamn->text(), "KONTRAKT");
    }
    Frame().master = nullptr;
    form_.reset();
    BTRWRARD_CloseAll();
  }
}

}  // namespace
}  // namespace vek::test
