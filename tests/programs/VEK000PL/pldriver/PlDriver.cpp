// The package stock query VEK000PL as a real process, driven through its named controls:
// the program's own library started as its main starts it, messages answered by the script
// (their defaults), then a click on each control named in VEK_PL_CLICKS (comma-separated).
// When the process ends it leaves C:\CHAINLOG\PL.TXT: what it received and listed, and the
// messages it showed, one "key=[value]" a line.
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
#include "programs/VEK000PL/MASTER.h"
#include "tests/support/DriverEnd.h"

namespace {

// What the query listed, taken before the clicks: the program's own records are gone by the
// time the exit handler runs.
QStringList listed;
bool clicksDone = false;  // the process outlived the clicks

void Add(QStringList& lines, const QString& key, const QString& value) { lines << key + "=[" + value + "]"; }

void KeepListed(const vek::VEK000PL::MASTER& form) {
  Add(listed, "store", form.StoreCode());
  Add(listed, "storeName", form.RubNamn->text());
  Add(listed, "rows", QString::number(form.RowCounter()));
  Add(listed, "row1", form.GridBox->Cell(1, 1).text);
  Add(listed, "callingProgram", vek::LinkArea().callingProgram);
  Add(listed, "returnToProgram", vek::LinkArea().returnToProgram);
}

void WriteLog() {
  QStringList lines = listed;
  auto add = [&lines](const QString& key, const QString& value) { Add(lines, key, value); };
  add("endedByClick", clicksDone ? "no" : "yes");
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    add("message", text.replace("\r", "\\r").replace("\n", "\\n"));
  }
  const QString host = vek::HostPath("C:\\CHAINLOG\\PL.TXT");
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
  vek::VEK000PL::MASTER master;
  vek::Frame().master = &master;
  master.Form_Load();
  vek::test::EndIfAsked();
  KeepListed(master);
  for (const QString& name : qEnvironmentVariable("VEK_PL_CLICKS").split(',', Qt::SkipEmptyParts)) {
    auto* control = master.findChild<QPushButton*>(name);
    if (control) QTest::mouseClick(control, Qt::LeftButton);
    vek::test::EndIfAsked();
  }
  // [STÄNG] has ended it; without it the query ends here.
  clicksDone = true;
  std::exit(3);
}
