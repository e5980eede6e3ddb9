// The package change VEK000VP as a real process: its own library started as its main starts
// it, messages answered by the script, then the barcode of VEK_VP_SCAN scanned into TxtSkod.
// It leaves C:\CHAINLOG\VP.TXT with what it received and shows, keeps the package shown until
// the test says stop, then leaves with [STÄNG].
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
  vek::walk::WaitForStop();
  form.CmdExit_Click();
  return 0;
}
