// A recording stand-in for a package-linking program: it starts as every program does, then
// does what its [Ändra] does: starts the package change beside itself with the store letter
// of its current package, and keeps running. It leaves C:\CHAINLOG\CALLER.TXT with the start's
// status and its process id, and ends when the test says stop.
#include <QApplication>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/PROGLOAD.h"
#include "tests/programs/VEK000VP/walk/WalkLog.h"

using namespace vek;

namespace {

class CallerForm : public MainForm {
 public:
  CallerForm() : MainForm("LANKNING", 9000, 6000) {}
  void CmdExit_Click() override { AUTOLOAD_EndProgram(); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dialogs::SetScripted(true);
  CallerForm form;
  Frame().master = &form;
  BTRWRARD_InitProgram("2022-10-19");
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) {
    LinkAreaRecord& r = LinkArea();
    r.programToStart = "VEK000VP";
    r.systemCode = "VEK";
    // The store of the package the linking program shows; the selection stays in the parameter.
    r.parameterKind = "F";
    PROGLOAD_StartWithoutReturnProgram(status);
  }
  walk::WriteLog("CALLER", {"status=[" + QString::number(status) + "]",
                            "pid=[" + QString::number(QCoreApplication::applicationPid()) + "]",
                            "returnToProgram=[" + LinkArea().returnToProgram + "]"});
  walk::WaitForStop();
  form.CmdExit_Click();
  return 0;
}
