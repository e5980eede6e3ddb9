// The customer-delivery print run on the PDF printer: passes and copies, the product order
// of the sort file, the write-backs and the stamp, the head's lock, the index check, the end
// of a run that cannot print, [AvBryt] during a run or before its first page, the print
// memo, and a reprint on both backends.
#include <QDir>
#include <QTimer>

#include "documents/QEMKLSPD.h"
#include "documents/QEMUSFSP.h"
#include "frame/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/PgConnection.h"
#include "tests/programs/VEK00401/PrintFixture.h"
#include "tests/support/TestDatabase.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00401::MASTER;

namespace {

const QString kNoteKey = "001S" + kSpec + "01";

class PrintRunTest : public PrintTest {
 protected:
  // Copies keyed on the pad, then [OK].
  void Print(MASTER& m, const QString& copies) {
    QTest::mouseClick(m.CmdNmr[copies.toInt()], Qt::LeftButton);
    ASSERT_TRUE(m.CmdKlar->isEnabled());
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  }
  static int Count(const QList<PdfWord>& words, const QString& text, int page) {
    return int(std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.page == page && w.text == text; }));
  }
};

TEST_F(PrintRunTest, NoteWithTwoCopiesPrintsThreeHeadsInProductOrderAndWritesBack) {
  customerStatus = "S";  // the blocked customer's message comes while the run holds the head
  int peerDuringRun = -2;
  MASTER& m = Start(kSpec + "01");
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.text.startsWith(U8("Angiven KUND-identitet"))) peerDuringRun = PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey);
    return -1;
  });
  Print(m, "2");

  EXPECT_EQ(peerDuringRun, 84);
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
  EXPECT_TRUE(Reported(U8("Angiven KUND-identitet '4711' spärrad!\r\n\r\nSPÄRR-datum: 20220101")));
  EXPECT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 3 sidor!"))) << Texts().join("\n").toStdString();

  const QStringList pdfs = PdfFiles();
  ASSERT_EQ(pdfs.size(), 1);
  const QList<PdfWord> words = PdfWords(pdfs[0]);
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Count(words, "ORIGINAL", page), page == 1 ? 1 : 0);
    EXPECT_EQ(Count(words, "KOPIA:", page), page == 1 ? 0 : 1);
    // Note 01 only: the three packages, the planing-store one sorted by its actual size
    // into the first product, which has one heading and one total line.
    const PdfWord p1 = FindWord(words, "100001", page), p2 = FindWord(words, "100002", page),
                  p3 = FindWord(words, "100003", page);
    ASSERT_FALSE(p1.text.isEmpty());
    ASSERT_FALSE(p2.text.isEmpty());
    ASSERT_FALSE(p3.text.isEmpty());
    EXPECT_LT(p1.top, p3.top);
    EXPECT_LT(p3.top, p2.top);
    EXPECT_TRUE(FindWord(words, "100004", page).text.isEmpty());
    EXPECT_EQ(Count(words, "Furu", page), 2);
    EXPECT_EQ(Count(words, "PK", page), 1);
    EXPECT_LT(FindWord(words, "PK", page).top, p2.top);
    EXPECT_FALSE(FindWord(words, "Lastpall", page).text.isEmpty());
  }
  // Copy marks: "KOPIA: 1" and "KOPIA: 2".
  EXPECT_EQ(Joined(LineOf(words, "KOPIA:", 2)).right(1), "1");
  EXPECT_EQ(Joined(LineOf(words, "KOPIA:", 3)).right(1), "2");

  // Quantities back to the positions, the order mark "N"; the article line's price source.
  const QString position = StoredWithKey("\\QEM\\QEM-LSPD.BTR", "001S" + kSpec + "0101F100001");
  EXPECT_EQ(Cut(position, 76, 2), "M3");
  EXPECT_DOUBLE_EQ(Val(Cut(position, 112, 6)), 100);
  EXPECT_DOUBLE_EQ(Val(Cut(position, 118, 8)), 300);
  EXPECT_NEAR(Val(Cut(position, 126, 6)), 0.66, 1e-9);
  EXPECT_NEAR(Val(Cut(position, 89, 8)), 0.66, 1e-9);
  EXPECT_EQ(Cut(position, 85, 1), "N");
  EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-LSAP.BTR", "001S" + kSpec + "01"), 478, 1), "E");

  // One stamp, on the note head; the specification head stays (switch J).
  const QString note = StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey);
  EXPECT_EQ(Cut(note, 327, 1), "J");
  EXPECT_EQ(Cut(note, 324, 3), "  3");
  EXPECT_EQ(Cut(note, 328, 8), "20221019");
  EXPECT_EQ(Cut(note, 172, 8), "20221019");
  EXPECT_EQ(Cut(note, 180, 2), "42");
  EXPECT_EQ(Cut(note, 456, 1), "N");
  EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-LSHD.BTR", "001S" + kSpec), 427, 1), "N");
  EXPECT_TRUE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  EXPECT_FALSE(QFile::exists(ws->Host("C:\\WINNOLT\\SYSTEM\\PRINTER\\VEK00401.DAT")));  // a note writes no memo
}

