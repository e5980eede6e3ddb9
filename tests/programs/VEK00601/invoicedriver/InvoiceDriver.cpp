// An invoicing program as a real process, driven through its named controls: the program's
// own library started as its main starts it, messages answered by the script (their
// defaults), then a click on each control named in VEK_<PROGRAM>_CLICKS (comma-separated).
// The clicks are taken away from the environment first, so the programs this run starts do
// not click again. Each run adds to C:\CHAINLOG\<PROGRAM>.TXT: "run", the parameter it
// received, the messages it showed and the program it handed over to, one "key=[value]" a line.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "tests/support/DriverEnd.h"
#include VEK_DRIVER_HEADER

namespace {

QString& ReceivedParameter() {
  static QString parameter;
  return parameter;
}

void WriteLog() {
  QStringList lines{"run", "parameter=[" + ReceivedParameter() + "]"};
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    lines << "shown=[" + text.replace("\r", "\\r").replace("\n", "\\n") + "]";
  }
  lines << "handedTo=[" + vek::LinkArea().programToStart + "]";
  lines << "handedParameter=[" + vek::LinkArea().parameter + "]";
  const QString host = vek::HostPath(QString("C:\\CHAINLOG\\") + VEK_DRIVER_NAME + ".TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  out.write((lines.join('\n') + '\n').toUtf8());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  // What the log reads is made before the log is registered, so it outlives the log.
  vek::dialogs::Shown();
  vek::LinkArea();
  ReceivedParameter();
  std::atexit(WriteLog);
  VEK_DRIVER_CLASS form;
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  ReceivedParameter() = vek::LinkArea().keptParameter;
  const QByteArray variable = (QString("VEK_") + VEK_DRIVER_NAME + "_CLICKS").toLatin1();
  const QByteArray clicks = qgetenv(variable.constData());
  qunsetenv(variable.constData());
  for (const QString& name : QString::fromLatin1(clicks).split(',', Qt::SkipEmptyParts)) {
    auto* control = form.findChild<QWidget*>(name);
    if (control) QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    vek::test::EndIfAsked();
  }
  // A click that started a program has ended it; anything else ends here.
  std::exit(0);
}
