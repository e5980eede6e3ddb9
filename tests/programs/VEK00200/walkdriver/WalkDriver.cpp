// A program of the contract chain as a real process in a walk: its own library started as its
// main starts it, messages answered by the script. Started by the program named in
// VEK_<PROGRAM>_FROM (default the menu) it first types the text of VEK_<PROGRAM>_TYPE
// ("<control>=<text>", when set) into that control, then taps the controls named in
// VEK_<PROGRAM>_CLICKS, each tap's press and release queued together as a touch screen sends
// them (tests/support/Tap.h);
// started by any other it only starts and ends, so a walk that comes back stops there. Each
// run adds a line to C:\CHAINLOG\<PROGRAM>.TXT: the calling program, the parameter received and
// the messages shown ("start failed" in place of the first two when the program ended before
// its start was done). The name "Close" closes the window by its close box and answers the
// closing question [Ja]. Besides control names the list takes "<control>=<text>" (typed into
// the control), "key:<Qt key name>" (a key on the control that has the focus, "key:Return")
// and "answer:Ja" / "answer:Nej" (the answer to the next question). With VEK_WALK_STRICT set,
// a step the form cannot take when its turn comes (its control missing, hidden, switched off or
// read-only, no control with the focus, an unknown key or answer) is logged as "off:<step>",
// as a user would find it, and the steps a run never came to (the program ended first) as
// "unreached:<steps>". Built once for each program of the walks.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaEnum>
#include <QTest>
#include <cstdlib>

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/HostPath.h"
#include "tests/support/Tap.h"
#include "tests/support/DriverEnd.h"
#include VEK_DRIVER_HEADER

// What a program's main gives its form, where its form takes the build's setting.
#ifndef VEK_DRIVER_ARGS
#define VEK_DRIVER_ARGS
#endif

namespace {

QString& Line() {
  static QString line;
  return line;
}

// The steps of the list not yet begun.
QStringList& Ahead() {
  static QStringList ahead;
  return ahead;
}

bool Strict() { return !qEnvironmentVariableIsEmpty("VEK_WALK_STRICT"); }

void WriteLog() {
  QString line = Line();
  if (Strict() && !Ahead().isEmpty()) line += " | unreached:" + Ahead().join(',');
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

void Off(const QString& step) {
  if (Strict()) Line() += " | off:" + step;
}

// The control of that name as a user finds it: there, shown and switched on.
QWidget* Usable(QWidget& form, const QString& name) {
  auto* control = form.findChild<QWidget*>(name);
  if (!control || !control->isVisible() || !control->isEnabled()) return nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(control); edit && edit->isReadOnly()) return nullptr;
  return control;
}

void Type(QWidget& form, const QString& step) {
  if (QWidget* field = Usable(form, step.section('=', 0, 0)))
    QTest::keyClicks(field, step.section('=', 1));
  else
    Off(step.section('=', 0, 0));
}

// One step of the list on the form.
void Step(QWidget& form, const QString& step) {
  if (step == "Close") {
    vek::dialogs::PushAnswer(vek::dialogs::kYes);
    form.close();
  } else if (step == "answer:Ja" || step == "answer:Nej") {
    vek::dialogs::PushAnswer(step == "answer:Ja" ? vek::dialogs::kYes : vek::dialogs::kNo);
  } else if (step.startsWith("key:")) {
    bool known = false;
    const int key = QMetaEnum::fromType<Qt::Key>().keyToValue(("Key_" + step.mid(4)).toLatin1().constData(), &known);
    if (known && form.focusWidget())
      QTest::keyClick(form.focusWidget(), Qt::Key(key));
    else
      Off(step);
  } else if (step.contains('=')) {
    Type(form, step);
  } else if (QWidget* control = Usable(form, step)) {
    vek::test::Tap(control, QPoint(5, 5));
  } else {
    Off(step);
  }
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
  // What the log reads is made before the log is registered, so that it outlives the log.
  Line() = "start failed";
  Ahead().clear();
  std::atexit(WriteLog);
  VEK_DRIVER_CLASS form VEK_DRIVER_ARGS;
  vek::Frame().master = &form;
  form.Form_Load();
  vek::test::EndIfAsked();
  const QString caller = vek::LinkArea().callingProgram.trimmed();
  Line() = "from=" + caller + " parameter=[" + vek::LinkArea().keptParameter + "]";
  if (caller == Setting("FROM", "VEK00000")) {
    const QString type = Setting("TYPE", QString());
    if (type.contains('=')) Type(form, type);
    // A step that ends the program (one that starts the next) leaves the rest unreached.
    Ahead() = Setting("CLICKS", QString()).split(',', Qt::SkipEmptyParts);
    while (!Ahead().isEmpty()) {
      Step(form, Ahead().takeFirst());
      vek::test::EndIfAsked();
    }
  }
  std::exit(0);
}
