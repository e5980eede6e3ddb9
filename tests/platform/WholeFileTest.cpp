// The writer of whole files: on a full disk and with each disk step failing in turn, the name
// holds the old file as it was (none where there was none) or the new one whole;
// a dropped writer leaves nothing, a killed one only a temporary file that the cleaner takes
// and a writer at work keeps.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "platform/FileWrite.h"
#include "tests/support/SmallDisk.h"

namespace vek {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QStringList Temporaries(const QString& folder) {
  QStringList names;
  for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    if (IsWriterTemporary(n)) names << n;
  return names;
}

// Far more than one buffer: the writes reach the disk before the commit.
QByteArray Content() {
  QByteArray bytes;
  for (int i = 0; bytes.size() < 300 * 1024; ++i) bytes += "line " + QByteArray::number(i) + "\r\n";
  return bytes;
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* why, bool* standing = nullptr) {
  WholeFile file(path);
  bool ok = file.Open();
  for (qsizetype at = 0; ok && at < bytes.size(); at += 1000) ok = file.Write(bytes.mid(at, 1000));
  ok = ok && file.Commit();
  *why = file.ErrorText();
  if (standing) *standing = file.Standing();
  return ok;
}

TEST(WholeFile, EachFailingDiskStepLeavesTheOldFileAsItWasOrTheNewOneWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath("OUT.XML");
  const QByteArray content = Content();
  for (const bool oldFile : {false, true}) {
    int n = 1;
    int kept = 0;  // steps after which the new file stood in the old one's place
    for (;; ++n) {
      SCOPED_TRACE("step " + std::to_string(n) + (oldFile ? ", an old file there" : ""));
      QFile::remove(path);
      if (oldFile) WriteAll(path, "old");
      const int error = n % 2 ? ENOSPC : EIO;
      const int before = WholeFileStepsForTest();
      FailWholeFileStepForTest(n, error);
      QString why;
      bool standing = false;
      const bool written = WriteWhole(path, content, &why, &standing);
      const bool fired = WholeFileStepsForTest() - before >= n;
      FailWholeFileStepForTest(0, 0);
      EXPECT_TRUE(Temporaries(dir.path()).isEmpty());
      if (!fired) {
        ASSERT_TRUE(written) << why.toStdString();
        EXPECT_EQ(ReadAll(path), content);
        break;
      }
      EXPECT_FALSE(written);
      EXPECT_TRUE(why.contains(QString::fromLocal8Bit(std::strerror(error)))) << why.toStdString();
      // The old file as it was, or, the folder's sync failing after the rename, the new one
      // whole; a file new to the name goes again then.
      if (oldFile) {
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(ReadAll(path), standing ? content : QByteArray("old"));
        EXPECT_EQ(standing, why.startsWith("sync of the folder")) << why.toStdString();
        kept += standing;
      } else {
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(standing);
      }
    }
    EXPECT_GE(n, 8);  // several writes, the sync, the rename and the folder's sync
    EXPECT_EQ(kept, oldFile ? 1 : 0);
  }
}

TEST(WholeFile, AFullDiskFailsTheFileAndLeavesNothingOfIt) {
  const QString unavailable = test::SmallDisk::Unavailable();
  if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
  QTemporaryDir dir;
  test::SmallDisk disk(dir.filePath("disk"), 256 * 1024);
  ASSERT_TRUE(disk.Mounted()) << disk.Error().toStdString();
  const QString path = dir.filePath("disk/OUT.XML");
  WriteAll(path, "old");
  QString why;
  EXPECT_FALSE(WriteWhole(path, Content(), &why));
  EXPECT_TRUE(why.contains("No space left on device")) << why.toStdString();
  EXPECT_EQ(ReadAll(path), "old");
  EXPECT_TRUE(Temporaries(dir.filePath("disk")).isEmpty());
  // Room again: the same writer writes it whole.
  ASSERT_TRUE(WriteWhole(path, "new\r\n", &why)) << why.toStdString();
  EXPECT_EQ(ReadAll(path), "new\r\n");
}

TEST(WholeFile, ADroppedWriterLeavesNothingAndAKilledOneOnlyWhatTheCleanerTakes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("DOC.pdf");
  {
    WholeFile dropped(path);
    ASSERT_TRUE(dropped.Open());
    ASSERT_TRUE(dropped.Write(Content()));
    EXPECT_EQ(Temporaries(dir.path()).size(), 1);
  }
  EXPECT_TRUE(Temporaries(dir.path()).isEmpty());
  EXPECT_FALSE(QFile::exists(path));

  // Killed mid-write: a temporary file with the writes so far, nothing under the name.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WholeFile killed(path);
    if (killed.Open() && killed.Write(Content())) ::raise(SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_FALSE(QFile::exists(path));
  ASSERT_EQ(Temporaries(dir.path()).size(), 1);
  EXPECT_GT(QFileInfo(dir.filePath(Temporaries(dir.path())[0])).size(), 0);

  // A writer at work keeps its file; the killed one's goes.
  WholeFile working(dir.filePath("OTHER.pdf"));
  ASSERT_TRUE(working.Open());
  ASSERT_TRUE(working.Write("%PDF"));
  EXPECT_EQ(RemoveLeftoverTemporaries(dir.path()), 1);
  EXPECT_EQ(Temporaries(dir.path()), QStringList{QFileInfo(working.TemporaryPath()).fileName()});
  ASSERT_TRUE(working.Commit());
  EXPECT_EQ(ReadAll(dir.filePath("OTHER.pdf")), "%PDF");
  EXPECT_TRUE(Temporaries(dir.path()).isEmpty());
}

TEST(WholeFile, NeverWritesThroughALinkAndAFreeNameIsNeverTakenFromAnother) {
  QTemporaryDir dir;
  const QString target = dir.filePath("target");
  WriteAll(target, "keep");
  // A link under the final name is replaced by the file, its target untouched.
  ASSERT_TRUE(QFile::link(target, dir.filePath("OUT.TXT")));
  QString why;
  ASSERT_TRUE(WriteWhole(dir.filePath("OUT.TXT"), "mine", &why)) << why.toStdString();
  EXPECT_EQ(ReadAll(target), "keep");
  EXPECT_FALSE(QFileInfo(dir.filePath("OUT.TXT")).isSymLink());

  WholeFile second(dir.filePath("X.pdf"));
  ASSERT_TRUE(second.Open() && second.Write("two"));
  EXPECT_FALSE(second.CommitAs(dir.filePath("OUT.TXT"), false));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(ReadAll(dir.filePath("OUT.TXT")), "mine");
  ASSERT_TRUE(second.CommitAs(dir.filePath("OUT2.TXT"), false)) << second.ErrorText().toStdString();
  EXPECT_EQ(ReadAll(dir.filePath("OUT2.TXT")), "two");
}

}  // namespace
}  // namespace vek
