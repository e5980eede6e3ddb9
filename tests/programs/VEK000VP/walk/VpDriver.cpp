// The package change VEK000VP as a real process: its own library started as its main starts
// it, messages answered by the script, then the barcode of VEK_VP_SCAN scanned into TxtSkod.
// It leaves C:\CHAINLOG\VP.TXT with what it received and shows; with VEK_VP_EDIT it then
// saves a new thickness and quality when the test says so; it leaves with [STÄNG] at the stop.
#include <QApplication>
#include <QTest>

#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "programs/VEK000VP/MASTER.h"
#include "tests/programs/VEK000VP/walk/WalkLog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  vek::VEK000VP::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  QTest::keyClicks(form.TxtSkod, qEnvironmentVariable("VEK_VP_SCAN"));
  const vek::LinkAreaRecord& r = vek::LinkArea();
  vek::walk::WriteLog("VP", {"callingProgram=[" + r.callingProgram + "]", "store=[" + form.StoreLetter + "]",
                             "shown=[" + form.CompanyCode + form.PackageNumber + form.Suffix + "]",
                             "focus=[" + (form.focusWidget() ? form.focusWidget()->objectName() : QString()) + "]",
                             "quality=[" + form.LblXnamn->text() + "]",
                             "spec=[" + form.LblSnmmr->text() + "]"});
  // Then, when the test asks for it, a new thickness and quality saved with [OK].
  if (qEnvironmentVariableIsSet("VEK_VP_EDIT")) {
    vek::walk::WaitForFile("C:\\CHAINLOG\\EDIT");
    QTest::mouseClick(form.TxtNtjk, Qt::LeftButton);
    QTest::keyClicks(form.TxtNtjk, "45");
    QTest::keyClick(form.TxtNtjk, Qt::Key_Return);
    QTest::mouseClick(form.CboKtkd, Qt::LeftButton);
    QTest::keyClicks(form.CboKtkd, "04");
    form.CmdKlar->click();
    vek::walk::WriteLog("VPSAVED", {"focus=[" + (form.focusWidget() ? form.focusWidget()->objectName() : QString()) + "]"});
  }
  vek::walk::WaitForStop();
  form.CmdExit_Click();
  return 0;
}
