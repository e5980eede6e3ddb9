// vekdemo with a database named in VEK_DATABASE: the demo's data files are made there, none in
// the workstation's folders, and a database that holds them already is left as it is.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/support/TestDatabase.h"

namespace {

using namespace vek;

struct Result {
  int exit = -1;
  QString out;
  QString err;
};

Result Vekdemo(const QString& root, const QString& programs) {
  QProcess vekdemo;
  vekdemo.start(VEKDEMO, {root, programs});
  if (!vekdemo.waitForFinished(240000)) return {};
  return {vekdemo.exitCode(), QString::fromUtf8(vekdemo.readAllStandardOutput()),
          QString::fromUtf8(vekdemo.readAllStandardError())};
}

TEST(VekdemoDatabaseTest, BuildsTheDataFilesInTheDatabaseAndNeverOverThoseThere) {
  test::BackendUnderTest backend;
  if (!backend.Start(test::BackendKind::kPostgres)) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  QTemporaryDir root;
  QTemporaryDir programs;
  Result r = Vekdemo(root.path() + "/demo", programs.path());
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith("vekdemo: the data files are made in the database of VEK_DATABASE")) << r.out.toStdString();
  EXPECT_FALSE(QFile::exists(root.path() + "/demo/D/VEKDATA/SYS/SYS-FRTG.BTR"));
  EXPECT_TRUE(QFile::exists(root.path() + "/demo/C/WINNOLT/SYSTEM/LINKAREA.DAT"));
  // The contract heads rewritten with their end dates, on the database as in the folders.
  QList<QByteArray> heads;
  QString error;
  ASSERT_TRUE(rm::DumpRecords("\\VEKDATA\\QEM\\QEM-KTHD.BTR", &heads, &error)) << error.toStdString();
  ASSERT_FALSE(heads.isEmpty());
  for (const QByteArray& h : heads) EXPECT_FALSE(Cut(FromCp1252(h), 600, 8).trimmed().isEmpty()) << h.left(10).data();
  // A second build meets the files there and stops; they stay as they were.
  r = Vekdemo(root.path() + "/again", programs.path());
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("exists already")) << r.err.toStdString();
  QList<QByteArray> after;
  ASSERT_TRUE(rm::DumpRecords("\\VEKDATA\\QEM\\QEM-KTHD.BTR", &after, &error)) << error.toStdString();
  EXPECT_EQ(after, heads);
}

}  // namespace
