// The first contract-position step driven headless through its named controls: the start and
// its failure, the list refresh with the price rebuild, the number check with the shown
// position, browsing, [Nästa], [ÅTER], the deletion and records held by another program.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "shared/QUESTION.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00205/PositionFixture.h"
#include "tests/support/Tap.h"

using namespace vek;
using namespace vek::test;

namespace {

const QString kHeadFile = QemPath("QEM-KTHD.BTR");
const QString kPositionFile = QemPath("QEM-KTPD.BTR");

class PositionNumberTest : public PositionTest {
 protected:
  // The head file holds one contract, so its first record is the head; characters 890 to 892 are
  // the position count.
  QString StoredCount() { return Cut(StoredRecords(kHeadFile).value(0), 890, 3); }
  QString Question(int i) const { return Shown().value(i).text; }
};

TEST_F(PositionNumberTest, AFailedStartStepReturnsToTheSpecificationWithTheParameterAsReceived) {
  Files d;
  d.withContract = false;
  Data(d);
  Start("004500001");
  EXPECT_EQ(ended, 1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains("SAKNAS")) << Shown()[0].text.toStdString();
  EXPECT_EQ(WrittenProgram(), "VEK00201");
  EXPECT_EQ(WrittenParameter(), Fit("004500001", 60));
  EXPECT_EQ(WrittenLine4Text(), "kvar");
}

// The start refreshes the list, stores the count in the contract head and rebuilds the contract's
// price records; [SKAPA] then shows the number the step would propose. Rows run in one process, so
// each ends with Close.
TEST_F(PositionNumberTest, RefreshListsCountsAndProposesTheNextNumber) {
  struct Row {
    const char* what;
    QStringList positions;
    QStringList entries;
    QString count;
    QString proposed;  // by [SKAPA]
    QString message;
  };
  // The proposal is the highest number plus one and does not fill gaps: 001, 002, 005 gives 006.
  // No positions gives 001. After 999 it wraps to 001, and the refresh reports that no more fit.
  const Row rows[] = {
      {"three positions with a gap",
       {PositionText("004500", "001"), PositionText("004500", "002", kSpruce), PositionText("004500", "005")},
       {"001", "002", "005"}, "  3", "006", ""},
      {"none", {}, {}, "  0", "001", ""},
      {"the last number taken",
       {PositionText("004500", "001"), PositionText("004500", "999")},
       {"001", "999"}, "  2", "001",
       U8("För KONTRAKTS-nummer '004500' kan EJ fler POSITIONER registreras!")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    Files d;
    d.positions = row.positions;
    // A price record of the contract that no position has any more, one of another contract.
    d.prices = {RecordText(kContractPriceRecordLength, {{1, "001K004500X" + QString(19, '0') + "7"}}),
                RecordText(kContractPriceRecordLength, {{1, "001K004501X" + QString(19, '0') + "7"}})};
    Data(d);
    VEK00205::MASTER& m = Start();
    EXPECT_EQ(Entries(), row.entries);
    EXPECT_EQ(StoredCount(), row.count);
    if (row.message.isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, row.message);
      EXPECT_EQ(Shown()[0].level, 2);
    }
    // Every price record of the contract made again from its positions; the other contract's kept.
    QStringList expected;
    // One price record per product, not per position: positions 001 and 005 share pine, so the
    // first row's three positions leave two records. The key is 31 characters: 001K004500, the 20
    // of the product and one digit. The X record of this contract must be gone.
    if (!row.positions.isEmpty()) {
      expected << "001K004500" + kPine + "1";
      if (row.entries.contains("002")) expected << "001K004500" + kSpruce + "1";
    }
    expected << "001K004501X" + QString(19, '0') + "7";
    EXPECT_EQ(Keys("\\QEM\\QEM-KTVP.BTR", 31), expected);
    EXPECT_EQ(m.CboNmmr->isEnabled(), !row.entries.isEmpty());
    EXPECT_EQ(m.CmdUpp->isEnabled(), !row.entries.isEmpty());
    EXPECT_TRUE(m.TxtNmmr->hasFocus());

    dialogs::Clear();
    // Answers are queued before the click, because the question is put and answered inside it.
    dialogs::PushAnswer(dialogs::kNo);
    Click(m.CmdNytt);
    // At least one: [Nej] leads back to the entry, where the refresh of a full contract reports
    // again.
    ASSERT_GE(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, "Skall DATA-posten '" + row.proposed + "' skapas NY till POSITIONEN-registret?");
    EXPECT_TRUE(m.TxtNmmr->hasFocus());
    Close();
  }
}

// Enter on an empty field does what [SKAPA] does, proposing a number. The proposal is not looked
// up first: the question comes before the finding that 001 is taken.
TEST_F(PositionNumberTest, EmptyFieldProposesAndATakenProposalIsRefused) {
  Files d;
  d.positions = {PositionText("004500", "001"), PositionText("004500", "999")};
  Data(d);
  VEK00205::MASTER& m = Start();
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kYes);
  Enter(m.TxtNmmr);  // the next number after 999 wraps to 001, which is taken
  ASSERT_EQ(Shown().size(), 3) << Texts().join("|").toStdString();
  EXPECT_EQ(Shown()[0].text, "Skall DATA-posten '001' skapas NY till POSITIONEN-registret?");
  EXPECT_TRUE(Shown()[1].text.startsWith(U8("Angiven POSITIONEN-nyckel FINNS redan SKAPAD som DATABAS-nyckel!")));
  EXPECT_TRUE(Shown()[2].text.contains("kan EJ fler POSITIONER"));  // the refresh on the way back
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_FALSE(m.CmdKlar->isEnabled());
}

