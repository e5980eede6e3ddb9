// The length count driven headless through its named controls: the start with the package
// handed over, keying counts, a fixed length with its total, the volume limit, saving,
// dropping the changes and the package's lock.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "programs/VEK000LA/MASTER.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUTLFTAB.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using vek::VEK000LA::MASTER;
using vek::test::FrameTest;
using vek::test::RecordText;
using vek::test::StoredRecords;
using vek::test::Workstation;

namespace {

// Keys counts and lengths into the form and checks both what it shows and what it stores. SetUp
// writes the tables and one package; Start hands that package over in a file, builds the form and
// loads it, and from then on the form holds the package's lock. Press and mouse clicks drive the
// form, and StoredRecords reads the data file back. A second Start in the same test needs Restart
// first, and data files are rewritten only while no form is open. Positions in records count from
// 1.
QString U(const char* text) { return QString::fromUtf8(text); }
QString Data(const char* tail) { return Workstation::DataPath(tail); }

const QString kPsfl = Data("\\WUT\\WUT-PSFL.BTR");
constexpr quint32 kLightGreen = 0xC0FFC0;

// Counts by slot, 180 characters.
QString Counts(const QList<std::pair<int, const char*>>& counts) {
  QString block(180, QChar(' '));
  // Slot 43 starts at 169 of the block. The block begins at 189 of the record, so that slot is
  // read back at 357.
  for (const auto& [k, c] : counts) Put(block, 1 + 4 * (k - 1), 4, c);
  return block;
}

// The first 13 characters are the key, company 001 and package 0123450001. The pieces follow
// directly on the counts, at 369, and the specification on the fixed length, at 425.
QString PackageText(const QString& counts, const char* fixed = "    ", const char* pieces = "      ",
                    const char* spec = "      ") {
  return RecordText(kPackageRecordLength, {{1, "0010123450001"},
                                           {14, "20221001VAL001K000123"},
                                           {35, "F02 50.0100.0 47.0 95.00010018"},
                                           {187, "NN" + counts + pieces},
                                           {421, QString(fixed) + spec},
                                           {495, "GAML20200101"}});
}

class LengthCountTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    AUTOLOAD_SetProgramName("VEK000LA");
    AUTOLOAD_InitGlobals();
    QString company(kCompanyRecordLength, QChar(' '));
    Put(company, 1, 28, U("001Norrsågen AB"));
    Put(company, 472, 1, "J");
    Create(Data("\\SYS\\SYS-FRTG.BTR"), kCompanyRecordLength, 3, {company});
    WriteLengthTable("3", false);
    Create(Data("\\WUT\\WUT-TSKD.BTR"), 167, 4, {RecordText(167, {{1, "001F"}, {5, "FURU"}})});
    Create(Data("\\WUT\\WUT-KTKD.BTR"), 167, 5, {RecordText(167, {{1, "00102"}, {6, "KVINTA"}})});
    Create(Data("\\WUT\\WUT-UFKD.BTR"), 506, 9, {RecordText(506, {{1, "001F00100"}, {85, U("SÅGAT")}})});
    Create(Data("\\WUT\\WUT-FTKD.BTR"), 54, 5, {RecordText(54, {{1, "00118"}, {21, "TORKAT 18"}})});
    Create(Data("\\WUT\\WUT-VAKD.BTR"), 167, 5);
    // The other two stores are made but left empty, so the package can only come from the store
    // behind F.
    for (const char* f : {"\\WUT\\WUT-PSML.BTR", "\\WUT\\WUT-PSHL.BTR"})
      Create(Data(f), kPackageRecordLength, kPackageKeyLength);
    Store({PackageText(Counts({{1, "  10"}, {43, "   7"}}))});
  }
  // Files are closed and the frame's pointer is cleared while the form still exists; the base
  // class comes last, after what was built on it is gone.
  void TearDown() override {
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    la.reset();
    FrameTest::TearDown();
  }
  void Create(const QString& file, int recordLength, int keyLength, const QStringList& records = {}) const {
    // Removing first lets a test replace what SetUp wrote; an open file must be closed before,
    // which Restart does.
    QFile::remove(ws->Host(file));
    ws->CreateDataFile(file, recordLength, keyLength, records);
  }
  void Store(const QStringList& packages) const { Create(kPsfl, kPackageRecordLength, kPackageKeyLength, packages); }
  // Row r of column c is 1800 + 300(r - 1) + 100(c - 1) mm; the longest length is 6000.
  void WriteLengthTable(const char* columns, bool blankSlot2) const {
    QString cols[3];
    // Each column holds 15 lengths of four characters, and the columns follow each other from
    // position 9, so the next field starts at 9 + 180 = 189. Slots, in contrast, run across the
    // rows: slot 5 is row 2, column 2, or 2200 mm.
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 15; ++r) cols[c] += QString("%1").arg(1800 + 300 * r + 100 * c, 4, 10, QChar('0'));
    if (blankSlot2) Put(cols[1], 1, 4, "    ");
    Create(Data("\\WUT\\WUT-LFID.BTR"), 337, 4,
           {RecordText(337, {{1, "0010"}, {5, "1800"}, {9, cols[0] + cols[1] + cols[2]}, {189, columns},
                             {193, "1800"}, {197, "6000"}})});
  }

  MASTER& Start(const char* store = "F", const char* parameter = "0123450001") {
    LinkAreaRecord& r = LinkArea();
    r.callingProgram = "VEK000VP";
    r.programToStart = "VEK000LA";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.companyCode = "001";
    r.parameter = Fit(parameter, 60);
    r.parameterKind = store;
    short status = 0;
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    // The record in memory is blanked, so the form can only get its values from the hand-over file
    // just written.
    LinkArea() = LinkAreaRecord();
    la = std::make_unique<MASTER>();
    Frame().master = la.get();
    la->Form_Load();
    return *la;
  }
  // Takes the fixture back to before Start, so that the next case finds no open file, message or
  // ending from the last one. What is in the data files stays.
  void Restart() {
    BTRWRARD_CloseAll();
    Frame().master = nullptr;
    la.reset();
    ResetFrameState();
    dialogs::Clear();
    ended = 0;
  }
  // Digits on the pad, "K" [Klart], "U" [UPP], "N" [NER], "\n" Enter in the focused field.
  void Press(const QString& keys) {
    for (const QChar c : keys) {
      // [Klart] is CmdSpara, which takes the field being keyed. CmdKlar is [OK], which saves the
      // package and is clicked by the tests themselves.
      if (c == 'K') la->CmdSpara->click();
      else if (c == 'U') la->CmdUpp->click();
      else if (c == 'N') la->CmdNer->click();
      else if (c == '\n') QTest::keyClick(la->focusWidget(), Qt::Key_Return);
      else la->CmdNmr[c.digitValue()]->click();
    }
  }
  QString Messages() const {
    QStringList texts;
    for (const ShownDialog& d : dialogs::Shown()) texts << d.text;
    return texts.join("|");
  }

  std::unique_ptr<MASTER> la;
};

