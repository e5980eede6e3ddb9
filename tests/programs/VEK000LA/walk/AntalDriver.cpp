// The package change VEK000VP as a real process: the barcode of VEK_VP_SCAN scanned, then
// [Antal], which saves the package and hands it to the length count.
#include <QApplication>
#include <QTest>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "programs/VEK000VP/MASTER.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  vek::VEK000VP::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  QTest::keyClicks(form.TxtSkod, qEnvironmentVariable("VEK_VP_SCAN"));
  form.CmdApgm->click();
  return 0;
}