// [Rensa] takes no focus: the number field kept it and is entered again, yellow, its hint shown.
TEST_F(PositionNumberTest, RensaEntersTheNumberFieldAgain) {
  Files d;
  d.positions = {PositionText("004500", "001")};
  Data(d);
  VEK00205::MASTER& m = Start();
  m.show();
  m.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m, 2000));
  ASSERT_TRUE(m.TxtNmmr->hasFocus());
  // One digit is short of a check but enables [Rensa].
  Click(m.CmdNmr[0]);
  ASSERT_TRUE(m.CmdSudda->isEnabled());
  // Both are emptied so that the hint seen afterwards must come from the field being entered
  // again, not from the start.
  Frame().savedStatusText.clear();
  m.Mf->clear();
  Tap(m.CmdSudda);
  EXPECT_EQ(m.TxtNmmr->text(), "");
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_EQ(BackColor(m.TxtNmmr), color::kYellow);
  EXPECT_EQ(m.Mf->text(), QString::fromUtf8("Ange POSITION för KONTROLL eller VAL-knapparna!"));
  EXPECT_FALSE(m.CmdSudda->isEnabled());
}

// Walks one form through a short number, the pad, a free number accepted, a free number declined
// and a letter. CmdBryt in between clears the shown position and returns to the field, so the next
// entry starts empty.
TEST_F(PositionNumberTest, NumberCheckShowsAnExistingPositionOrPreparesAFreeOne) {
  Files d;
  d.positions = {PositionText("004500", "001"), PositionText("004500", "005", kSpruce)};
  Data(d);
  VEK00205::MASTER& m = Start();
  // "5" and Enter: position 005, spruce without variants, sizes nominal.
  QTest::keyClicks(m.TxtNmmr, "5");
  // Fewer than three digits wait for Enter, which pads 5 to 005.
  Enter(m.TxtNmmr);
  EXPECT_EQ(m.TxtNmmr->text(), "005");
  // Mode 2 is a position that exists, mode 1 below a number that is free and accepted.
  EXPECT_EQ(m.PositionMode(), 2);
  EXPECT_EQ(m.LblTskod->text() + "|" + m.LblKtkod->text() + "|" + m.LblUfkod->text() + "|" + m.LblFtkod->text(),
            "G|03|HYV00|AA");
  EXPECT_EQ(m.LblXnamn->text(), "Kvinta      ");
  EXPECT_EQ(m.LblUnamn->text(), Fit("Hyvlad nominell", 25));
  EXPECT_EQ(m.LblYnamn->text(), Fit("Torr 18 %", 13));
  // Thickness and width joined. The record's actual sizes are 48 x 135, so 45 x 125 proves that
  // the nominal ones are shown.
  EXPECT_EQ(m.LblTjock->text() + m.LblBredd->text(), "0004500125");
  // Grey marks the variant name as not in use for this product; pine below turns it white.
  EXPECT_EQ(m.LblVnamn->property("BackColor").toUInt(), 0xD3D3D3u);
  EXPECT_TRUE(m.CmdBort->isEnabled());
  EXPECT_TRUE(m.CmdBort->hasFocus());
  EXPECT_TRUE(m.CmdBryt->isEnabled());
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
  Click(m.CmdBryt);
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_EQ(m.LblTskod->text(), "");

  // Pine with its variant name and the actual sizes, through the pad.
  Click(m.CmdNmr[0]);
  Click(m.CmdNmr[0]);
  Click(m.CmdNmr[1]);
  EXPECT_EQ(m.LblVnamn->text(), "Kvistren    ");
  EXPECT_EQ(m.LblVnamn->property("BackColor").toUInt(), 0xFFFFFFu);
  // Nominal 22 x 100 is stored with actual sizes 25 x 110, and those are shown.
  EXPECT_EQ(m.LblTjock->text() + m.LblBredd->text(), "0002500110");
  Click(m.CmdBryt);

  // A free number, after its question, offers [Nästa].
  dialogs::PushAnswer(dialogs::kYes);
  QTest::keyClicks(m.TxtNmmr, "003");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, "Skall DATA-posten '003' skapas NY till POSITIONEN-registret?");
  EXPECT_EQ(m.PositionMode(), 1);
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_FALSE(m.CmdBort->isEnabled());
  // [Nej] to it goes back to the entry.
  Click(m.CmdBryt);
  dialogs::PushAnswer(dialogs::kNo);
  QTest::keyClicks(m.TxtNmmr, "004");
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  // A letter is refused and taken out.
  dialogs::Clear();
  QTest::keyClicks(m.TxtNmmr, "x");
  EXPECT_EQ(m.TxtNmmr->text(), "");
  EXPECT_EQ(Shown().size(), 1);
}