TEST_F(PrintRunTest, StampCountsAndBothHeadsWithoutSeparateSpecifications) {
  companySwitch = "N";
  customerQarex = "J";
  MASTER& m = Start(kSpec + "01");
  Print(m, "1");
  ASSERT_EQ(PdfFiles().size(), 1);
  const QList<PdfWord> words = PdfWords(PdfFiles()[0]);
  // The copy stays a delivery note: its title and number, not the specification's.
  EXPECT_FALSE(FindWord(words, kSpec + "-01", 2).text.isEmpty());
  const QString note = StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey);
  const QString spec = StoredWithKey("\\QEM\\QEM-LSHD.BTR", "001S" + kSpec);
  for (const auto& [text, printed, count, qarex, date] :
       {std::tuple{note, 327, 324, 456, 328}, std::tuple{spec, 427, 423, 706, 428}}) {
    EXPECT_EQ(Cut(text, printed, 1), "J");
    EXPECT_EQ(Cut(text, count, 3), "  3");
    EXPECT_EQ(Cut(text, qarex, 1), "J");  // follows the customer
    EXPECT_EQ(Cut(text, date, 8), "20221019");
  }
  EXPECT_EQ(m.documentType, "F");
  // Both heads free after the run; a note run writes no memo.
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-LSHD.BTR", "001S" + kSpec), 0);
  EXPECT_FALSE(QFile::exists(ws->Host("C:\\WINNOLT\\SYSTEM\\PRINTER\\VEK00401.DAT")));

  // The count text: blanks before the number, "***" from 1000 lines.
  for (const auto& [lines, text] : {std::pair{0, "  0"}, std::pair{7, "  7"}, std::pair{999, "999"},
                                    std::pair{1000, "***"}}) {
    m.run.passPackageLines = lines;
    QString type = "F";
    short status = 1;
    BTRSUBIO_Read(kNoteKey, 2, 1, 1, status);
    QEM_FSHD_Unpack();
    BTRSUBIO_Read("001S" + kSpec, 3, 0, 1, status);
    QEM_LSHD_Unpack();
    m.VEK00401_MarkDocumentPrinted(type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(type, "S");
    EXPECT_TRUE(deliveryprint::WritePrintedMarks(m.run));
    EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey), 324, 3), text);
    EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-LSHD.BTR", "001S" + kSpec), 423, 3), text);
  }
}

TEST_F(PrintRunTest, IndexCheckRestoresAMissingRecordAndTheRunDropsAnOrphan) {
  // Package 100002's index record is gone; an index record without position lies in note 01.
  BuildFiles();
  built_ = true;
  QStringList index = records["\\QEM\\QEM-LSPI.BTR"];
  QString orphan;
  for (const QString& r : index)
    if (Cut(r, 34, 6) == "100002") orphan = r;
  ASSERT_FALSE(orphan.isEmpty());
  index.removeAll(orphan);
  Put(orphan, 34, 6, "199999");
  index << orphan;
  std::sort(index.begin(), index.end());
  QFile::remove(ws->Host(Path("\\QEM\\QEM-LSPI.BTR")));
  ws->CreateDataFile(Path("\\QEM\\QEM-LSPI.BTR"), kSpecIndexRecordLength, kSpecIndexKeyLength, index);

  MASTER& m = Start(kSpec + "01");
  Print(m, "0");
  const QStringList texts = Texts();
  ASSERT_GE(texts.size(), 3);
  EXPECT_EQ(texts[0], U8("Läst PAKET-nummer '100002' har EJ gällande SORTERINGS-post!\r\n\r\nDenna SORTERINGS-post "
                         "KOMMER att SKAPAS för VIRKES-uppgiften!"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(texts[1], U8("Gällande SORTERINGS-post SKAPAD för VIRKES-uppgiften!\r\n\r\nPAKET-nummer: 100002"));
  EXPECT_EQ(Shown()[1].level, 1);

  const QStringList stored = Stored("\\QEM\\QEM-LSPI.BTR");
  bool restored = false, orphanLeft = false;
  for (const QString& r : stored) {
    restored = restored || Cut(r, 34, 6) == "100002";
    orphanLeft = orphanLeft || Cut(r, 34, 6) == "199999";
    // Every index record of the specification refreshed: signature and date of the run.
    EXPECT_EQ(Cut(r, 79, 4), "AB  ");
    EXPECT_EQ(Cut(r, 83, 8), "20221019");
  }
  EXPECT_TRUE(restored);
  EXPECT_FALSE(orphanLeft);
  ASSERT_EQ(PdfFiles().size(), 1);
  EXPECT_FALSE(FindWord(PdfWords(PdfFiles()[0]), "100002").text.isEmpty());
}

TEST_F(PrintRunTest, UnregisteredLanguagePrintsNothingAndLetsTheHeadGo) {
  customerLanguage = "5";
  MASTER& m = Start(kSpec + "01");
  Print(m, "0");
  EXPECT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är AVBRUTEN och gav INGA sidor!")))
      << Texts().join("\n").toStdString();
  EXPECT_TRUE(PdfFiles().isEmpty());
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
  EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey), 327, 1), "N");
  EXPECT_TRUE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());
}

