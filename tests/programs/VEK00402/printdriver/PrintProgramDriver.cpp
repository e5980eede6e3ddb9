// A delivery print program as a real process (built once for VEK00402 and once for VEK00401,
// VEK_DRIVEN naming it): its own library started as its main starts it, messages answered by
// the script. It records what it received and how it stands after the start in
// C:\CHAINLOG\<program>.TXT (one "key=[value]" a line), then presses [ÅTER].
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
#include "programs/VEK00401/MASTER.h"
#include "programs/VEK00402/MASTER.h"
#include "tests/support/DriverEnd.h"

namespace {

QStringList lines;

void Add(const QString& key, const QString& value) {
  QString v = value;
  lines << key + "=[" + v.replace("\r", "\\r").replace("\n", "\\n") + "]";
}

void WriteLog() {
  QStringList all = lines;
  for (const vek::ShownDialog& d : vek::dialogs::Shown()) {
    QString text = d.text;
    all << "message=[" + text.replace("\r", "\\r").replace("\n", "\\n") + "]";
  }
  const QString host = vek::HostPath("C:\\CHAINLOG\\" VEK_DRIVEN_NAME ".TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host + ".part");
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  out.write((all.join('\n') + '\n').toUtf8());
  out.close();
  QFile::remove(host);
  QFile::rename(host + ".part", host);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vek::dialogs::SetScripted(true);
  vek::dialogs::Shown();
  vek::Frame();
  std::atexit(WriteLog);
  vek::VEK_DRIVEN::MASTER form;
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  const vek::LinkAreaRecord& r = vek::LinkArea();
  Add("callingProgram", r.callingProgram);
  Add("parameter", r.parameter);
  Add("document", form.documentType);
  Add("title", form.RubNamn->text());
  Add("okReady", form.CmdKlar->isEnabled() && form.focusWidget() == form.CmdKlar ? "yes" : "no");
  QTest::mouseClick(form.CmdExit, Qt::LeftButton);
  vek::test::EndIfAsked();
  // A hand-over has ended it; without one it ends here.
  Add("endedAfterReturn", "yes");
  std::exit(3);
}
