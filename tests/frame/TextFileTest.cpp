// Text files by number (OPENFILE) and the one-line files of DATAFILE: modes, drive and
// file checks, every failure report, code page 1252 with CR LF.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <gtest/gtest.h>

#include "frame/Clipboard.h"
#include "frame/DATAFILE.h"
#include "frame/DISKUNIT.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "frame/FrameState.h"
#include "frame/OPENFILE.h"
#include "platform/FileWrite.h"
#include "tests/support/FrameFixture.h"

// Failures show texts, not bytes.

namespace {

using namespace vek;
using vek::test::FrameTest;

const QString kSys = "C:\\WINNOLT\\SYSTEM\\";
const QString kPb = "\r\n\r\n";

// Runs step as on a full disk: no file may grow meanwhile.
void OnAFullDisk(const std::function<void()>& step) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = saved;
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  step();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
}

QString FileError(const QString& path, const QString& what, const QString& error, const QString& module,
                  const QString& description) {
  return "Filen '" + path + "' " + what + kPb + "Fel: " + error + QString::fromUtf8(" · Anropat: ") + module + kPb +
         description;
}

class TextFileTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
  }
  short Open(const QString& mode, const QString& path, int number = 1) {
    short status = -1;
    OPENFILE_Open(number, mode, path, status);
    return status;
  }
  void ExpectOneMessage(const QString& text, int level) {
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, text);
    EXPECT_EQ(Shown()[0].level, level);
  }
};

TEST_F(TextFileTest, OnlyUpperCaseModesAreAllowed) {
  for (const char* mode : {"w", "r", "a", "X", ""}) {
    SCOPED_TRACE(mode);
    dialogs::Clear();
    Frame().savedStatusText = "kvar";
    EXPECT_EQ(Open(mode, kSys + "MODE.TXT"), 1);
    ExpectOneMessage(QString::fromUtf8("Tilldelad FUNKTIONS-typ [") + mode + QString::fromUtf8("] är EJ tillåten!") +
                         kPb + "Modulen: OPENFILE",
                     3);
    EXPECT_FALSE(OPENFILE_IsOpen(1));
    EXPECT_FALSE(ws->Exists(kSys + "MODE.TXT"));
  }
}

