// A program installed on a workstation is the workstation's own: what is written over it there
// (an administrator copying a new version over it, a test putting a stand-in in its place)
// leaves the build's program as it was.
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/Workstation.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace {

QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(InstalledProgramsTest, AWriteOverAnInstalledProgramLeavesTheBuildsAsItWas) {
  QTemporaryDir build;
  const QString program = build.path() + "/VEK00401";
  const QByteArray built = "#!/bin/sh\n# the build's own\n" + QByteArray(200000, '#') + "\n";
  {
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(built);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // The demo as vekdemo builds it; the administrator copies a new version over the program as
  // cp does, into the file that is there.
  QTemporaryDir root;
  QProcess vekdemo;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("VEK_DATABASE");
  vekdemo.setProcessEnvironment(env);
  vekdemo.start(VEKDEMO, {root.path() + "/demo", build.path()});
  ASSERT_TRUE(vekdemo.waitForFinished(240000));
  ASSERT_EQ(vekdemo.exitCode(), 0) << vekdemo.readAllStandardError().toStdString();
  const QString installed = root.path() + "/demo/C/VEKPROG/VEK/VEK00401.EXE";
  EXPECT_TRUE(Read(installed) == built) << "installed as built";
  EXPECT_TRUE(QFileInfo(installed).isExecutable());
  {
    QFile f(installed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\n# a new version\n");
  }
  EXPECT_TRUE(Read(program) == built) << "the build's program after a copy over vekdemo's install";

  // A test's workstation with the program linked in, as the walks install theirs; the helpers
  // put their stand-ins in its place.
  vek::test::Workstation ws;
  const QString exe = "C:\\VEKPROG\\VEK\\VEK00401.EXE";
  const std::function<void()> standIns[] = {
      [&] { ws.InstallStandIn(exe); },
      [&] { ws.WriteBytes(exe, "no program"); },
  };
  for (const auto& standIn : standIns) {
    QString error;
    ASSERT_TRUE(vek::demo::InstallPrograms(build.path(), nullptr, &error, vek::demo::ProgramInstall::kLink))
        << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(ws.Host(exe)).constData(), &st), 0);
    ASSERT_EQ(st.st_nlink, 2u) << "installed as a link";
    standIn();
    EXPECT_TRUE(Read(program) == built) << "the build's program after a stand-in over a linked install";
  }
}

}  // namespace
