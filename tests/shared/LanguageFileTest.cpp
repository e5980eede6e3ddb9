// The workstation's language list and the file checks under it.
#include <QFile>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "shared/FILDATAT.h"
#include "shared/LANDSFIL.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;

namespace {

const QString kPath = "C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT";

class LanguageFileTest : public FrameTest {
 protected:
  // The form must be started before a read, and each test writes its own language file before
  // calling Read.
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
  }
  // Turns the simulated failure off after every test, also after one that stopped at an ASSERT, so
  // that it cannot leak into the next.
  void TearDown() override {
    AUTOLOAD_SetFileSystemFailing(false);
    FrameTest::TearDown();
  }

  // Returns the status of one read. The list itself lands in the shared Languages() state, where
  // the tests look it up.
  short Read() {
    short status = 9;
    LANDSFIL_ReadLanguages(status);
    return status;
  }
};

TEST_F(LanguageFileTest, HighestCodeIsTheLineCountLessOne) {
  // Mixed case and an inner blank on purpose: the table holds the names in capitals with blanks
  // removed, so "Deu tsch" is stored as "DEUTSCH".
  ws->WriteLines(kPath, {"Svenska", "english", "Deu tsch"});
  EXPECT_EQ(Read(), 0);
  const LanguageState& l = Languages();
  EXPECT_EQ(l.lineCount, 3);
  // Codes count from 0, so three lines give the codes 0, 1 and 2.
  EXPECT_EQ(l.highestCode, 2);
  EXPECT_EQ(l.highestCodeText, "2");
  EXPECT_EQ(l.table[0], "SVENSKA");
  EXPECT_EQ(l.table[2], "DEUTSCH");
  // The first slot after the last line stays empty.
  EXPECT_EQ(l.table[3], "");
  EXPECT_TRUE(Shown().isEmpty());
  // The read leaves the focus text lock set to 1.
  EXPECT_EQ(Frame().focusTextLock, 1);
}

TEST_F(LanguageFileTest, TenLinesAtMostAndAnEmptyFile) {
  QStringList lines;
  for (int i = 0; i < 12; ++i) lines << QString("Language %1").arg(i);
  struct Case { int count; short highest; };
  // The order matters: the long files come first and the short ones after them, so names from an
  // earlier read would still be in the table if a read did not clear it.
  for (const Case c : {Case{10, 9}, Case{12, 9}, Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.count);
    ws->WriteLines(kPath, lines.mid(0, c.count));
    // Replaces the file with one of zero bytes, so this case is an existing file without any line,
    // not a missing one.
    if (c.count == 0) ws->WriteBytes(kPath, {});
    EXPECT_EQ(Read(), 0);
    // An empty file and a file of one line both give 0, as the highest code never goes below zero.
    // Only lineCount tells the two apart.
    EXPECT_EQ(Languages().highestCode, c.highest);
    EXPECT_EQ(Languages().highestCodeText, QString::number(c.highest));
    // Twelve lines are read as ten; the surplus is dropped without a message.
    EXPECT_EQ(Languages().lineCount, std::min(c.count, 10));
  }
  // The runs with ten and twelve lines filled this slot, so an empty text proves that a later read
  // wipes it.
  EXPECT_EQ(Languages().table[9], "");
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(LanguageFileTest, MissingFileIsReportedAndOnlyCode0Remains) {
  ws->WriteLines(kPath, {"A", "B"});
  // A good read first sets the highest code to 1, so the 0 expected below must come from the
  // failing read.
  ASSERT_EQ(Read(), 0);
  QFile::remove(ws->Host(kPath));
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(Languages().highestCode, 0);
  EXPECT_EQ(Languages().highestCodeText, "0");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Avsedda SPRÅK skall REGISTRERAS via SPRÅKEN i TAV-menyn!\r\n\r\n"
                                               "Filen 'C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT' saknas!"));
}

