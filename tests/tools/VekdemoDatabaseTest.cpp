// vekdemo with a database named in VEK_DATABASE: the demo's data files are made there, none in
// the workstation's folders; on a database that holds the demo already it makes an office's
// next workstation (the folder alone, every record left as it is), and a database that holds
// anything else of those files is left as it is.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/recordmanager/RecordManager.h"
#include "tests/support/TestDatabase.h"
#include "tools/vekdemo/DemoWorkstation.h"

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

QString DataPath(const vek::demo::DemoDataFile& file) { return QString("\\VEKDATA") + file.tail; }

// Every demo file's records as the database holds them; a file missing as "missing".
std::map<QString, QList<QByteArray>> Records() {
  std::map<QString, QList<QByteArray>> all;
  for (const auto& file : demo::DemoDataFiles()) {
    QList<QByteArray> records;
    QString error;
    if (!rm::DumpRecords(DataPath(file), &records, &error)) records = {"missing"};
    all[file.tail] = records;
  }
  return all;
}

// A folder's files and folders by their path below it, each file with its bytes; the hand-over
// file without the moment it was written (its first 18 characters).
std::map<QString, QByteArray> Tree(const QString& root) {
  std::map<QString, QByteArray> files;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (it.fileInfo().isDir()) files[QDir(root).relativeFilePath(f.fileName()) + "/"] = {};
    if (it.fileInfo().isDir() || !f.open(QIODevice::ReadOnly)) continue;
    const QString path = QDir(root).relativeFilePath(f.fileName());
    files[path] = path.endsWith("LINKAREA.DAT") ? f.readAll().mid(18) : f.readAll();
  }
  return files;
}

// A stand-in program for the build to install.
void PutProgram(const QTemporaryDir& programs, const char* name) {
  const QString to = programs.filePath(name);
  ASSERT_TRUE(QFile::copy("/bin/true", to));
  ASSERT_TRUE(QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

TEST(VekdemoDatabaseTest, ASecondWorkstationOnTheDemosDatabaseGetsItsFolderAndLeavesEveryRecord) {
  test::BackendUnderTest backend;
  if (!backend.Start(test::BackendKind::kPostgres)) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  QTemporaryDir root;
  QTemporaryDir programs;
  ASSERT_NO_FATAL_FAILURE(PutProgram(programs, "VEK00000"));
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

  // The office has worked on it since: a record of its own that no demo build makes.
  ASSERT_TRUE(rm::LoadRecords("\\VEKDATA\\YAF\\YAF-GRPP.BTR", {"001SE999Kontorets egen grupp"}, &error))
      << error.toStdString();
  const auto before = Records();
  // The next workstation: its folder, programs and hand-over file; every record as it was.
  r = Vekdemo(root.path() + "/second", programs.path());
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("holds the demo's data files already: every record there stays as it is"))
      << r.out.toStdString();
  EXPECT_TRUE(Records() == before) << "a record changed";
  EXPECT_TRUE(QFile::exists(root.path() + "/second/C/VEKPROG/VEK/VEK00000.EXE"));
  EXPECT_TRUE(QFile::exists(root.path() + "/second/C/WINNOLT/SYSTEM/LINKAREA.DAT"));
  // Its folder is the first workstation's as it was built, file for file.
  const auto first = Tree(root.path() + "/demo");
  const auto second = Tree(root.path() + "/second");
  QStringList differ;
  for (const auto& [path, bytes] : first)
    if (!second.contains(path) || second.at(path) != bytes) differ << path;
  for (const auto& [path, bytes] : second)
    if (!first.contains(path)) differ << path;
  EXPECT_TRUE(differ.isEmpty()) << differ.join(", ").toStdString();

  // Made again before the next start, as the README says: the hand-over file is back, and the
  // engine's log and its list of writes in doubt stay with the records they speak of.
  const QString system = root.path() + "/second/C/WINNOLT/SYSTEM/";
  QFile::remove(system + "LINKAREA.DAT");
  for (const char* name : {"VEKDB.LOG", "VEKDB.DBT"}) {
    QFile f(system + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(name) + " of the workstation\r\n");
  }
  r = Vekdemo(root.path() + "/second", programs.path());
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(Records() == before) << "a record changed";
  EXPECT_TRUE(QFile::exists(system + "LINKAREA.DAT"));
  for (const char* name : {"VEKDB.LOG", "VEKDB.DBT"}) {
    QFile f(system + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == QByteArray(name) + " of the workstation\r\n") << name;
  }
}

// A database that holds some of the demo's files, or all of them without its company and user,
// is not the demo's: vekdemo stops before it makes or changes anything, there or in the folder.
TEST(VekdemoDatabaseTest, ADatabaseThatIsNotTheDemosIsLeftAsItIs) {
  if (test::TestServer().empty()) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  struct Case {
    const char* what;
    std::vector<vek::demo::DemoDataFile> files;  // made empty, then one record each
    QByteArray record;
  };
  const auto& all = demo::DemoDataFiles();
  const Case cases[] = {
      {"one of the demo's files, not the first", {all[7]}, "004500"},
      {"every one of the demo's files, without its company and user", all, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::BackendUnderTest backend;
    ASSERT_TRUE(backend.Start(test::BackendKind::kPostgres));
    for (const auto& file : c.files) {
      rm::FileInfo info;
      info.recordLength = file.recordLength;
      info.keyLength = file.keyLength;
      info.pageSize = 4096;
      QString error;
      ASSERT_TRUE(rm::CreateDataFile(DataPath(file), info, c.record.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{c.record},
                                     &error))
          << error.toStdString();
    }
    const auto before = Records();
    QTemporaryDir root;
    QTemporaryDir programs;
    const Result r = Vekdemo(root.path() + "/demo", programs.path());
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains("exists already") && r.err.contains("nothing was changed")) << r.err.toStdString();
    EXPECT_TRUE(Records() == before) << "a file made or changed";
    EXPECT_FALSE(QFile::exists(root.path() + "/demo/C")) << "the folder built";
  }
}

}  // namespace