TEST_F(LengthCountTest, StartShowsThePackageOfTheHandedOverStore) {
  MASTER& m = Start();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(m.RubNamn->text(), U("FÄRDIGLAGER"));
  EXPECT_EQ(m.LblPaket->text() + m.LblSufix->text(), "0123450001");
  EXPECT_EQ(m.LblTbkod->text(), "3");
  // The labels run down the first column, 300 mm a step: index 13 is 1800 + 3900 = 5700.
  EXPECT_EQ(m.LblLangd[0]->text() + m.LblLangd[1]->text() + m.LblLangd[13]->text(), "180021005700");
  EXPECT_EQ(m.Antal(1)->text(), "  10");
  EXPECT_EQ(m.Antal(43)->text(), "   7");
  // Slot 43 is the first of row 15. The form shows rows up to 14, slots 1 to 42, but keeps the
  // counts of the hidden ones.
  EXPECT_FALSE(m.Antal(43)->isVisible());
  EXPECT_EQ(m.LblTjock->text() + m.LblBredd->text(), " 50.0100.0");
  EXPECT_EQ(m.LblXnamn->text().trimmed(), "KVINTA");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(BackColor(m.CmdKlar), kLightGreen);
  EXPECT_TRUE(m.Antal(42)->isEnabled() && m.TxtFlngd->isEnabled() && m.CmdBryt->isEnabled());
  EXPECT_FALSE(m.CmdExit->isEnabled() || m.TxtTotal->isEnabled());
  // Read under its lock: another program waits for it.
  vek::test::LockPeer peer(kPsfl, "0010123450001");
  EXPECT_NE(peer.LockStatus(), 0);
}