TEST_F(LanguageFileTest, BadLanguageCodeNamesTheAllowedCodes) {
  QStringList ten;
  for (int i = 0; i < 10; ++i) ten << QString("L%1").arg(i);
  // The allowed range is built from the highest code of the last read: ten lines give "0-9", four
  // give "0-3".
  for (const auto& [lines, allowed] : {std::pair{ten, "0-9"}, std::pair{ten.mid(0, 4), "0-3"}}) {
    ws->WriteLines(kPath, lines);
    ASSERT_EQ(Read(), 0);
    dialogs::Clear();
    // The function only reports and does not test the code itself: with ten lines "7" lies inside
    // "0-9", and both messages are still shown.
    LANDSFIL_ReportBadLanguageCode("SE001KUND1", "YAF", "KUND", "7");
    ASSERT_EQ(Shown().size(), 2);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(Shown()[0].text,
              QString::fromUtf8("Läst KUND-identitet 'SE001KUND1' har EJ tillåten SPRÅK-kod!\r\n\r\nSPRÅK-kod: 7"));
    EXPECT_EQ(Shown()[1].level, 2);
    EXPECT_EQ(Shown()[1].text,
              QString::fromUtf8("Avbryt BEARBETNINGEN och ÄNDRA dess KOD för SPRÅKET via YAF-V02 programmet!\r\n\r\n"
                                "Tillåtna SPRÅK-koder: ") +
                  allowed);
  }
}

TEST_F(LanguageFileTest, FileDatesOfAnExistingFile) {
  ws->WriteBytes(kPath, "12345");
  // A stale value that a successful call must overwrite with the byte count of the file.
  FileDates().size = "old";
  short status = 9;
  FILDATAT_GetFileDates(kPath, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(FileDates().size, "5");
  EXPECT_EQ(FileDates().modified.size(), 19);  // YYYY-MM-DD HH:MM:SS
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(LanguageFileTest, FileChecksThatFail) {
  ws->WriteBytes(kPath, "12345");
  // Set once and checked after the failing calls: a failure leaves the size alone.
  FileDates().size = "kept";
  short status = 9;

  // A missing file: status 2, nothing shown, the size kept.
  FILDATAT_GetFileDates("C:\\WINNOLT\\SYSTEM\\NOSUCH.DAT", status);
  EXPECT_EQ(status, 2);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(FileDates().size, "kept");
  EXPECT_EQ(FileDates().modified, "");

  // The abort flag on: cleared, the file not looked at.
  Frame().abortFlag = 1;
  FILDATAT_GetFileDates(kPath, status);
  // The call answers status 1 and uses up the flag, so a later call runs normally again.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Frame().abortFlag, 0);
  EXPECT_EQ(FileDates().size, "kept");

  // A name under five characters: refused, silently when file messages are off.
  FILDATAT_GetFileDates("C:\\A", status);
  // "C:\A" has four characters, one too few.
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 3);
  EXPECT_EQ(ReportBody(Shown()[0]), QString::fromUtf8("Tilldelat FIL-namn 'C:\\A' är EJ tillåtet!"));
  // Switches off the message but not the refusal: the status is still 1, and the list of shown
  // messages stays at the one from before.
  FileDates().fileMessages = 0;
  FILDATAT_GetFileDates("C:\\A", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Shown().size(), 1);
}

TEST_F(LanguageFileTest, FailingFileSystemFacilityIsReported) {
  ws->WriteBytes(kPath, "12345");
  // The failure is switched on before the file system object is created, so the creation itself
  // meets it. The dialogs are then cleared to leave only what the date check reports.
  AUTOLOAD_SetFileSystemFailing(true);
  short status = 9;
  AUTOLOAD_CreateFileSystem(status);
  dialogs::Clear();

  FILDATAT_GetFileDates(kPath, status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(Shown().size(), 1);
  // Only the beginning is compared; on a mismatch the whole text is printed.
  EXPECT_TRUE(ReportBody(Shown()[0])
                  .startsWith(QString::fromUtf8("Ladda FILE-SYSTEM-OBJECT kan EJ utföras!\r\n\r\nModulen: FILEDATA")))
      << ReportBody(Shown()[0]).toStdString();

  // With file messages off the same failure gives status 1 and no second message.
  FileDates().fileMessages = 0;
  FILDATAT_GetFileDates(kPath, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Shown().size(), 1);
}

}  // namespace
