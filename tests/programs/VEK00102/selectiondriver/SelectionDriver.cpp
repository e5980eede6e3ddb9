// A selection program as a real process, driven through its named controls: the program's own
// library started as its main starts it, messages answered by the script (their defaults),
// then a click on each control named in VEK_<PROGRAM>_CLICKS (comma-separated; a box is
// clicked into, which gives it the focus). Built once for each selection program; the chain
// tests install it under the program's name. When the process ends it leaves
// C:\CHAINLOG\<PROGRAM>.TXT: the parameter it received, then the messages it showed, one a line.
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
  QStringList lines{"parameter=[" + ReceivedParameter() + "]"};
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    lines << text.replace("\r", "\\r").replace("\n", "\\n");
  }
  const QString host = vek::HostPath(QString("C:\\CHAINLOG\\") + VEK_DRIVER_NAME + ".TXT");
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
  // What the log reads is made before the log is registered, so it outlives the log.
  vek::dialogs::Shown();
  ReceivedParameter();
  std::atexit(WriteLog);
  VEK_DRIVER_CLASS form;
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  ReceivedParameter() = vek::LinkArea().keptParameter;
  const QByteArray clicks = qgetenv((QString("VEK_") + VEK_DRIVER_NAME + "_CLICKS").toLatin1().constData());
  for (const QString& name : QString::fromLatin1(clicks).split(',', Qt::SkipEmptyParts)) {
    auto* control = form.findChild<QWidget*>(name);
    if (control) QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    vek::test::EndIfAsked();
  }
  // A click that started a program has ended it; anything else ends here.
  std::exit(0);
}
