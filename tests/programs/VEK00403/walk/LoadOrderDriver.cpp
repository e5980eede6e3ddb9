// The contract-side load order as a real process in a walk: its own library started as its
// main starts it, messages answered by the script. Started by VEK00402 it clicks the controls
// named in VEK_LOADORDER_CLICKS, one after the other. Its end adds a line to
// C:\CHAINLOG\VEK00404.TXT: the calling program, the parameter received and the messages shown.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstdlib>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "programs/VEK00403/MASTER.h"
#include "tests/support/DriverEnd.h"

namespace {

QString& Line() {
  static QString line;
  return line;
}

void WriteLog() {
  QString line = Line();
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    line += " | " + text.replace("\r", "\\r").replace("\n", "\\n");
  }
  const QString host = vek::HostPath("C:\\CHAINLOG\\VEK00404.TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host);
  if (!out.open(QIODevice::Append)) return;
  out.write((line + '\n').toUtf8());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  vek::dialogs::Shown();
  Line() = "start failed";
  std::atexit(WriteLog);
  vek::VEK00403::MASTER form(vek::VEK00403::BuildSide());
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  const QString caller = vek::LinkArea().callingProgram.trimmed();
  Line() = "from=" + caller + " parameter=[" + vek::LinkArea().keptParameter.trimmed() + "]";
  if (caller == "VEK00402") {
    for (const QString& name : qEnvironmentVariable("VEK_LOADORDER_CLICKS").split(',', Qt::SkipEmptyParts)) {
      auto* control = form.findChild<QWidget*>(name);
      if (control) QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
      vek::test::EndIfAsked();
    }
  }
  std::exit(0);
}
