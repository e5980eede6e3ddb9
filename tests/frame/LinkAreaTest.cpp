// The hand-over record LINKAREA.DAT: layout, round trip, and what each failure leaves.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileWrite.h"
#include "frame/Clipboard.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/OPENFILE.h"
#include "platform/FixedText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;

namespace {

// The path as the program and its messages write it. Calls that go to the system directly, such as
// stat, chown and QDir, need the result of ws->Host(kPath) instead.
const QString kPath = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";

// Every field as text, numbers exactly, for comparing whole records.
QStringList Fields(const LinkAreaRecord& r) {
  // 17 significant digits tell any two different doubles apart, and a single widens to double
  // without loss, so equal texts mean equal numbers.
  auto n = [](double v) { return QString::number(v, 'g', 17); };
  // The kept... copies are left out, because only a successful read fills them; the round-trip
  // test compares them on their own.
  return {r.handOverDate, r.handOverTime, r.callingProgram, r.programToStart, r.makerText,
          r.systemCodeCopy1, r.line2Flag, r.systemCode, r.userSignature, r.systemDescription,
          r.helpTextSwitch, r.systemCodeCopy2, r.companyCode, r.parameter, r.parameterKind,
          r.systemCodeCopy3, r.returnCode, r.freeText, r.homeProgram, r.extraParameter,
          n(r.whole1), n(r.whole2), n(r.single1), n(r.single2), n(r.double1), n(r.double2),
          r.char1, r.char2, r.returnToProgram, r.line6Code};
}

// A record with blanks at the ends of its texts and numbers at their limits.
LinkAreaRecord Filled() {
  // The hand-over date and time stay unset here. LINKAREA_Write has to supply them, both in the
  // file and in the record in memory.
  LinkAreaRecord r;
  r.callingProgram = "VEKTEST ";
  r.programToStart = "VEK00104";
  r.makerText = Fit(QString::fromUtf8(" NOLT TRÄ "), 30);
  r.systemCodeCopy1 = "VE ";
  r.line2Flag = " ";
  r.systemCode = "VEK";
  r.userSignature = "AB  ";
  r.systemDescription = Fit(QString::fromUtf8(" SÅGVERK"), 30);
  r.helpTextSwitch = "J";
  r.systemCodeCopy2 = " EK";
  r.companyCode = " 42";
  r.parameter = Fit("  000123 01", 60);
  r.parameterKind = "S";
  r.systemCodeCopy3 = "VEK";
  r.returnCode = "U";
  r.freeText = "  fri text  ";
  r.homeProgram = "VEK00100";
  r.extraParameter = "  extra  ";
  r.whole1 = -32768;
  r.whole2 = 32767;
  // -0.125 is exact in binary but 1.5e10 is not exact as a single, so the text 1.5E+10 has to
  // convert back to the very same nearest single.
  r.single1 = -0.125f;
  r.single2 = 1.5e10f;
  r.double1 = 1e-300;
  r.double2 = -1234.5678;
  r.char1 = "Q";
  r.char2 = " ";
  r.returnToProgram = "VEK00400";
  r.line6Code = "L6 ";
  return r;
}

// Six lines that read without fault; the failure cases spoil one of them.
QStringList GoodLines() {
  return {"2022-10-1914:05:30VEK00000VEKTEST " + Fit("NOLT", 30) + "VEK",
          " VEKAB  " + Fit("SYSTEM", 30) + "JVEK",
          "042" + Fit("000123 01", 60) + "SVEKU",
          "VEKTEST /1/2/3/4/5/6/A/B/",
          "VEK00400",
          "L6X"};
}

// What the memory holds before a read, so that a test sees which fields a read replaced.
void FillOld() {
  // The record is reset first, so the kept... copies are empty as well, and a failed read that
  // filled them would show.
  LinkAreaRecord& r = LinkArea();
  r = LinkAreaRecord();
  r.companyCode = "OLD";
  r.homeProgram = "OLD";
  r.extraParameter = "old";
  r.whole1 = 91;
  r.whole2 = 92;
  r.single1 = 93;
  r.returnToProgram = "OLD";
  r.line6Code = "OLD";
}

// While it lives, files of this process cannot grow past the given size: the next write
// beyond it fails as on a full disk.
class FileSizeLimit {
 public:
  // SIGXFSZ ends the process by default. It has to be ignored before the limit is lowered, so that
  // a write beyond the limit returns an error instead.
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise the
    // soft one again without special rights.
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undone in reverse order: the old limit returns while the signal is still ignored, so no write
  // can meet the low limit with the default handler in place.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

class LinkAreaTest : public FrameTest {};

TEST_F(LinkAreaTest, WrittenRecordReadsBackFieldForFieldAtFixedColumns) {
  StartForm();
  LinkArea() = Filled();
  // The status starts at the opposite of the expected value, here and in the other tests, so a
  // call that never sets it is noticed.
  short status = 1;
  LINKAREA_Write(status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(form->isEnabled());

  const QStringList lines = ws->ReadLines(kPath);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "2022-10-1914:05:30VEKTEST VEK00104" + Fit(QString::fromUtf8(" NOLT TRÄ "), 30) + "VE ");
  EXPECT_EQ(lines[1], " VEKAB  " + Fit(QString::fromUtf8(" SÅGVERK"), 30) + "J EK");
  EXPECT_EQ(lines[2], " 42" + Fit("  000123 01", 60) + "SVEKU  fri text  ");
  // The extra text keeps its blanks at both ends, because only the slash ends it. Numbers have no
  // zero before the point (-0.125 becomes -.125), and a blank character is written as a blank
  // between slashes.
  EXPECT_EQ(lines[3], "VEK00100  extra  /-32768/32767/-.125/1.5E+10/1E-300/-1234.5678/Q/ /");
  EXPECT_EQ(lines[4], "VEK00400");
  EXPECT_EQ(lines[5], "L6 ");
  EXPECT_EQ(lines[0].size(), 67);
  EXPECT_EQ(lines[1].size(), 42);
  // The free text has no fixed width: "  fri text  " adds its 12 characters, trailing blanks
  // included, to the 68 fixed columns.
  EXPECT_EQ(lines[2].size(), 68 + 12);
  // Six line ends for six lines: the last line is terminated too.
  EXPECT_EQ(ws->ReadBytes(kPath).count("\r\n"), 6);
  // Only its owner may read or write the file.
  struct stat st {};
  ASSERT_EQ(::stat(ws->Host(kPath).toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // This is a copy, taken after the write so that it holds the date and time set there. The record
  // is then cleared, so whatever matches below came from the file.
  const LinkAreaRecord written = LinkArea();
  LinkArea() = LinkAreaRecord();
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  const LinkAreaRecord& r = LinkArea();
  EXPECT_EQ(Fields(r), Fields(written));
  // A successful read also stores these seven fields a second time as they arrived.
  EXPECT_EQ(QStringList({r.keptParameter, r.keptExtraParameter, r.keptFreeText, r.keptLine2Flag,
                         r.keptParameterKind, r.keptChar1, r.keptChar2}),
            QStringList({written.parameter, written.extraParameter, written.freeText, written.line2Flag,
                         written.parameterKind, written.char1, written.char2}));
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(form->isEnabled());

  // Reading deleted the file: a second read finds none.
  EXPECT_FALSE(ws->Exists(kPath));
  LINKAREA_Read(status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, "Filen '" + kPath + "' finns EJ skapad!");
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_TRUE(form->isEnabled());
}

TEST_F(LinkAreaTest, EmptyRecordWritesTheShortLine4AndReadsBackEmpty) {
  LinkArea().homeProgram = "VEKTEST";
  short status = 1;
  LINKAREA_Write(status);
  ASSERT_EQ(status, 0);
  const QStringList lines = ws->ReadLines(kPath);
  ASSERT_EQ(lines.size(), 6);
  // Unset fields still take up their columns: 3+60+1+3+1 = 68 blanks, with no free text after
  // them.
  EXPECT_EQ(lines[2], QString(68, ' '));
  // "VEKTEST" is padded to 8 columns, and the empty extra text puts the first slash directly after
  // them.
  EXPECT_EQ(lines[3], "VEKTEST /0/0/0/0/0/0/ / /");

  // With old values in memory, the empty texts and zeros below must come from the file: whole1,
  // for instance, has to go from 91 to 0.
  FillOld();
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  const LinkAreaRecord& r = LinkArea();
  EXPECT_EQ(r.freeText, "");
  EXPECT_EQ(r.extraParameter, "");
  EXPECT_EQ(QList<double>({double(r.whole1), double(r.whole2), r.single1, r.single2, r.double1, r.double2}),
            QList<double>({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.char1, " ");
  EXPECT_EQ(r.char2, " ");
}

TEST_F(LinkAreaTest, ShortLinesLeaveTheirMissingFieldsBlank) {
  ws->WriteLines(kPath, {"2022-10-19", "FVEK", "042" + Fit("1", 60) + "SVEKU", "VEKTEST x/1 2/0/0/0/0/0/Q/", "",
                         ""});
  LinkAreaRecord& r = LinkArea();
  // Starting from a filled record shows that missing fields are overwritten with blanks of their
  // full width, not left as they were.
  r = Filled();
  short status = 1;
  LINKAREA_Read(status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(r.handOverDate, "2022-10-19");
  EXPECT_EQ(r.handOverTime, QString(8, ' '));
  EXPECT_EQ(r.systemCodeCopy1, "   ");
  EXPECT_EQ(r.systemCode, "VEK");
  EXPECT_EQ(r.userSignature, "    ");
  EXPECT_EQ(r.systemCodeCopy2, "   ");
  EXPECT_EQ(r.freeText, "");  // line 3 of exactly 68 characters
  EXPECT_EQ(r.extraParameter, "x");
  EXPECT_EQ(r.whole1, 12);  // blanks inside a value are dropped
  EXPECT_EQ(r.char1, "Q");
  EXPECT_EQ(r.char2, " ");  // no "/" left: an empty value
  EXPECT_EQ(r.returnToProgram, QString(8, ' '));
  EXPECT_EQ(r.line6Code, "   ");
}

TEST_F(LinkAreaTest, SignatureReplacesTheMakerWordAndHomeProgramDecidesTheStart) {
  struct Case {
    const char* signature;
    const char* home;
    const char* caption;
    const char* startedProperly;
  };
  // A blank signature gives the first word of the maker text, NOLT. Otherwise all four characters
  // of the signature are used, so "AB  " leaves three blanks before the dot. The start counts as
  // proper when the home program, padded to 8, is VEKTEST.
  const Case cases[] = {{"    ", "VEKTEST", "VEKTEST · NOLT · 2022-10-19", "J"},
                        {"AB  ", "VEK00000", "VEKTEST · AB   · 2022-10-19", "N"},
                        {"KARL", "VEKTEST ", "VEKTEST · KARL · 2022-10-19", "J"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signature);
    StartForm();
    QStringList lines = GoodLines();
    lines[1] = " VEK" + QString(c.signature) + Fit("SYSTEM", 30) + "JVEK";
    lines[3] = Fit(c.home, 8) + "/0/0/0/0/0/0/ / /";
    ws->WriteLines(kPath, lines);
    short status = 1;
    LINKAREA_Read(status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(Frame().programCaption, QString::fromUtf8(c.caption));
    EXPECT_EQ(Frame().startedProperly, c.startedProperly);
  }
}

TEST_F(LinkAreaTest, MissingFileLeavesRecordCaptionAndStartFlagAlone) {
  StartForm();
  // These two values would show if the read went on without a file: ZZ would appear in the
  // caption, and the home program VEKTEST would turn the start flag to J.
  LinkArea().userSignature = "ZZ  ";
  LinkArea().homeProgram = "VEKTEST";
  short status = 0;
  LINKAREA_Read(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(LastText(), "Filen '" + kPath + "' finns EJ skapad!");
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("VEKTEST · NOLT · 2022-10-19"));
  EXPECT_EQ(Frame().startedProperly, "N");
  EXPECT_EQ(LinkArea().userSignature, "ZZ  ");
  EXPECT_TRUE(form->isEnabled());
}

// One way to spoil the file, with the report expected and a check of how far the record was
// filled.
struct ReadFailure {
  const char* name;
  int line;  // the line (0-5) replaced, or -1 to drop line 6
  const char* text;
  const char* message;
  bool runtimeReport;  // support report, also on the clipboard
  std::function<void(const LinkAreaRecord&)> check;
};

TEST_F(LinkAreaTest, ReadFailuresReportDeleteTheFileAndKeepTheFieldsNotYetRead) {
  const ReadFailure cases[] = {
      {"fewer than six lines", -1, "", "Filen 'C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT' kan EJ läsas!", false,
       [](const LinkAreaRecord& r) {
         EXPECT_EQ(r.returnToProgram, "VEK00400");
         EXPECT_EQ(r.line6Code, "OLD");
       }},
      {"line 4 without a slash", 3, "VEKTEST 1", "Spara STRÄNGEN från LINKDATA kan EJ utföras!", true,
       [](const LinkAreaRecord& r) {
         // The home program is taken by column before the first slash is looked for.
         EXPECT_EQ(r.homeProgram, "VEKTEST ");
         EXPECT_EQ(r.extraParameter, "old");
       }},
      {"slash in the extra text", 3, "VEKTEST a/b/2/3/4/5/6/A/B/",
       "Avsedd KONVERTERING från LINKDATA kan EJ utföras!", true,
       [](const LinkAreaRecord& r) {
         // The first slash ends the extra text at "a", so "b" is then taken for whole1 and does
         // not convert.
         EXPECT_EQ(r.extraParameter, "a");
         EXPECT_EQ(r.whole1, 91);
       }},
      {"number missing", 3, "VEKTEST /1/", "Avsedd KONVERTERING från LINKDATA kan EJ utföras!", true,
       [](const LinkAreaRecord& r) {
         // An empty value is an error for a number, whereas an empty char2 simply reads as blank.
         EXPECT_EQ(r.whole1, 1);
         EXPECT_EQ(r.whole2, 92);
       }},
      {"single out of range", 3, "VEKTEST /1/2/1E+39/0/0/0/ / /",
       "Avsedd KONVERTERING från LINKDATA kan EJ utföras!", true,
       [](const LinkAreaRecord& r) {
         // 1E+39 is a valid double but beyond the largest single, about 3.4E+38.
         EXPECT_EQ(r.whole2, 2);
         EXPECT_EQ(r.single1, 93.0f);
       }},
      {"double out of range", 3, "VEKTEST /1/2/3/4/1e400/0/ / /",
       "Avsedd KONVERTERING från LINKDATA kan EJ utföras!", true,
       [](const LinkAreaRecord& r) {
         // 1e400 is beyond the largest double, about 1.8E+308. The four numbers before it are
         // already stored.
         EXPECT_EQ(r.single2, 4.0f);
         EXPECT_EQ(r.double1, 0.0);
       }},
  };
  for (const ReadFailure& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs::Clear();
    StartForm();
    // Emptied so that a report found there later belongs to this case.
    Clipboard_SetText("");
    QStringList lines = GoodLines();
    if (c.line < 0) lines.removeLast();
    else lines[c.line] = c.text;
    ws->WriteLines(kPath, lines);
    FillOld();

    short status = 0;
    LINKAREA_Read(status);

    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    const QString message = QString::fromUtf8(c.message);
    EXPECT_TRUE(Shown()[0].text.startsWith(message)) << Shown()[0].text.toStdString();
    EXPECT_EQ(Shown()[0].level, 3);
    if (c.runtimeReport) {
      EXPECT_TRUE(Shown()[0].text.startsWith(message + "\r\n\r\nModulen: LINKAREA\r\n\r\nProjekt: "));
      EXPECT_TRUE(Clipboard_Text().startsWith(message));
    } else {
      EXPECT_TRUE(Shown()[0].text.contains("Anropat: LINKAREA"));
    }
    const LinkAreaRecord& r = LinkArea();
    EXPECT_EQ(r.companyCode, "042");  // line 3 was read before every failure
    c.check(r);
    // The copies are made only once the whole record has been read.
    EXPECT_EQ(r.keptParameter, "");  // nothing kept from a failed read
    EXPECT_FALSE(ws->Exists(kPath));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("VEKTEST · AB   · 2022-10-19"));
    EXPECT_TRUE(form->isEnabled());
  }
}

TEST_F(LinkAreaTest, FileOfAnotherUserIsRefusedUnread) {
  StartForm();
  ws->WriteLines(kPath, GoodLines());
  // Root may read any file, so where this succeeds the refusal below comes from a check of the
  // owner, not from file permissions.
  if (::chown(ws->Host(kPath).toLocal8Bit().constData(), 65534, 65534) != 0)
    GTEST_SKIP() << "giving a file to another user needs root";
  FillOld();
  short status = 0;
  LINKAREA_Read(status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith("Filen '" + kPath + QString::fromUtf8("' kan EJ läsas!")));
  EXPECT_TRUE(Shown()[0].text.contains("Anropat: LINKAREA"));
  EXPECT_EQ(LinkArea().companyCode, "OLD");
  EXPECT_EQ(LinkArea().homeProgram, "OLD");
  // The refused file is deleted all the same.
  EXPECT_FALSE(ws->Exists(kPath));
  EXPECT_TRUE(form->isEnabled());
}

TEST_F(LinkAreaTest, FileThatCannotBeDeletedAfterReadingStillCountsAsRead) {
  ws->WriteLines(kPath, GoodLines());
  OPENFILE_SetDeleteFailing(true);
  short status = 1;
  LINKAREA_Read(status);
  // The failed deletion is reported, but the record is complete, so the status stays 0.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(LinkArea().companyCode, "042");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith("Filen '" + kPath + "' kan EJ makuleras!"));
  EXPECT_TRUE(ws->Exists(kPath));
}

// One way to make the write fail. prepare runs after the record is filled and the old file is in
// place, so it can change either.
struct WriteFailure {
  const char* name;
  std::function<void(const vek::test::Workstation&)> prepare;
  const char* message;
  const char* caller;  // module the file report names, "" for none
  bool oldFileKept;
};

TEST_F(LinkAreaTest, WriteFailuresReportAndGiveStatusOne) {
  const QByteArray old = "OLD\r\n";
  const WriteFailure cases[] = {
      {"slash in the extra text", [](const auto&) { LinkArea().extraParameter = "a/b"; },
       "Modulen LINKAREA för LINKDATA får FELAKTIG parameter!\r\n\r\nExtra: a/b", "", true},
      {"old file cannot be deleted", [](const auto&) { OPENFILE_SetDeleteFailing(true); },
       "Filen 'C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT' kan EJ makuleras!", "OPENFILE", true},
      {"new file cannot be created",
       [](const auto& ws) {
         // A directory takes the place of the file, so no file of that name can be created.
         QFile::remove(ws.Host(kPath));
         QDir().mkpath(ws.Host(kPath));
       },
       "Filen 'C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT' kan EJ skapas!", "OPENFILE", false},
      {"disk full while writing", [](const auto&) {},
       "Filen 'C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT' kan EJ skrivas!", "LINKAREA", true},
  };
  for (const WriteFailure& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs::Clear();
    StartForm();
    LinkArea() = Filled();
    // Removes the directory left by the "cannot be created" case, which would keep the old file
    // from being written. On a plain file it does nothing.
    QDir(ws->Host(kPath)).removeRecursively();
    ws->WriteBytes(kPath, old);
    c.prepare(*ws);

    short status = 0;
    {
      std::unique_ptr<FileSizeLimit> full;
      if (QString(c.name).startsWith("disk full")) full = std::make_unique<FileSizeLimit>(100);
      LINKAREA_Write(status);
    }

    EXPECT_EQ(status, 1);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8(c.message))) << Shown()[0].text.toStdString();
    EXPECT_EQ(Shown()[0].level, 3);
    if (*c.caller) {
      EXPECT_TRUE(Shown()[0].text.contains(QString("Anropat: ") + c.caller));
    }
    if (c.oldFileKept) {
      EXPECT_EQ(ws->ReadBytes(kPath), old);
    }
    // Whichever step failed, file number 1 must not stay open.
    EXPECT_FALSE(OPENFILE_IsOpen(1));
    // QDir::Hidden is needed because entryList otherwise leaves out names that begin with a dot.
    if (QString(c.name).startsWith("disk full")) {
      // Nothing of the record the next program could take for a whole one: the old one, whole.
      for (const QString& n : QDir(QFileInfo(ws->Host(kPath)).absolutePath()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(IsWriterTemporary(n)) << n.toStdString();
    }
    EXPECT_TRUE(form->isEnabled());
    // Switched off so that the next case fails for its own reason.
    OPENFILE_SetDeleteFailing(false);
  }
}

// A write has to restore the state it found, not simply enable the form at the end; the round-trip
// test covers the enabled form.
TEST_F(LinkAreaTest, WriteLeavesAFormItFoundDisabledDisabled) {
  StartForm();
  form->setEnabled(false);
  short status = 1;
  LINKAREA_Write(status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(form->isEnabled());
}

}  // namespace
