// The print selection VEK00400 as a real process, driven through its named controls: the
// program's own library started as its main starts it, messages answered by the script. On its
// first run in a workstation it works the steps of VEK_PRINTSEL_STEPS (comma-separated: "Name"
// clicks a button, "Name=text" types into a field, a closing "!" presses Enter there); a later
// run only starts. Each run leaves C:\CHAINLOG\VEK00400-<run>.TXT: what it received and listed
// and the messages it showed, one "key=[value]" a line.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "programs/VEK00400/MASTER.h"
#include "tests/support/DriverEnd.h"

namespace {

QStringList lines;
int run = 1;

void Add(const QString& key, const QString& value) {
  QString v = value;
  lines << key + "=[" + v.replace("\r", "\\r").replace("\n", "\\n") + "]";
}

QString LogPath(int n) { return vek::HostPath("C:\\CHAINLOG\\VEK00400-" + QString::number(n) + ".TXT"); }

void WriteLog() {
  QStringList all = lines;
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    all << "message=[" + text.replace("\r", "\\r").replace("\n", "\\n") + "]";
  }
  const QString host = LogPath(run);
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host + ".part");
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  out.write((all.join('\n') + '\n').toUtf8());
  out.close();
  QFile::remove(host);
  QFile::rename(host + ".part", host);
}

void Step(vek::VEK00400::MASTER& form, QString step) {
  const qsizetype eq = step.indexOf('=');
  if (eq < 0) {
    if (auto* b = form.findChild<QPushButton*>(step)) QTest::mouseClick(b, Qt::LeftButton);
    return;
  }
  auto* field = form.findChild<QLineEdit*>(step.left(eq));
  if (!field) return;
  QString text = step.mid(eq + 1);
  const bool enter = text.endsWith('!');
  if (enter) text.chop(1);
  QTest::keyClicks(field, text);
  if (enter) QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  vek::dialogs::Shown();
  vek::Frame();
  while (QFileInfo::exists(LogPath(run))) ++run;
  std::atexit(WriteLog);
  vek::VEK00400::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  Add("run", QString::number(run));
  Add("callingProgram", vek::LinkArea().callingProgram);
  Add("customerList", QString::number(form.Cbo1val->count()));
  Add("contractList", QString::number(form.Cbo2val->count()));
  Add("notes", form.LblAntal->text());
  if (run == 1) {
    for (const QString& step : qEnvironmentVariable("VEK_PRINTSEL_STEPS").split(',', Qt::SkipEmptyParts)) {
      Step(form, step);
      vek::test::EndIfAsked();
    }
  }
  // A hand-over has ended it; without one it ends here.
  Add("endedAfterSteps", "yes");
  std::exit(3);
}
