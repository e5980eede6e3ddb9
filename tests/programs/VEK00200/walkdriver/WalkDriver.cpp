// A program of the contract chain as a real process in a walk: its own library started as its
// main starts it, messages answered by the script. Started by the program named in
// VEK_<PROGRAM>_FROM (default the menu) it clicks the controls named in VEK_<PROGRAM>_CLICKS;
// started by any other it only starts and ends, so a walk that comes back stops there. Each
// run adds a line to C:\CHAINLOG\<PROGRAM>.TXT: the calling program, the parameter received and
// the messages shown. The name "Close" closes the window by its close box and answers the
// closing question [Ja]. Built once for each program of the walks.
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
#include VEK_DRIVER_HEADER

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
  const QString host = vek::HostPath(QString("C:\\CHAINLOG\\") + VEK_DRIVER_NAME + ".TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host);
  if (!out.open(QIODevice::Append)) return;
  out.write((line + '\n').toUtf8());
}

QString Setting(const char* what, const QString& otherwise) {
  const QByteArray value = qgetenv((QString("VEK_") + VEK_DRIVER_NAME + "_" + what).toLatin1().constData());
  return value.isNull() ? otherwise : QString::fromLatin1(value);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  vek::dialogs::Shown();
  Line() = "start failed";
  std::atexit(WriteLog);
  VEK_DRIVER_CLASS form;
  vek::Frame().master = &form;
  form.Form_Load();
  const QString caller = vek::LinkArea().callingProgram.trimmed();
  Line() = "from=" + caller + " parameter=[" + vek::LinkArea().keptParameter + "]";
  if (caller == Setting("FROM", "VEK00000")) {
    for (const QString& name : Setting("CLICKS", QString()).split(',', Qt::SkipEmptyParts)) {
      if (name == "Close") {
        vek::dialogs::PushAnswer(vek::dialogs::kYes);
        form.close();
        continue;
      }
      auto* control = form.findChild<QWidget*>(name);
      if (control) QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    }
  }
  std::exit(0);
}
