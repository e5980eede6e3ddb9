// A stand-in for a print program started by the print selection: it starts as every program of
// the suite does, records what it received in C:\CHAINLOG\<program>.TXT, and goes back as the
// print programs' [ÅTER] does when their return-to program is blank: to the program that
// started it, with the hand-over record as received.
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
#include "tests/support/DriverEnd.h"

using namespace vek;

namespace {

QStringList lines;

void Note(const QString& key, const QString& value) { lines << key + "=[" + value + "]"; }

void WriteResult() {
  for (const ShownDialog& d : dialogs::Shown()) {
    QString text = d.text;
    lines << "message=[" + text.replace("\r", "\\r").replace("\n", "\\n") + "]";
  }
  const QString host = HostPath("C:\\CHAINLOG\\" + TrimBlanks(Frame().programName) + ".TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host + ".part");
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  out.write((lines.join('\n') + '\n').toUtf8());
  out.close();
  QFile::remove(host);
  QFile::rename(host + ".part", host);
}

class PrintForm : public MainForm {
 public:
  PrintForm() : MainForm("UTSKRIFT", 9000, 6000) {}

  void Form_Load() override {
    BTRWRARD_InitProgram("2022-10-19");
    short status = 0;
    DISKUNIT_Read(status);
    if (status == 0) LINKAREA_Read(status);
    const LinkAreaRecord& r = LinkArea();
    Note("status", QString::number(status));
    Note("callingProgram", r.callingProgram);
    Note("programToStart", r.programToStart);
    Note("systemCode", r.systemCode);
    Note("parameter", r.parameter);
    Note("returnToProgram", r.returnToProgram);
    Note("companyCode", r.companyCode);
    Note("userSignature", r.userSignature);
    if (status != 0) {
      AUTOLOAD_EndProgram();
      return;
    }
    CmdExit_Click();
  }

  // [ÅTER]: back to the program that started this one.
  void CmdExit_Click() override {
    LinkAreaRecord& r = LinkArea();
    const QString back = IsBlank(r.returnToProgram) ? r.callingProgram : r.returnToProgram;
    r.programToStart = back;
    r.systemCode = "VEK";
    BTRWRARD_CloseAll();
    short status = 0;
    PROGLOAD_StartProgram(status);
    AUTOLOAD_EndAfterStart(status);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dialogs::SetScripted(true);
  dialogs::Shown();
  Frame();
  std::atexit(WriteResult);
  PrintForm form;
  Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  return 3;
}
