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

namespace {

vek::VEK000PL::MASTER* form = nullptr;
bool clicksDone = false;  // the process outlived the clicks

void WriteLog() {
  QStringList lines;
  auto add = [&lines](const QString& key, const QString& value) { lines << key + "=[" + value + "]"; };
  if (form) {
    add("store", form->StoreCode());
    add("storeName", form->RubNamn->text());
    add("rows", QString::number(form->RowCounter()));
    add("row1", form->GridBox->Cell(1, 1).text);
    add("callingProgram", vek::LinkArea().callingProgram);
    add("returnToProgram", vek::LinkArea().returnToProgram);
  }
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
  form = &master;
  vek::Frame().master = &master;
  master.Form_Load();
  for (const QString& name : qEnvironmentVariable("VEK_PL_CLICKS").split(',', Qt::SkipEmptyParts)) {
    auto* control = master.findChild<QPushButton*>(name);
    if (control) QTest::mouseClick(control, Qt::LeftButton);
  }
  // [STÄNG] has ended the process; without it the query ends here.
  clicksDone = true;
  std::exit(3);
}