// A store letter the form does not know ends it before a package is read; a package that already
// has a specification only brings a warning, and counting goes on.
TEST_F(LengthCountTest, StartRefusals) {
  Start("X");
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Lästa PARAMETRAR från 'VEK000VP' till 'VEK000LA' är EJ riktiga!")));
  EXPECT_TRUE(la->LblTskod->text().isEmpty()) << "nothing read";

  Restart();
  Store({PackageText(Counts({}), "    ", "      ", "000123")});
  MASTER& m = Start();
  EXPECT_EQ(ended, 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet PAKET har SPECIFIKATIONS-nummer '000123' tilldelat!\r\n\r\n"
                               "Kopplad SPECIFIKATION kommer EJ att ÄNDRAS med LÄNGD-antal!"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

TEST_F(LengthCountTest, FlagsFollowTheCounts) {
  struct Case {
    QString counts;
    const char* freeCut;
    const char* lengthCut;
  };
  // The first flag turns J when slot 44, in the hidden row, has a count. The second is N when two
  // slots have counts and J with one or none.
  const Case cases[] = {{Counts({}), "N", "J"},
                        {Counts({{1, "   2"}, {4, "   3"}}), "N", "N"},
                        {Counts({{44, "   1"}}), "J", "J"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts.trimmed().toStdString());
    Restart();
    Store({PackageText(c.counts)});
    MASTER& m = Start();
    EXPECT_EQ(m.LblFkod->text(), c.freeCut);
    EXPECT_EQ(m.LblKkod->text(), c.lengthCut);
    EXPECT_EQ(BackColor(m.LblKkod), QString(c.lengthCut) == "J" ? color::kGreen : color::kDarkRed);
  }
}

TEST_F(LengthCountTest, KeyingCounts) {
  struct Case {
    const char* name;
    const char* columns;
    bool blankSlot2;
    int slot;            // the count field touched
    const char* keys;
    int text;            // the slot whose text is checked
    const char* shown;
    int next;            // the slot keyed next, 0 for [OK]
  };
  // Four digits move on by themselves; fewer wait for a key. [Klart] on an empty field restores
  // the old count, while 0 blanks it. With three columns NER goes to the next slot; with one it
  // moves three ahead, from 1 to 4, and from 40, the last one shown, to [OK].
  const Case cases[] = {
      {"four digits", "3", false, 1, "0042", 1, "  42", 2},
      {"0 and Klart", "3", false, 1, "0K", 1, "    ", 2},
      {"Klart on empty keeps it", "3", false, 1, "K", 1, "  10", 2},
      {"Enter", "3", false, 4, "7\n", 4, "   7", 5},
      {"three columns: NER from 1", "3", false, 1, "N", 1, "  10", 2},
      {"three columns: NER from 42", "3", false, 42, "5N", 42, "   5", 0},
      {"one column: NER from 1", "1", false, 1, "N", 1, "  10", 4},
      {"one column: NER from 40", "1", false, 40, "N", 40, "    ", 0},
      {"UPP on slot 1 takes it and keys it again", "3", false, 1, "3U", 1, "", 1},
      {"slot without length passed over", "3", true, 2, "", 2, "    ", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    WriteLengthTable(c.columns, c.blankSlot2);
    MASTER& m = Start();
    QTest::mouseClick(m.Antal(c.slot), Qt::LeftButton);
    // A slot without a length is left at once, so there is no field to find yellow and empty.
    if (!c.blankSlot2) {
      // A tap empties the field; the count it had is kept apart and returns if nothing is keyed.
      EXPECT_EQ(m.Antal(c.slot)->text(), "");
      EXPECT_EQ(BackColor(m.Antal(c.slot)), color::kYellow);
      EXPECT_TRUE(m.Mf->text().startsWith(U("Ange ANTAL för '"))) << m.Mf->text().toStdString();
    }
    Press(c.keys);
    EXPECT_EQ(m.Antal(c.text)->text(), c.shown);
    // The field is empty again for a new count, so what was taken can only be seen in the slot
    // itself.
    if (QString(c.keys) == "3U") {
      EXPECT_EQ(LengthSlots().Slot(1).count, "   3");
    }
    if (QString(c.keys) == "0K") {
      EXPECT_EQ(BackColor(m.Antal(1)), 0xEBEBEBu);
    }
    EXPECT_EQ(m.focusWidget(), c.next ? static_cast<QWidget*>(m.Antal(c.next)) : m.CmdKlar);
    EXPECT_EQ(Messages(), "");
  }
}

TEST_F(LengthCountTest, CountsAreTotalledAndBlankAFixedLength) {
  Store({PackageText(Counts({}), "3000", "    10")});
  MASTER& m = Start();
  EXPECT_EQ(m.TxtFlngd->text(), "3000");
  QTest::mouseClick(m.Antal(5), Qt::LeftButton);
  // One count is enough to blank the fixed length, and the 10 pieces stored with it give way to
  // the sum of the counts, 12.
  Press("12\n");
  EXPECT_EQ(m.TxtFlngd->text(), "    ");
  EXPECT_EQ(m.TxtTotal->text(), "    12");
  EXPECT_EQ(m.TxtTlngd->text(), "   26.40");   // slot 5 is row 2, column 2: 2200 mm
}

TEST_F(LengthCountTest, FixedLength) {
  struct Case {
    const char* keys;
    const char* message;   // the refusal, or "" when taken
  };
  // Both limits are themselves allowed. The fourth digit takes the value without Enter, and the
  // refusal names it without its leading zero, 499 for 0499.
  const Case cases[] = {{"0500", ""},
                        {"6000", ""},
                        {"0499", "Värdet '499' är MINDRE än '500' som MIN-värde!\r\n\r\nTyp: N"},
                        {"6001", "Värdet '6001' är STÖRRE än '6000' som MAX-värde!\r\n\r\nTyp: N"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Restart();
    MASTER& m = Start();
    QTest::mouseClick(m.TxtFlngd, Qt::LeftButton);
    EXPECT_EQ(m.Mf->text(), U("Ange FAST gällande LÄNGD för VRKES-paketet!"));
    Press(c.keys);
    EXPECT_EQ(Messages(), U(c.message));
    if (*c.message) {
      EXPECT_EQ(m.TxtFlngd->text(), "");
      EXPECT_EQ(m.focusWidget(), m.TxtFlngd);
    } else {
      EXPECT_EQ(m.focusWidget(), m.TxtTotal);
      EXPECT_EQ(m.Mf->text(), U("Ange TOTALT antal BITAR för VIRKES-paketet!"));
    }
  }
}

TEST_F(LengthCountTest, FixedLengthWithItsTotalIsSavedWithoutCounts) {
  MASTER& m = Start();
  QTest::mouseClick(m.TxtFlngd, Qt::LeftButton);
  Press("3000");
  QTest::keyClicks(m.TxtTotal, "100");
  QTest::keyClick(m.TxtTotal, Qt::Key_Return);
  EXPECT_EQ(m.TxtTlngd->text(), "  300.00");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(m.Antal(1)->text(), "") << "a fixed length has no counts";
  m.CmdKlar->click();
  const QString stored = StoredRecords(kPsfl).value(0);
  EXPECT_EQ(Cut(stored, 421, 4), "3000");
  EXPECT_EQ(Cut(stored, 369, 6), "   100");
  EXPECT_EQ(Cut(stored, 375, 8), "  300.00");
  // All 45 slots go blank, the hidden slot 43 with its 7 pieces included; without a fixed length
  // the hidden counts are stored again.
  EXPECT_EQ(Cut(stored, 189, 180), QString(180, ' '));
  EXPECT_EQ(Cut(stored, 467, 1), "J");
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
}

TEST_F(LengthCountTest, VolumeLimit) {
  // 50 x 100 mm: 1100 pieces of 1800 mm are 9.9 m3 exactly.
  struct Case {
    const char* keys;
    bool taken;
  };
  // The limit itself is taken. One piece more adds 1.8 m x 0.005 m2 = 0.009 m3, which gives 9.909.
  for (const Case& c : {Case{"1100", true}, Case{"1101", false}}) {
    SCOPED_TRACE(c.keys);
    Restart();
    // No count in slot 43 here: its 7 pieces of 6000 mm would add 0.21 m3 and put 1100 over the
    // limit.
    Store({PackageText(Counts({{1, "  10"}}))});
    MASTER& m = Start();
    QTest::mouseClick(m.Antal(1), Qt::LeftButton);
    Press(c.keys);
    if (c.taken) {
      EXPECT_EQ(Messages(), "");
      EXPECT_EQ(m.TxtNvol->text(), " 9.900");
      EXPECT_EQ(m.focusWidget(), m.Antal(2));
    } else {
      ASSERT_EQ(Shown().size(), 2);
      EXPECT_TRUE(Shown()[0].text.startsWith(U("Värdet '9.909' är STÖRRE än '9.9' som MAX-värde!")));
      EXPECT_EQ(Shown()[1].text, U("Gör JUSTERING av FÄLTEN för LÄNGDER till VIRKES-paketet!\r\n\r\n"
                                   "Notera LÄNGDERNAS angivna ANTALS-uppgifter!"));
      EXPECT_EQ(Shown()[1].level, 2);
      EXPECT_EQ(m.focusWidget(), m.Antal(1));
      EXPECT_EQ(m.Antal(1)->text(), "");
      // Saving now keeps the count as stored.
      m.CmdKlar->click();
      EXPECT_EQ(Cut(StoredRecords(kPsfl).value(0), 189, 4), "  10");
    }
  }
}

TEST_F(LengthCountTest, OkSavesAvBrytDropsAndStangFreesThePackage) {
  MASTER& m = Start();
  QTest::mouseClick(m.Antal(2), Qt::LeftButton);
  Press("5\n");
  EXPECT_EQ(m.Antal(2)->text(), "   5");
  EXPECT_EQ(m.focusWidget(), m.Antal(3));
  // 10 + 5 and the 7 of hidden slot 43.
  EXPECT_EQ(m.TxtTotal->text(), "    22");
  // A tap on [OK] takes the field being keyed first.
  QTest::mouseClick(m.Antal(3), Qt::LeftButton);
  Press("2");
  m.CmdKlar->click();
  QString stored = StoredRecords(kPsfl).value(0);
  EXPECT_EQ(Cut(stored, 189, 12), "  10   5   2");
  EXPECT_EQ(Cut(stored, 357, 12), "   7        ") << "the hidden slots are kept";
  EXPECT_EQ(Cut(stored, 369, 6), "    24");
  EXPECT_EQ(Cut(stored, 187, 1), "J");
  EXPECT_EQ(Cut(stored, 467, 1), "N");
  EXPECT_EQ(Cut(stored, 495, 12), "AB  20221019");
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  EXPECT_TRUE(m.CmdBryt->isEnabled());
  EXPECT_EQ(m.TxtTotal->text(), "    24");

  // Changes dropped: the package as stored, ready to key again.
  m.CmdBryt->click();
  QTest::mouseClick(m.Antal(1), Qt::LeftButton);
  Press("99\n");
  m.CmdBryt->click();
  EXPECT_EQ(m.Antal(1)->text(), "  10");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(StoredRecords(kPsfl).value(0), stored);
  {
    // Dropping the changes does not release the package. The block ends this peer before the form
    // is closed.
    vek::test::LockPeer peer(kPsfl, "0010123450001");
    EXPECT_NE(peer.LockStatus(), 0);
  }
  m.CmdExit_Click();
  EXPECT_EQ(ended, 1);
  vek::test::LockPeer peer(kPsfl, "0010123450001");
  EXPECT_EQ(peer.LockStatus(), 0);
}

}  // namespace

namespace {

TEST_F(LengthCountTest, ATapElsewhereTakesTheCountAndNoPiecesSaveZeroTotals) {
  MASTER& m = Start();
  QTest::mouseClick(m.Antal(1), Qt::LeftButton);
  Press("7");
  QTest::mouseClick(m.Antal(5), Qt::LeftButton);
  EXPECT_EQ(m.Antal(1)->text(), "   7");
  EXPECT_EQ(m.TxtTotal->text(), "    14");
  EXPECT_EQ(m.focusWidget(), m.Antal(5));
  // Every count zero: the totals are zero, not those of the last count.
  Restart();
  // Slot 1 is the only count, so taking it away leaves none, and the 10 stored pieces would show
  // if an old total were kept.
  Store({PackageText(Counts({{1, "  10"}}), "    ", "    10")});
  MASTER& n = Start();
  QTest::mouseClick(n.Antal(1), Qt::LeftButton);
  Press("0K");
  EXPECT_EQ(n.TxtTotal->text(), "     0");
  n.CmdKlar->click();
  const QString stored = StoredRecords(kPsfl).value(0);
  EXPECT_EQ(Cut(stored, 189, 4), "    ");
  // Compared as numbers, so the test does not settle how a zero is written.
  EXPECT_EQ(NumericValue(Cut(stored, 369, 6)), 0);
  EXPECT_EQ(NumericValue(Cut(stored, 375, 8)), 0);
  EXPECT_EQ(NumericValue(Cut(stored, 383, 6)), 0);
}

TEST_F(LengthCountTest, AFixedLengthTotalOverTheVolumeLimitIsKeyedAgain) {
  MASTER& m = Start();
  QTest::mouseClick(m.TxtFlngd, Qt::LeftButton);
  Press("6000");
  ASSERT_EQ(m.focusWidget(), m.TxtTotal);
  Press("400\n");   // 2400 m of 50 x 100 mm: 12 m3
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[1].level, 2);
  // Only the total is cleared; the fixed length stays, so keying 300 alone is enough for 300 x 6 m
  // = 1800 m.
  EXPECT_EQ(m.TxtTotal->text(), "");
  EXPECT_EQ(m.focusWidget(), m.TxtTotal);
  Press("300\n");   // 9 m3
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(m.TxtTlngd->text(), " 1800.00");
}

}  // namespace
