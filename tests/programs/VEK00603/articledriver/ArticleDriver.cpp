// The invoice article program as a real process, driven through its named controls: the
// program's own library started as its main starts it, messages answered by the script
// (their defaults), then a click on each button named in VEK_VEK00603_CLICKS (comma-separated).
// When the process ends it leaves C:\CHAINLOG\VEK00603.TXT with the messages it showed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "platform/HostPath.h"
#include "programs/VEK00603/MASTER.h"
#include "tests/support/DriverEnd.h"

namespace {

void WriteShown() {
  QStringList lines;
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    lines << text.replace("\r", "\\r").replace("\n", "\\n");
  }
  const QString host = vek::HostPath("C:\\CHAINLOG\\VEK00603.TXT");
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
  vek::VEK00603::MASTER form(vek::VEK00603::BuildNames());
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  for (const QString& name : qEnvironmentVariable("VEK_VEK00603_CLICKS").split(',', Qt::SkipEmptyParts)) {
    auto* control = form.findChild<QPushButton*>(name);
    if (control) QTest::mouseClick(control, Qt::LeftButton);
    vek::test::EndIfAsked();
  }
  // A click that started a program has ended it; anything else ends here.
  std::exit(0);
}