TEST_F(PrintRunTest, MissingSpecificationHeadOfANoteReleasesTheNote) {
  MASTER& m = Start(kSpec + "01");
  // Another workstation removes the specification head after the selection.
  short status = 1;
  BTRSUBIO_Read("001S" + kSpec, 3, 0, 0, status);
  ASSERT_EQ(status, 0);
  BTRSUBIO_Delete("001S" + kSpec, 3, 0, status);
  ASSERT_EQ(status, 0);
  Print(m, "0");
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
  EXPECT_TRUE(PdfFiles().isEmpty());
}

TEST_F(PrintRunTest, AbortDuringTheRunEndsItAsStopped) {
  customerStatus = "S";
  MASTER& m = Start(kSpec + "01");
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.text.startsWith(U8("Angiven KUND-identitet"))) {
      // [AvBryt] while the run holds the head, answered Yes.
      dialogs::PushAnswer(dialogs::kYes);
      m.CmdBryt_Click();
    }
    return -1;
  });
  Print(m, "1");
  EXPECT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är AVBRUTEN"))) << Texts().join("\n").toStdString();
  EXPECT_FALSE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD")));
  EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
  EXPECT_TRUE(Stored("\\SYS\\SYS-SORT.BTR").isEmpty());
  EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey), 327, 1), "N");
}

// [AvBryt] answered yes at any moment between [OK] and the first page (tried at every point
// where the run lets events through): the run ends as one aborted on its pages does.
TEST_F(PrintRunTest, AbortBeforeTheFirstPageEndsTheRunAsStopped) {
  QString note;
  int points = 0;
  for (int point = 1;; ++point) {
    SCOPED_TRACE(point);
    MASTER& m = Start(kSpec + "01");
    if (note.isEmpty()) note = StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey);
    dialogs::SetHandler([](const ShownDialog& d) { return d.kind == DialogKind::Box ? dialogs::kYes : -1; });
    int reached = 0;
    bool asked = false;
    QTimer poke;
    QObject::connect(&poke, &QTimer::timeout, [&] {
      if (asked || Frame().functionRunning != 1 || Printing().pageCounter > 0 || !m.CmdBryt->isEnabled()) return;
      if (++reached < point) return;
      asked = true;
      m.CmdBryt_Click();
    });
    QTest::mouseClick(m.CmdNmr[1], Qt::LeftButton);
    ASSERT_TRUE(m.CmdKlar->isEnabled());
    poke.start(0);
    QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
    poke.stop();
    if (!asked) break;  // every point before the first page was tried
    ++points;
    EXPECT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är AVBRUTEN och gav INGA sidor!")))
        << Texts().join("\n").toStdString();
    EXPECT_FALSE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD")));
    EXPECT_TRUE(PdfFiles().isEmpty());
    EXPECT_EQ(StoredWithKey("\\QEM\\QEM-FSHD.BTR", kNoteKey), note);
    EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-FSHD.BTR", kNoteKey), 0);
    Stop();
  }
  EXPECT_GT(points, 3);
}

