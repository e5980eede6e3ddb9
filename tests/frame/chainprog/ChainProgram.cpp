// One program of a test chain, installed under several program names. It starts as
// every program of the suite does (start routine, DISKUNIT.DAT, LINKAREA.DAT), then
// hands over to the program named by the first 8 characters of the parameter it
// received, passing the rest of the parameter on; with a blank parameter it just ends.
// Messages are answered by the script, as in every headless run. When the process ends
// it leaves C:\CHAINLOG\STEP<n>.TXT (n: whole number 1 as received) with the fields it
// received and the messages it showed, one "key=[value]" a line, UTF-8.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/MainForm.h"
#include "frame/PROGLOAD.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "platform/Numbers.h"
#include "tests/support/DriverEnd.h"

using namespace vek;

namespace {

struct Result {
  int step = 0;
  QStringList lines;
};
Result& Received() {
  static Result result;
  return result;
}

void Note(const QString& key, const QString& value) {
  QString v = value;
  v.replace("\r", "\\r").replace("\n", "\\n");
  Received().lines << key + "=[" + v + "]";
}

void NoteReceived(short status) {
  const FrameState& f = Frame();
  const LinkAreaRecord& r = LinkArea();
  const DiskUnitSettings& d = DiskUnit();
  Received().step = r.whole1;
  Note("status", QString::number(status));
  Note("programName", f.programName);
  Note("caption", f.programCaption);
  Note("startedProperly", f.startedProperly);
  Note("programDrive", d.programDrive);
  Note("programFolder", d.programFolder);
  Note("callingProgram", r.callingProgram);
  Note("programToStart", r.programToStart);
  Note("makerText", r.makerText);
  Note("systemCode", r.systemCode);
  Note("userSignature", r.userSignature);
  Note("systemDescription", r.systemDescription);
  Note("helpTextSwitch", r.helpTextSwitch);
  Note("companyCode", r.companyCode);
  Note("parameter", r.parameter);
  Note("parameterKind", r.parameterKind);
  Note("returnCode", r.returnCode);
  Note("freeText", r.freeText);
  Note("homeProgram", r.homeProgram);
  Note("extraParameter", r.extraParameter);
  Note("whole1", NumText(r.whole1));
  Note("whole2", NumText(r.whole2));
  Note("single1", SingleText(r.single1));
  Note("single2", SingleText(r.single2));
  Note("double1", NumText(r.double1));
  Note("double2", NumText(r.double2));
  Note("char1", r.char1);
  Note("char2", r.char2);
  Note("returnToProgram", r.returnToProgram);
  Note("line6Code", r.line6Code);
  Note("handOverLeft", QFileInfo::exists(HostPath(LINKAREA_Path())) ? "yes" : "no");
}

// Runs at the end of the process, whichever way the frame ended it.
void WriteResult() {
  Result& result = Received();
  QStringList lines = result.lines;
  for (const ShownDialog& d : dialogs::Shown()) {
    QString text = d.text;
    lines << "message=[" + text.replace("\r", "\\r").replace("\n", "\\n") + "]";
  }
  const QString host = HostPath("C:\\CHAINLOG\\STEP" + QString::number(result.step) + ".TXT");
  QDir().mkpath(QFileInfo(host).path());
  // Written aside and renamed, so that the test never reads half a result.
  QFile out(host + ".part");
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  out.write((lines.join('\n') + '\n').toUtf8());
  out.close();
  QFile::remove(host);
  QFile::rename(host + ".part", host);
}

// Goes on to the next program of the route in the parameter, changing a few fields on
// the way so that the next program shows it got this program's record.
void HandOn() {
  LinkAreaRecord& r = LinkArea();
  const QString next = TrimBlanks(r.parameter.left(8));
  if (next.isEmpty()) {
    AUTOLOAD_EndProgram();
    return;
  }
  BTRWRARD_CloseAll();
  const QString me = TrimBlanks(Frame().programName);
  r.programToStart = next;
  r.systemCode = "VEK";
  r.parameter = Fit(r.parameter.mid(8), 60);
  r.whole1 = short(r.whole1 + 1);
  r.extraParameter = QString::fromUtf8("från ") + me + " ";
  r.double1 = r.whole1 + 0.25;
  r.char2 = me.right(1);
  short status = 0;
  PROGLOAD_StartProgram(status);
  AUTOLOAD_EndAfterStart(status);
}

class ChainForm : public MainForm {
 public:
  ChainForm() : MainForm("KEDJA", 9000, 6000) {}

  void Form_Load() override {
    BTRWRARD_InitProgram("2022-10-19");
    short status = 0;
    DISKUNIT_Read(status);
    if (status == 0) LINKAREA_Read(status);
    NoteReceived(status);
    if (status != 0) {
      CmdExit_Click();
      return;
    }
    HandOn();
  }

  // A program of the test chain has no predecessor to go back to: it ends.
  void CmdExit_Click() override { AUTOLOAD_EndProgram(); }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dialogs::SetScripted(true);
  // What the result needs is built before the handler is registered, so it outlives it.
  Received();
  Frame();
  std::atexit(WriteResult);
  ChainForm form;
  Frame().master = &form;
  form.Form_Load();
  // Every path of the start ends the program; getting on here is a fault of the program.
  test::EndIfAsked();
  return 3;
}
