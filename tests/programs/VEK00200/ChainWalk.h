#pragma once
// The contract chain walked as real processes: the walk drivers copied in under the program
// names the demo workstation installs, the workstation built on them in a root of the test's
// own, and the lines each walk program logs in C:\CHAINLOG\<program>.TXT.
#include <unistd.h>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frame/BTRWRARD.h"
#include "frame/DISKUNIT.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "platform/HostPath.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::test::walk {

// A hard link where the file system allows it: a walk installs one driver under every program's
// name, and many walks run at once.
inline void InstallDriver(const char* driver, const QTemporaryDir& programs, const QString& name) {
  const QString to = programs.path() + "/" + name;
  if (::link(driver, QFile::encodeName(to).constData()) == 0) return;
  ASSERT_TRUE(QFile::copy(driver, to)) << to.toStdString();
  QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The demo workstation under root, its programs taken from the folder the drivers went to,
// linked as the drivers are.
inline void BuildWorkstation(const QTemporaryDir& programs, const QTemporaryDir& root) {
  qputenv("VEK_ROOT", root.path().toLocal8Bit());
  SetFixedNow(QDateTime());
  QString error;
  ASSERT_TRUE(demo::BuildDemoWorkstation(programs.path(), &error, demo::ProgramInstall::kLink))
      << error.toStdString();
}

inline QStringList ChainLog(const QString& program) {
  QFile f(HostPath("C:\\CHAINLOG\\" + program + ".TXT"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The first program of a walk started through the frame as the program this process was set
// up as would start it: the demo user and company, the parameter and its kind, the menu as
// home. The rest of the hand-over record stays as the caller left it.
inline void StartHandedOver(const QString& program, const QString& parameter, const QString& kind) {
  short read = 1;
  DISKUNIT_Read(read);
  ASSERT_EQ(read, 0);
  LinkAreaRecord& r = LinkArea();
  r.programToStart = program;
  r.systemCode = "VEK";
  r.userSignature = demo::kDemoSignature;
  r.companyCode = demo::kDemoCompany;
  r.parameter = Fit(parameter, 60);
  r.parameterKind = kind;
  r.returnCode = "U";
  r.homeProgram = "VEK00000";
  BTRWRARD_CloseAll();
  short status = 1;
  PROGLOAD_StartProgram(status);
  ASSERT_EQ(status, 0);
}

}  // namespace vek::test::walk
