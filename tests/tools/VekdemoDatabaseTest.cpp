// vekdemo builds the demo workstation in its folders: a database named in VEK_DATABASE is
// not used, and the builder says so instead of failing on it.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(VekdemoDatabaseTest, WithADatabaseNamedItSaysItBuildsFoldersOnly) {
  QTemporaryDir root;
  QTemporaryDir programs;
  QProcess vekdemo;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VEK_DATABASE", "host=" + root.path() + "/no-server dbname=vek");
  vekdemo.setProcessEnvironment(env);
  vekdemo.start(VEKDEMO, {root.path() + "/demo", programs.path()});
  ASSERT_TRUE(vekdemo.waitForFinished(240000));
  const QString out = QString::fromUtf8(vekdemo.readAllStandardOutput());
  const QString err = QString::fromUtf8(vekdemo.readAllStandardError());
  EXPECT_EQ(vekdemo.exitCode(), 0) << err.toStdString();
  EXPECT_TRUE(out.startsWith("vekdemo: VEK_DATABASE is set, but the demo workstation is built in its folders only"))
      << out.toStdString();
  EXPECT_TRUE(QFile::exists(root.path() + "/demo/D/VEKDATA/SYS/SYS-FRTG.BTR"));
}

}  // namespace
