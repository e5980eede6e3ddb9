// The length count VEK000LA as a real process: 5 pieces keyed into slot 2 on the pad, [OK];
// it leaves C:\CHAINLOG\LA.TXT with what it received and shows, waits for the test's stop,
// then leaves with [STÄNG].
#include <QApplication>
#include <QTest>

#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "programs/VEK000LA/MASTER.h"
#include "tests/programs/VEK000VP/walk/WalkLog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  vek::VEK000LA::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  QTest::mouseClick(form.Antal(2), Qt::LeftButton);
  form.CmdNmr[5]->click();
  form.CmdSpara->click();
  form.CmdKlar->click();
  const vek::LinkAreaRecord& r = vek::LinkArea();
  vek::walk::WriteLog("LA", {"callingProgram=[" + r.callingProgram + "]", "store=[" + form.StoreLetter + "]",
                             "package=[" + form.PackageNumber + form.Suffix + "]",
                             "slot2=[" + form.Antal(2)->text() + "]", "total=[" + form.TxtTotal->text() + "]",
                             "focus=[" + (form.focusWidget() ? form.focusWidget()->objectName() : QString()) + "]"});
  vek::walk::WaitForStop();
  form.CmdExit_Click();
  return 0;
}
