#pragma once
// The contract chain walked as real processes: the walk drivers copied in under the program
// names the demo workstation installs, the workstation built on them in a root of the test's
// own, and the lines each walk program logs in C:\CHAINLOG\<program>.TXT.
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/HostPath.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::test::walk {

inline void InstallDriver(const char* driver, const QTemporaryDir& programs, const QString& name) {
  const QString to = programs.path() + "/" + name;
  ASSERT_TRUE(QFile::copy(driver, to)) << to.toStdString();
  QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The demo workstation under root, its programs taken from the folder the drivers went to.
inline void BuildWorkstation(const QTemporaryDir& programs, const QTemporaryDir& root) {
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  SetFixedNow(QDateTime());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(programs.path(), &error)) << error.toStdString();
}

inline QStringList ChainLog(const QString& program) {
  QFile f(HostPath("C:\\CHAINLOG\\" + program + ".TXT"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace vek::test::walk