TEST_F(PrintRunTest, SpecificationPrintWritesTheMemo) {
  MASTER& m = Start(kSpec + "01");
  QTest::mouseClick(m.CmdStyp, Qt::LeftButton);
  Print(m, "0");
  ASSERT_EQ(PdfFiles().size(), 1);
  const QList<PdfWord> words = PdfWords(PdfFiles()[0]);
  // Both notes' packages, product by product.
  for (const char* package : {"100001", "100002", "100003", "100004"}) EXPECT_FALSE(FindWord(words, package).text.isEmpty()) << package;
  EXPECT_EQ(ws->ReadLines("C:\\WINNOLT\\SYSTEM\\PRINTER\\VEK00401.DAT"), QStringList{"S:20221019-1405"});
  EXPECT_EQ(Cut(StoredWithKey("\\QEM\\QEM-LSHD.BTR", "001S" + kSpec), 423, 3), "  4");
}

// A reprint of the note with one copy after package 100002 lost pieces: the records stand
// as after the first print but for that package and its position, which take the new pieces;
// no record stays locked; on the server a record that would be written unchanged costs no
// round trip.
class ReprintTest : public PrintRunTest, public ::testing::WithParamInterface<BackendKind> {};

TEST_P(ReprintTest, WritesWhatChangedAndLeavesNothingLocked) {
  BackendUnderTest backend;
  if (!backend.Start(GetParam())) GTEST_SKIP() << "no test database server (VEK_TEST_DATABASE)";
  const char* const written[] = {"\\QEM\\QEM-LSPD.BTR", "\\QEM\\QEM-LSPI.BTR", "\\WUT\\WUT-PSFL.BTR",
                                 "\\WUT\\WUT-PSHL.BTR", "\\QEM\\QEM-FSHD.BTR", "\\QEM\\QEM-LSHD.BTR",
                                 "\\QEM\\QEM-LSAP.BTR"};
  const QString changedPosition = "001S" + kSpec + "0102F100002", changedPackage = "001100002";
  auto others = [&] {
    QStringList all;
    for (const char* tail : written)
      for (const QString& r : Stored(tail))
        if (!r.startsWith(changedPosition) && !r.startsWith(changedPackage)) all << r;
    return all;
  };
  Print(Start(kSpec + "01"), "1");
  ASSERT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 2 sidor!"))) << Texts().join("\n").toStdString();
  const QStringList first = others();
  ASSERT_DOUBLE_EQ(Val(Cut(StoredWithKey("\\QEM\\QEM-LSPD.BTR", changedPosition), 112, 6)), 50);
  Stop();

  MASTER& m = Start(kSpec + "01");
  short st = 1;
  BTRSUBIO_Read(changedPackage + "    ", 16, 1, 1, st);
  ASSERT_EQ(st, 0);
  StoreOps(kStoreF).unpack();
  StoreOps(kStoreF).record().pieces = "000040";
  StoreOps(kStoreF).pack();
  BTRSUBIO_Write(changedPackage + "    ", 16, 2, 1, st);
  ASSERT_EQ(st, 0);
  const std::uint64_t before = rm::PgConnection::RoundTrips();
  Print(m, "1");
  const std::uint64_t trips = rm::PgConnection::RoundTrips() - before;
  EXPECT_TRUE(Reported(U8("Önskad UTSKRIFT av 'FÖLJESEDEL' är UTFÖRD med 2 sidor!"))) << Texts().join("\n").toStdString();
  EXPECT_EQ(others(), first);
  EXPECT_DOUBLE_EQ(Val(Cut(StoredWithKey("\\QEM\\QEM-LSPD.BTR", changedPosition), 112, 6)), 40);
  for (const QString& r : Stored("\\QEM\\QEM-LSPD.BTR"))
    EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-LSPD.BTR", r.left(kSpecPositionKeyLength)), 0) << r.left(kSpecPositionKeyLength).toStdString();
  // The server's answers as the engine gives them: the locked reads, the writes that store
  // something new, the sort records and the head's stamp. Each write that would store nothing
  // new (the index records, every position but that of 100002 once) would add one.
  if (GetParam() == BackendKind::kPostgres) EXPECT_LE(trips, 106u) << "round trips of the reprint";
  // The index check once more, all its records up to date: none stays locked after it.
  QEMKLSPD_EnsureSortRecords(5, 14, 4, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(others(), first);
  for (const QString& r : Stored("\\QEM\\QEM-LSPI.BTR"))
    EXPECT_EQ(PeerLockStatus("\\QEM\\QEM-LSPI.BTR", r.left(kSpecIndexKeyLength)), 0) << r.left(kSpecIndexKeyLength).toStdString();
  Stop();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReprintTest, ::testing::Values(BackendKind::kSqlite, BackendKind::kPostgres),
                         [](const ::testing::TestParamInfo<BackendKind>& info) { return BackendName(info.param); });

}  // namespace