TEST_F(TextFileTest, DriveIsCheckedFirst) {
  // A drive that is not there stops the open before the file is looked at.
  EXPECT_EQ(Open("R", "Q:\\WINNOLT\\SYSTEM\\X.DAT"), 1);
  ExpectOneMessage(QString::fromUtf8("Tilldelad DISK-enhet 'Q' finns EJ tillgänglig!") + kPb +
                       QString::fromUtf8("Gör KONTROLL att ENHETEN finns!"),
                   3);

  // No drive at all: a warning, the status untouched, the open goes on.
  dialogs::Clear();
  short status = 7;
  OPENFILE_CheckDrive("", status);
  EXPECT_EQ(status, 7);
  ExpectOneMessage(QString::fromUtf8("Ingen ENHET för KONTROLL är TILLDELAD funktionen!") + kPb + "Modulen: OPENFILE",
                   2);

  dialogs::Clear();
  OPENFILE_CheckDrive("D:", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(TextFileTest, MissingFileToReadIsReported) {
  EXPECT_EQ(Open("R", kSys + "NONE.DAT"), 1);
  ExpectOneMessage("Filen 'C:\\WINNOLT\\SYSTEM\\NONE.DAT' finns EJ skapad!", 3);
  EXPECT_FALSE(OPENFILE_IsOpen(1));

  dialogs::Clear();
  short status = -1;
  DATAFILE_ReadLine("C:", "NONE.DAT", 1, status);
  EXPECT_EQ(status, 1);
  ExpectOneMessage("Filen 'C:\\WINNOLT\\SYSTEM\\NONE.DAT' finns EJ skapad!", 3);
}

TEST_F(TextFileTest, OpenAndCreateFailuresNameTheFileAndTheError) {
  QDir().mkpath(ws->Host(kSys + "ISDIR.DAT"));
  struct Case {
    const char* what;
    const char* mode;
    QString path;
    QString message;
  };
  const QString dir = kSys + "ISDIR.DAT";
  const QString noFolder = "C:\\WINNOLT\\NOFOLDER\\X.DAT";
  const Case cases[] = {
      {"append to a folder", "A", dir,
       FileError(dir, QString::fromUtf8("kan EJ öppnas!"), "75", "OPENFILE", "Path/File access error")},
      {"write over a folder", "W", dir, FileError(dir, "kan EJ skapas!", "75", "OPENFILE", "Path/File access error")},
      {"write into a missing folder", "W", noFolder,
       FileError(noFolder, "kan EJ skapas!", "76", "OPENFILE", "Path not found")},
      {"append into a missing folder", "A", noFolder,
       FileError(noFolder, QString::fromUtf8("kan EJ öppnas!"), "76", "OPENFILE", "Path not found")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs::Clear();
    EXPECT_EQ(Open(c.mode, c.path), 1);
    ExpectOneMessage(c.message, 3);
    EXPECT_FALSE(OPENFILE_IsOpen(1));
  }
  EXPECT_NE(Clipboard_Text(), Shown()[0].text);  // file errors are not support reports
}

TEST_F(TextFileTest, WriteReplacesTheFileUnlessTheOldOneCannotBeDeleted) {
  const QString path = kSys + "MEMO.TXT";
  ws->WriteLines(path, {"gammal 1", "gammal 2"});

  OPENFILE_SetDeleteFailing(true);
  EXPECT_EQ(Open("W", path), 1);
  ExpectOneMessage(FileError(path, "kan EJ makuleras!", "75", "OPENFILE", "Path/File access error"), 3);
  EXPECT_FALSE(OPENFILE_IsOpen(1));
  EXPECT_EQ(ws->ReadLines(path), QStringList({"gammal 1", "gammal 2"}));

  dialogs::Clear();
  EXPECT_EQ(Open("W", path), 0);
  ASSERT_TRUE(OPENFILE_WriteLine(1, QString::fromUtf8("Ny rad · Å")));
  OPENFILE_Close(1);
  EXPECT_EQ(ws->ReadBytes(path), QByteArray("Ny rad \xB7 \xC5\r\n"));
  EXPECT_TRUE(Shown().isEmpty());
}

// A link planted under a name the suite writes must never carry the suite's text to the
// link's target: a writer replaces the link by a file of its own, an append refuses it.
TEST_F(TextFileTest, ALinkUnderAWrittenNameIsNeverFollowed) {
  QTemporaryDir outside;
  const QString kept = outside.path() + "/kept.txt";
  const QString missing = outside.path() + "/missing.txt";
  ASSERT_TRUE(QFile(kept).open(QIODevice::WriteOnly));  // an empty file outside the drives
  struct Case {
    const char* what;
    const char* mode;
    QString target;
    short status;
  };
  const QString path = kSys + "MEMO.TXT";
  const Case cases[] = {
      {"write over a link whose target is missing", "W", missing, 0},
      {"write over a link to a file", "W", kept, 0},
      {"append to a link whose target is missing", "A", missing, 1},
      {"append to a link to a file", "A", kept, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs::Clear();
    QFile::remove(ws->Host(path));
    ASSERT_TRUE(QFile::link(c.target, ws->Host(path)));
    ASSERT_EQ(Open(c.mode, path), c.status);
    if (c.status == 0) {
      ASSERT_TRUE(OPENFILE_WriteLine(1, "handed over"));
      OPENFILE_Close(1);
      EXPECT_FALSE(QFileInfo(ws->Host(path)).isSymLink());
      EXPECT_EQ(ws->ReadBytes(path), QByteArray("handed over\r\n"));
    } else {
      ExpectOneMessage(FileError(path, QString::fromUtf8("kan EJ öppnas!"), "75", "OPENFILE", "Path/File access error"), 3);
    }
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(QFileInfo(kept).size(), 0);
  }

  // The hand-over file, written by its writer.
  QFile::remove(ws->Host(LINKAREA_Path()));
  ASSERT_TRUE(QFile::link(missing, ws->Host(LINKAREA_Path())));
  short status = -1;
  LINKAREA_Write(status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_FALSE(QFileInfo(ws->Host(LINKAREA_Path())).isSymLink());
}

TEST_F(TextFileTest, AppendCreatesOrExtendsAndReadGivesLinesInCodePage1252) {
  const QString path = kSys + "LOGG.TXT";
  EXPECT_EQ(Open("A", path, 2), 0);
  ASSERT_TRUE(OPENFILE_WriteLine(2, QString::fromUtf8("första")));
  OPENFILE_Close(2);
  EXPECT_EQ(Open("A", path, 2), 0);
  ASSERT_TRUE(OPENFILE_WriteLine(2, "andra"));
  OPENFILE_Close(2);
  EXPECT_EQ(ws->ReadBytes(path), QByteArray("f\xF6rsta\r\nandra\r\n"));

  EXPECT_EQ(Open("R", path, 2), 0);
  QString line;
  ASSERT_TRUE(OPENFILE_ReadLine(2, line));
  EXPECT_EQ(line, QString::fromUtf8("första"));
  ASSERT_TRUE(OPENFILE_ReadLine(2, line));
  EXPECT_EQ(line, "andra");
  EXPECT_TRUE(OPENFILE_AtEnd(2));
  EXPECT_FALSE(OPENFILE_ReadLine(2, line));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(TextFileTest, DeleteAndCloseAll) {
  const QString path = kSys + "BORT.TXT";
  short status = -1;
  OPENFILE_Delete(0, path, status);  // nothing there: done, silently
  EXPECT_EQ(status, 0);

  ws->WriteLines(path, {"x"});
  ASSERT_EQ(Open("R", path, 3), 0);
  OPENFILE_Delete(3, path, status);  // closes number 3 first
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(OPENFILE_IsOpen(3));
  EXPECT_FALSE(ws->Exists(path));

  ASSERT_EQ(Open("A", kSys + "ETT.TXT", 1), 0);
  ASSERT_EQ(Open("A", kSys + "TVA.TXT", 2), 0);
  OPENFILE_Close(0);
  EXPECT_FALSE(OPENFILE_IsOpen(1));
  EXPECT_FALSE(OPENFILE_IsOpen(2));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(TextFileTest, OpenEmptiesTheSavedStatusText) {
  Frame().savedStatusText = "Ange datum!";
  ASSERT_EQ(Open("A", kSys + "X.TXT"), 0);
  EXPECT_TRUE(Frame().savedStatusText.isEmpty());
  OPENFILE_Close(1);

  // So does a failed open; a refused mode returns before.
  Frame().savedStatusText = "Ange datum!";
  EXPECT_EQ(Open("R", kSys + "NONE.DAT"), 1);
  EXPECT_TRUE(Frame().savedStatusText.isEmpty());
}

TEST_F(TextFileTest, DataFileReadsTheFirstLine) {
  ws->WriteBytes(kSys + "PRINTER\\MEMO.DAT", QByteArray("Skrivare \xC5\xC4\xD6\r\nrad 2\r\n"));
  short status = -1;
  DATAFILE_ReadLine("C:", "PRINTER\\MEMO.DAT", 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Frame().dataLine, QString::fromUtf8("Skrivare ÅÄÖ"));
  EXPECT_FALSE(OPENFILE_IsOpen(1));

  // An empty file: empty data line, status 1, no message.
  ws->WriteBytes(kSys + "TOM.DAT", {});
  DATAFILE_ReadLine("C:", "TOM.DAT", 1, status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(Frame().dataLine.isEmpty());
  EXPECT_FALSE(OPENFILE_IsOpen(1));
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(TextFileTest, DataFileWritesTheDataLineAsTheOnlyLine) {
  const QString path = kSys + "COMPANYS.DAT";
  ws->WriteLines(path, {"gammal", "fler", "rader"});
  Frame().dataLine = QString::fromUtf8("Sågverket · Norr");
  short status = -1;
  DATAFILE_WriteLine("C:", "COMPANYS.DAT", 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ws->ReadBytes(path), QByteArray("S\xE5gverket \xB7 Norr\r\n"));
  EXPECT_FALSE(OPENFILE_IsOpen(1));

  // The folder to create it in is not there.
  DATAFILE_WriteLine("C:", "NOFOLDER\\X.DAT", 1, status);
  EXPECT_EQ(status, 1);
  const QString missing = kSys + "NOFOLDER\\X.DAT";
  ExpectOneMessage(FileError(missing, "kan EJ skapas!", "76", "OPENFILE", "Path not found"), 3);
}

TEST_F(TextFileTest, DataFileWriteErrorIsReported) {
  // A full disk: the file opens, the line does not go in (no file may grow here for now).
  const QString path = kSys + "FULL.DAT";
  Frame().dataLine = "rad";
  short status = -1;
  OnAFullDisk([&] { DATAFILE_WriteLine("C:", "FULL.DAT", 1, status); });
  EXPECT_EQ(status, 1);
  ExpectOneMessage(FileError(path, "kan EJ skrivas!", "61", "DATAFILE", "Disk full"), 3);
  EXPECT_FALSE(OPENFILE_IsOpen(1));
}

// A file written "W" on a full disk: the old one stays under its name, as it was, through the
// write and after it fails, whether the writer commits it, closes it or writes it through
// DATAFILE; once there is room the new one replaces it whole.
TEST_F(TextFileTest, AWriteOnAFullDiskLeavesTheOldFileAsItWas) {
  const QString path = kSys + "MEMO.TXT";
  const QByteArray old = "gammal 1\r\ngammal 2\r\ngammal 3\r\n";
  for (const char* end : {"commit", "close", "DATAFILE"}) {
    SCOPED_TRACE(end);
    dialogs::Clear();
    ws->WriteBytes(path, old);
    OnAFullDisk([&] {
      if (QString(end) == "DATAFILE") {
        Frame().dataLine = "ny";
        short status = -1;
        DATAFILE_WriteLine("C:", "MEMO.TXT", 1, status);
        EXPECT_EQ(status, 1);
        return;
      }
      ASSERT_EQ(Open("W", path), 0);
      EXPECT_EQ(ws->ReadBytes(path), old) << "the old file until the new one is whole";
      OPENFILE_WriteLine(1, "ny");
      if (QString(end) == "commit") {
        EXPECT_FALSE(OPENFILE_Commit(1));
        EXPECT_EQ(Frame().pendingError.number, 61);
      } else {
        OPENFILE_Close(1);
      }
    });
    EXPECT_EQ(ws->ReadBytes(path), old);
    for (const QString& n : QDir(ws->Host(kSys)).entryList(QDir::Files | QDir::Hidden))
      EXPECT_FALSE(IsWriterTemporary(n)) << n.toStdString();
  }
  ASSERT_EQ(Open("W", path), 0);
  ASSERT_TRUE(OPENFILE_WriteLine(1, "ny"));
  EXPECT_TRUE(OPENFILE_Commit(1));
  EXPECT_EQ(ws->ReadBytes(path), QByteArray("ny\r\n")) << "only the new lines";
}

TEST_F(TextFileTest, ALineLongerThanAnyFileHoldsIsNotRead) {
  const QString path = kSys + "LONG.DAT";
  const QByteArray longest(OPENFILE_kMaxLineLength, 'x');
  ws->WriteBytes(path, longest + "\r\n" + longest + "y\r\nnext\r\n");
  ASSERT_EQ(Open("R", path), 0);
  QString line;
  ASSERT_TRUE(OPENFILE_ReadLine(1, line));
  EXPECT_EQ(line.size(), OPENFILE_kMaxLineLength);
  EXPECT_FALSE(OPENFILE_ReadLine(1, line));
  EXPECT_EQ(Frame().pendingError.number, 14);
  EXPECT_EQ(Frame().pendingError.description, "Out of string space");
  OPENFILE_Close(1);

  // The same without a line end, at the end of the file.
  ws->WriteBytes(path, longest + "y");
  ASSERT_EQ(Open("R", path), 0);
  EXPECT_FALSE(OPENFILE_ReadLine(1, line));
  OPENFILE_Close(1);
}

// Every settings and hand-over file met with a 4 MB line: one read report and the
// reader's own failure.
TEST_F(TextFileTest, EverySettingsAndHandOverReaderReportsAHugeLineAsUnreadable) {
  const QByteArray huge(4 << 20, 'x');
  struct Case {
    const char* file;
    const char* module;
    std::function<short()> read;
  } const cases[] = {
      {"DISKUNIT.DAT", "DISKUNIT", [] { short s = 0; DISKUNIT_Read(s); return s; }},
      {"LINKAREA.DAT", "LINKAREA", [] { short s = 0; LINKAREA_Read(s); return s; }},
      {"SKRIVARE.DAT", "PRINTSET", [] { short s = 0; PRINTSET_ReadPrinterTable(s); return s; }},
      {"MEMO.DAT", "DATAFILE", [] { short s = 0; DATAFILE_ReadLine("C:", "MEMO.DAT", 1, s); return s; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dialogs::Clear();
    ws->WriteBytes(kSys + c.file, "05" + huge + "\r\n");
    EXPECT_EQ(c.read(), 1);
    ExpectOneMessage(FileError(kSys + c.file, "kan EJ läsas!", "14", c.module, "Out of string space"), 3);
    EXPECT_FALSE(OPENFILE_IsOpen(1));
  }
}

}  // namespace
