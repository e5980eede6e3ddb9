// VEK00600 as a real process: the program's own library started as its main starts it,
// messages answered by the script (their defaults). Once the menu that started it has ended
// (its C:\CHAINLOG\MENU.TXT is there), that file is removed and [MENYN] pressed, with no clicks
// left for the next menu. When the process ends it leaves C:\CHAINLOG\VEK00600.TXT: what it
// received, its list, the messages it showed and what it handed over, one "key=[value]" a line.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <cstdlib>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "programs/VEK00600/MASTER.h"
#include "tests/support/DriverEnd.h"

namespace {

QStringList& Lines() {
  static QStringList lines;
  return lines;
}
void Note(const QString& key, QString value) {
  Lines() << key + "=[" + value.replace("\r", "\\r").replace("\n", "\\n") + "]";
}

void WriteRecord() {
  const vek::LinkAreaRecord& r = vek::LinkArea();
  Note("handedTo", r.programToStart);
  Note("returnCode", r.returnCode);
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) Note("shown", d.text);
  const QString host = vek::HostPath("C:\\CHAINLOG\\VEK00600.TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host + ".part");
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  out.write((Lines().join('\n') + '\n').toUtf8());
  out.close();
  QFile::remove(host);
  QFile::rename(host + ".part", host);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  // Made before the exit handler is registered, so that they outlive it.
  vek::dialogs::Shown();
  vek::LinkArea();
  Lines();
  std::atexit(WriteRecord);
  vek::VEK00600::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  Note("programName", vek::Frame().programName);
  Note("callingProgram", vek::LinkArea().callingProgram);
  for (int i = 0; i < form.CboNmmr->count(); ++i) Note("listed", form.CboNmmr->itemText(i));
  Note("menuEnabled", form.CmdExit->isEnabled() ? "J" : "N");

  const QString menuLog = vek::HostPath("C:\\CHAINLOG\\MENU.TXT");
  const QDeadlineTimer deadline(20000);
  while (!QFileInfo::exists(menuLog) && !deadline.hasExpired()) QThread::msleep(20);
  QFile::remove(menuLog);
  qunsetenv("VEK_MENU_CLICKS");
  QTest::mouseClick(form.CmdExit, Qt::LeftButton);
  vek::test::EndIfAsked();
  // [MENYN] has ended it; anything else ends here.
  std::exit(0);
}
