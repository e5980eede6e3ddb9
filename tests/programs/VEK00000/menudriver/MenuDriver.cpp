// The menu VEK00000 as a real process, driven through its named controls: the program's own
// library started as its main starts it, messages answered by the script (their defaults),
// then a tap on each control named in VEK_MENU_CLICKS (comma-separated), its press and release
// queued together as a touch screen sends them (tests/support/Tap.h). The chain tests
// install it as VEK00000.EXE, where the start looks for the menu. When the process ends it
// leaves C:\CHAINLOG\MENU.TXT with the messages it showed, one a line. With VEK_WALK_STRICT
// set the walk driver's marks come as lines of their own: "start failed" first when the menu
// ended before its start was done, "off:<name>" for a button that is missing, hidden or
// switched off when its turn comes, "unreached:<names>" for the clicks it never came to.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <cstdlib>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "platform/HostPath.h"
#include "tests/support/Tap.h"
#include "programs/VEK00000/MASTER.h"
#include "tests/support/DriverEnd.h"

namespace {

bool started = false;
QStringList ahead;  // the clicks not yet begun
QStringList marks;

bool Strict() { return !qEnvironmentVariableIsEmpty("VEK_WALK_STRICT"); }

void WriteShown() {
  QStringList lines;
  if (Strict() && !started) lines << "start failed";
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    lines << text.replace("\r", "\\r").replace("\n", "\\n");
  }
  if (Strict()) {
    lines << marks;
    if (!ahead.isEmpty()) lines << "unreached:" + ahead.join(',');
  }
  const QString host = vek::HostPath("C:\\CHAINLOG\\MENU.TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host + ".part");
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  out.write((lines.join('\n') + '\n').toUtf8());
  out.close();
  QFile::remove(host);
  QFile::rename(host + ".part", host);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  vek::dialogs::Shown();
  std::atexit(WriteShown);
  vek::VEK00000::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  started = true;
  ahead = qEnvironmentVariable("VEK_MENU_CLICKS").split(',', Qt::SkipEmptyParts);
  while (!ahead.isEmpty()) {
    const QString name = ahead.takeFirst();
    auto* control = form.findChild<QPushButton*>(name);
    if (control && control->isVisible() && control->isEnabled())
      vek::test::Tap(control);
    else
      marks << "off:" + name;
    vek::test::EndIfAsked();
  }
  // A click that started a program has ended it; anything else ends here.
  std::exit(0);
}
