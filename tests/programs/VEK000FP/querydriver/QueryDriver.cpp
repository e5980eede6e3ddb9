// A position query as a real process, driven through its named controls: the build's own
// library started as its main starts it, messages answered by the script (their defaults),
// then a click on each control named in VEK_QUERY_CLICKS (comma-separated). When the process
// ends it leaves C:\CHAINLOG\<program>.TXT: what it received and listed, the page shown after
// the clicks and the messages, one "key=[value]" a line.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "programs/VEK000FP/MASTER.h"
#include "tests/support/DriverEnd.h"

namespace {

QStringList listed;
vek::VEK000FP::MASTER* form = nullptr;
bool clicksDone = false;  // the process outlived the clicks

void Add(QStringList& lines, const QString& key, const QString& value) { lines << key + "=[" + value + "]"; }

void WriteLog() {
  QStringList lines = listed;
  Add(lines, "endedByClick", clicksDone ? "no" : "yes");
  if (form) {
    Add(lines, "pageStart", QString::number(form->PageStart()));
    Add(lines, "firstShown", form->LblRad[0]->text());
  }
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    Add(lines, "message", text.replace("\r", "\\r").replace("\n", "\\n"));
  }
  const QString host = vek::HostPath(QString("C:\\CHAINLOG\\") + VEK_PROGRAM + ".TXT");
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
  std::atexit(WriteLog);
  vek::VEK000FP::MASTER master;
  form = &master;
  vek::Frame().master = &master;
  master.Form_Load();
  vek::test::EndIfAsked();
  Add(listed, "count", master.LblAntal->text());
  Add(listed, "row0", master.Rows().value(0));
  Add(listed, "callingProgram", vek::LinkArea().callingProgram);
  Add(listed, "returnToProgram", vek::LinkArea().returnToProgram);
  for (const QString& name : qEnvironmentVariable("VEK_QUERY_CLICKS").split(',', Qt::SkipEmptyParts)) {
    auto* control = master.findChild<QPushButton*>(name);
    if (control) QTest::mouseClick(control, Qt::LeftButton);
    vek::test::EndIfAsked();
  }
  // [STÄNG] has ended it; without it the query ends here.
  clicksDone = true;
  std::exit(3);
}