// A check that fails after reading the position must undo it: no deletion offered, focus back in
// the field, and the record's lock released.
TEST_F(PositionNumberTest, APositionThatCannotBeShownIsNotOfferedAndNotKeptLocked) {
  struct Row {
    const char* what;
    QString callOffCode;
    QString product;
    QStringList messages;
  };
  // The start names call-off 001 while the data has a call-off position in 002, which matters with
  // code J. With code N that is not asked for, and the second row fails on moisture ZZ, which has
  // no code record.
  const Row rows[] = {
      {"no call-off position in the call-off", "J", kPine,
       {U8("För REGISTRERING av POSITION saknas AVROPS-positionen!\r\n\r\nSkall REGISRERAS via QEM-R02 programmet!")}},
      {"a missing code record", "N", "F020002200100UTV01ZZ", {U8("Angiven ")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    Files d;
    d.callOffCode = row.callOffCode;
    d.positions = {PositionText("004500", "001", row.product)};
    d.callOffPositions = {CallOffPositionText("004500", "001", "002", "001")};  // another call-off
    Data(d);
    VEK00205::MASTER& m = Start();
    QTest::keyClicks(m.TxtNmmr, "001");
    ASSERT_EQ(Shown().size(), row.messages.size()) << Texts().join("|").toStdString();
    for (int i = 0; i < row.messages.size(); ++i)
      EXPECT_TRUE(Shown()[i].text.startsWith(row.messages[i])) << Shown()[i].text.toStdString();
    EXPECT_FALSE(m.CmdBort->isEnabled());
    EXPECT_TRUE(m.TxtNmmr->hasFocus());
    // Released on the way back: another program can take it.
    LockPeer other(kPositionFile, "001K004500001");
    // Status 0 means the other side got the lock.
    EXPECT_EQ(other.LockStatus(), 0);
    Close();
  }
}

// CmdNer goes to lower numbers and CmdUpp to higher ones, and both stop at the ends. With entries
// 001, 002, 005 the presses give 001, 002, 005, 005, 002, 001, 001.
TEST_F(PositionNumberTest, ArrowsBrowseAndAfterACheckTheNextPressShowsTheLastEntry) {
  Files d;
  d.positions = {PositionText("004500", "001"), PositionText("004500", "002", kSpruce), PositionText("004500", "005")};
  Data(d);
  VEK00205::MASTER& m = Start();
  const struct {
    QPushButton* button;
    const char* shown;
  } steps[] = {{m.CmdNer, "001"}, {m.CmdUpp, "002"}, {m.CmdUpp, "005"},
               {m.CmdUpp, "005"}, {m.CmdNer, "002"}, {m.CmdNer, "001"}, {m.CmdNer, "001"}};
  for (const auto& s : steps) {
    Click(s.button);
    EXPECT_EQ(m.TxtNmmr->text(), s.shown);
  }
  EXPECT_EQ(m.LblTskod->text(), "F");
  EXPECT_TRUE(m.CmdSpara->hasFocus());
  Click(m.CmdSpara);  // checks 001: shown with [TaBort]
  EXPECT_TRUE(m.CmdBort->hasFocus());
  Click(m.CmdBryt);
  dialogs::PushAnswer(dialogs::kNo);
  Click(m.CmdNytt);  // a check that ends in the entry
  // The index stands one past the last of the three entries, so one step down lands on 005. Right
  // after the start the same press gave 001.
  EXPECT_EQ(m.BrowseIndex(), 3);
  Click(m.CmdNer);
  EXPECT_EQ(m.TxtNmmr->text(), "005");
}

// The parameter to VEK00206 is contract, call-off and position, 6 + 3 + 3 characters. With code N
// the call-off is blanked even though 001 was received: 004500, three blanks, 006.
TEST_F(PositionNumberTest, NextHandsThePositionOnAndReturnHandsBackWhatCame) {
  struct Row {
    QString code, parameter;
  };
  for (const Row& row : {Row{"N", "004500   006"}, Row{"J", "004500001006"}}) {
    SCOPED_TRACE(row.code.toStdString());
    ended = 0;
    Files d;
    d.callOffCode = row.code;
    d.positions = {PositionText("004500", "005")};
    Data(d);
    VEK00205::MASTER& m = Start();
    dialogs::PushAnswer(dialogs::kYes);
    Click(m.CmdNytt);
    ASSERT_TRUE(m.CmdKlar->hasFocus());
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(WrittenProgram(), "VEK00206");
    EXPECT_EQ(WrittenParameter(), Fit(row.parameter, 60));
    EXPECT_EQ(Cut(HandOverLines().value(2), 64, 1), row.code);
    EXPECT_EQ(WrittenLine4Text(), "");
    Close();
  }
  // No new Data here: the last row's files serve again.
  ended = 0;
  // The tail after the nine characters shows that [ÅTER] gives back the received text as it came,
  // not one rebuilt from contract and call-off.
  VEK00205::MASTER& m = Start("004500001 rest");
  Click(m.CmdExit);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(WrittenProgram(), "VEK00201");
  EXPECT_EQ(WrittenParameter(), Fit("004500001 rest", 60));
  EXPECT_EQ(WrittenLine4Text(), "kvar");
}

// Deletes position 001 and compares the key lists of seven files with what should remain. Call-off
// records go only with code J, and then only those of the call-off the step was started with;
// those of call-off 001 stay even though their contract position is gone.
TEST_F(PositionNumberTest, DeletingAPosition) {
  const QString idx001 = RecordText(kContractPositionIndexRecordLength, {{1, "001" + kPine + "K004500001"}});
  const QString len001 = RecordText(kContractLengthRecordLength, {{1, "001K004500001"}});
  QStringList callOffIndex, orders, callOffLengths, callOffPositions;
  // Call-off positions: position 001 in call-offs 001 and 002, position 002 in call-off 001.
  for (const auto& [pos, callOff, cop] : {std::tuple{"001", "001", "001"}, std::tuple{"001", "002", "001"},
                                          std::tuple{"001", "002", "002"}, std::tuple{"002", "001", "003"}}) {
    callOffPositions << CallOffPositionText("004500", pos, callOff, cop);
    const QString tail = QString("004500") + pos + callOff + cop;
    callOffLengths << RecordText(kCallOffLengthRecordLength, {{1, "001A" + tail}});
    // Deleting call-off position 002 therefore brings two missing-key messages, one for the index
    // and one for the order record, and the deletion goes on past them.
    if (QString(cop) == "002") continue;  // its index and order records are missing
    callOffIndex << RecordText(kCallOffPositionIndexRecordLength, {{1, "001" + kPine + "A" + tail}});
    orders << RecordText(kCallOffOrderIndexRecordLength, {{1, QString("001A004500") + callOff + pos + cop}});
  }
  struct Row {
    const char* what;
    QString code;
    QString parameter;
    int answer;
    QStringList positions, index, lengths, callOffs, callOffIdx, orderIdx, callOffLen;
    int missingKeyMessages;
    bool withLengths = true;  // position 001 has a length distribution
  };
  const QStringList allCallOffs = {"001A004500001001001", "001A004500001002001", "001A004500001002002",
                                   "001A004500002001003"};
  // In the J rows position 001 has two call-off positions in call-off 002; both go, and
  // 001A004500001001001 and 001A004500002001003 remain. [Nej] leaves everything in place.
  const Row rows[] = {
      {"[Nej]", "J", "004500002", dialogs::kNo, {"001K004500001", "001K004500002"}, {idx001.left(33)},
       {"001K004500001"}, allCallOffs, {}, {}, {}, 0},
      {"code N", "N", "004500002", dialogs::kYes, {"001K004500002"}, {}, {}, allCallOffs, {}, {}, {}, 0},
      {"code J, call-off 002", "J", "004500002", dialogs::kYes, {"001K004500002"}, {}, {},
       {"001A004500001001001", "001A004500002001003"}, {}, {}, {}, 2},
      // The call-off part follows the deleted position whether or not it had a length distribution.
      {"code J, no length distribution", "J", "004500002", dialogs::kYes, {"001K004500002"}, {}, {},
       {"001A004500001001001", "001A004500002001003"}, {}, {}, {}, 2, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    Files d;
    d.callOffCode = row.code;
    d.positions = {PositionText("004500", "001"), PositionText("004500", "002")};
    d.positionIndex = {idx001};
    if (row.withLengths) d.lengths = {len001};
    d.callOffPositions = callOffPositions;
    d.callOffIndex = callOffIndex;
    d.orders = orders;
    d.callOffLengths = callOffLengths;
    Data(d);
    VEK00205::MASTER& m = Start(row.parameter);
    // A position has to be shown before it can be deleted; with code J that needs a call-off
    // position of 001 in call-off 002, which the data has.
    QTest::keyClicks(m.TxtNmmr, "001");
    ASSERT_TRUE(m.CmdBort->hasFocus()) << Texts().join("|").toStdString();
    dialogs::Clear();
    dialogs::PushAnswer(row.answer);
    Click(m.CmdBort);
    ASSERT_GE(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].text, U8("Skall DATA-posten '001' tas BORT från POSITIONS-registret?"));
    EXPECT_EQ(Shown().size(), 1 + row.missingKeyMessages) << Texts().join("|").toStdString();
    for (int i = 1; i < Shown().size(); ++i)
      EXPECT_TRUE(Shown()[i].text.startsWith(U8("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!")))
          << Shown()[i].text.toStdString();
    EXPECT_TRUE(m.TxtNmmr->hasFocus());
    EXPECT_EQ(Keys("\\QEM\\QEM-KTPD.BTR", 13), row.positions);
    EXPECT_EQ(Keys("\\QEM\\QEM-KTPI.BTR", 33), row.index);
    EXPECT_EQ(Keys("\\QEM\\QEM-KTLF.BTR", 13), row.lengths);
    EXPECT_EQ(Keys("\\QEM\\QEM-ARPD.BTR", 19), row.callOffs);
    // What stays of the call-off records: those of the call-off positions that stay.
    QStringList arpi, arsn, arlf;
    // The expected index, order and length keys are worked out from the call-off keys that stay.
    // 001A004500002001003 splits into position 002, call-off 001, call-off position 003; its order
    // key swaps the first two: 001A004500001002003.
    for (const QString& k : row.callOffs) {
      const QString pos = k.mid(10, 3), callOff = k.mid(13, 3), cop = k.mid(16, 3);
      arlf << k;
      if (cop == "002") continue;
      arpi << "001" + kPine + "A004500" + pos + callOff + cop;
      arsn << "001A004500" + callOff + pos + cop;
    }
    // The swap breaks the order: with all call-offs kept, position 001 in call-off 002 is built
    // before position 002 in call-off 001 but stored after it.
    arsn.sort();
    EXPECT_EQ(Keys("\\QEM\\QEM-ARPI.BTR", 39), arpi);
    EXPECT_EQ(Keys("\\QEM\\QEM-ARSN.BTR", 19), arsn);
    EXPECT_EQ(Keys("\\QEM\\QEM-ARLF.BTR", 19), arlf);
    // The head's count waits for the next refresh.
    EXPECT_EQ(Cut(StoredRecords(kHeadFile).value(0), 890, 3), "  2");
    // [Nej] lets the position go.
    if (row.answer == dialogs::kNo) {
      LockPeer other(kPositionFile, "001K004500001");
      EXPECT_EQ(other.LockStatus(), 0);
    }
    Close();
  }
}

// LockPeer plays the other program and holds its record until it is destroyed, so the inner blocks
// decide when the record is free again.
TEST_F(PositionNumberTest, RecordsHeldAcrossPrograms) {
  Files d;
  d.positions = {PositionText("004500", "001")};
  Data(d);
  VEK00205::MASTER& m = Start();
  // A position checked here is held while it is shown.
  QTest::keyClicks(m.TxtNmmr, "001");
  ASSERT_TRUE(m.CmdBort->hasFocus());
  {
    LockPeer other(kPositionFile, "001K004500001");
    EXPECT_NE(other.LockStatus(), 0);
  }
  Click(m.CmdBryt);
  {
    LockPeer other(kPositionFile, "001K004500001");
    EXPECT_EQ(other.LockStatus(), 0);
  }

  // A position checked in another program: the lock message offers [AvBryt], which goes back
  // to the entry, and the next check reads normally.
  {
    LockPeer other(kPositionFile, "001K004500001");
    ASSERT_EQ(other.LockStatus(), 0);
    dialogs::Clear();
    dialogs::SetHandler([&](const ShownDialog& s) {
      EXPECT_TRUE(s.text.startsWith(U8("Nyckel '001K004500001' är LÅST av ANNAT program!"))) << s.text.toStdString();
      EXPECT_TRUE(s.abortShown);
      return dialogs::kAbort;
    });
    QTest::keyClicks(m.TxtNmmr, "001");
    EXPECT_EQ(Shown().size(), 1);
    EXPECT_TRUE(m.TxtNmmr->hasFocus());
    EXPECT_FALSE(m.CmdBort->isEnabled());
    EXPECT_EQ(Frame().abortFlag, 0);
  }
  dialogs::Clear();
  QTest::keyClicks(m.TxtNmmr, "001");
  EXPECT_TRUE(m.CmdBort->hasFocus()) << Texts().join("|").toStdString();
  Click(m.CmdBryt);

  // A head held elsewhere: [AvBryt] in the wait ends the refresh and writes nothing.
  const QStringList heads = StoredRecords(kHeadFile);
  // Head and prices are both compared, since a completed refresh rewrites the two.
  const QStringList prices = StoredRecords(QemPath("QEM-KTVP.BTR"));
  // On the heap so that it can let the head go in mid-test, before the last check.
  auto peer = std::make_unique<LockPeer>(kHeadFile, "001K004500");
  ASSERT_EQ(peer->LockStatus(), 0);
  dialogs::Clear();
  int waits = 0;
  dialogs::SetHandler([&](const ShownDialog& s) {
    // [SKAPA] also puts its question, which is answered with No here so that the step goes back to
    // the entry; the lock message alone is counted as a wait.
    if (s.kind != DialogKind::Message) return dialogs::kNo;
    ++waits;
    EXPECT_TRUE(s.text.startsWith(U8("Nyckel '001K004500' är LÅST av ANNAT program!"))) << s.text.toStdString();
    EXPECT_TRUE(s.abortShown);
    return dialogs::kAbort;
  });
  Click(m.CmdNytt);
  EXPECT_EQ(waits, 1);
  // Status 2 is a refresh ended by the abort.
  EXPECT_EQ(m.RefreshStatus(), 2);
  EXPECT_EQ(StoredRecords(kHeadFile), heads);
  EXPECT_EQ(StoredRecords(QemPath("QEM-KTVP.BTR")), prices);
  EXPECT_TRUE(m.TxtNmmr->hasFocus());
  EXPECT_EQ(Frame().abortFlag, 0);
  // Let go: the next check reads normally.
  peer.reset();
  dialogs::Clear();
  QTest::keyClicks(m.TxtNmmr, "001");
  EXPECT_TRUE(m.CmdBort->hasFocus()) << Texts().join("|").toStdString();
}

}  // namespace
