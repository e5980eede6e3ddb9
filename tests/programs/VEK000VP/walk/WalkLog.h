#pragma once
// The record a walk program leaves: "key=[value]" lines in C:\CHAINLOG\<name>.TXT, written
// aside and renamed so that the test never reads half of it; and the wait for the test's
// C:\CHAINLOG\STOP before the program ends.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include "frame/Dialogs.h"
#include "platform/HostPath.h"

namespace vek::walk {

inline void WriteLog(const QString& name, QStringList lines) {
  for (const ShownDialog& d : dialogs::Shown()) {
    QString text = d.text;
    lines << "message=[" + text.replace("\r", "\\r").replace("\n", "\\n") + "]";
  }
  const QString host = HostPath("C:\\CHAINLOG\\" + name + ".TXT");
  QDir().mkpath(QFileInfo(host).path());
  QFile out(host + ".part");
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  out.write((lines.join('\n') + '\n').toUtf8());
  out.close();
  QFile::remove(host);
  QFile::rename(host + ".part", host);
}

// Keeps the program running (its events handled) until the test's file is there, at most a minute.
inline void WaitForFile(const QString& suitePath) {
  const QDeadlineTimer deadline(60000);
  while (!QFileInfo::exists(HostPath(suitePath)) && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
}

// The same until the test says stop.
inline void WaitForStop() { WaitForFile("C:\\CHAINLOG\\STOP"); }

}  // namespace vek::walk
