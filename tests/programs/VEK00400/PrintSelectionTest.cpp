// The print selection driven headless through its named controls: the lists of unprinted
// notes, the arrows, the keyed choice with its refusals, the hand-over to the print programs,
// [MENYN], the idle end and the close box.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/BTRCHANL.h"
#include "frame/Colors.h"
#include "tests/programs/VEK00400/PrintSelectionFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00400::MASTER;

namespace {

// All three carry the default flags, registered and customer, and are not printed. Their order
// here doesn't matter, as Heads sorts the records before writing them.
const QStringList kThreeNotes = {NoteHead("000125", "00"), NoteHead("000124", "02"), NoteHead("000124", "01")};

TEST_F(PrintSelectionTest, ListsHoldTheUnprintedRegisteredNotesNewestFirst) {
  // customer and contract are the expected entries of the two lists, top first. count is the
  // expected LblAntal text, which takes in registered notes that neither list shows.
  struct Case {
    const char* what;
    QStringList notes;
    QStringList customer;
    QStringList contract;
    const char* count;
  };
  // In the last case Heads sorts the foreign records to both sides of the company's own note: 000S
  // and 001R before it, 002S after it. A walk that missed either boundary would list or count
  // 000999. In the case before it, 000125 has both flags and stands in both lists, while 000123
  // has neither and only raises the count to 3.
  const Case cases[] = {
      {"three customer notes", kThreeNotes,
       {"000125 00 20221017", "000124 02 20221017", "000124 01 20221017"}, {}, "3"},
      {"a printed note is counted, not listed",
       {NoteHead("000125", "00"), NoteHead("000124", "00", {"RCP"})}, {"000125 00 20221017"}, {}, "2"},
      {"not registered: neither counted nor listed",
       {NoteHead("000125", "00"), NoteHead("000124", "00", {"C"})}, {"000125 00 20221017"}, {}, "1"},
      {"both flags: both lists; neither: counted only",
       {NoteHead("000125", "00", {"RCK"}, "20221018"), NoteHead("000124", "00", {"RK"}),
        NoteHead("000123", "00", {"R"})},
       {"000125 00 20221018"}, {"000125 00 20221018", "000124 00 20221017"}, "3"},
      {"another company or record kind ends the walk",
       {NoteHead("000125", "00"), NoteHead("000999", "00", {"RC", nullptr, "002S"}),
        NoteHead("000999", "00", {"RC", nullptr, "001R"}), NoteHead("000999", "00", {"RC", nullptr, "000S"})},
       {"000125 00 20221017"}, {}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages pile up over the cases, so they are emptied before each start; otherwise one
    // failing case would fail those after it.
    dialogs::Clear();
    MASTER& m = Start({}, c.notes);
    // The frame puts the user's signature where the maker's word stands.
    EXPECT_EQ(m.windowTitle(), QString::fromUtf8("VEK00400 · AB   · 2022-10-19"));
    EXPECT_TRUE(Shown().isEmpty()) << (Shown().isEmpty() ? "" : Shown()[0].text.toStdString());
    EXPECT_EQ(Items(m.Cbo1val), c.customer);
    EXPECT_EQ(Items(m.Cbo2val), c.contract);
    EXPECT_EQ(m.LblIndex[1]->text(), QString::number(c.customer.size()));
    EXPECT_EQ(m.LblIndex[2]->text(), QString::number(c.contract.size()));
    EXPECT_EQ(m.LblAntal->text(), c.count);
    // Each list shows its newest note, with nothing chosen yet.
    EXPECT_EQ(m.Cbo1val->currentText(), c.customer.value(0));
    // Six blanks mean that nothing is chosen, although the list already shows an entry. The print
    // buttons tell these two states apart.
    EXPECT_EQ(m.ChosenSpecNo, "      ");
    // Each list's buttons depend on that list alone: with customer notes only, the contract
    // buttons stay off.
    EXPECT_EQ(m.Cmd1pgm->isEnabled(), !c.customer.isEmpty());
    EXPECT_EQ(m.Cmd2upp->isEnabled(), !c.contract.isEmpty());
    if (!c.contract.isEmpty()) {
      EXPECT_EQ(BackColor(m.Cmd2pgm), 0xEBEDCDu);
    }
    EXPECT_EQ(m.focusWidget(), m.CmdExit);
    EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [MENYN] för ANROP av VEK-menyn!"));
    EXPECT_TRUE(m.CmdNmmr->isEnabled());
    EXPECT_EQ(BackColor(m.CmdNmmr), color::kYellow);
    EXPECT_TRUE(m.TidVisa->isActive());
    EXPECT_EQ(m.LblLskod->text(), "J");
    EXPECT_EQ(BackColor(m.LblLskod), color::kGreen);
    EXPECT_EQ(ended, 0);
    // The frame's pointer is cleared before the form is destroyed, so it never points to a deleted
    // form.
    Frame().master = nullptr;
    form_.reset();
  }
}

TEST_F(PrintSelectionTest, CountsAndPositionsDoNotWrapAt32767) {
  // 33,000 registered notes, the oldest unprinted ones in the customer list.
  QStringList notes;
  // Three notes for each specification: i = 0 to 2 give 100000 with notes 00 to 02, and i = 32999
  // gives 110999 with note 02. Only the first three are unprinted. As the newest come first, they
  // are met last, at places 32998 to 33000, beyond what a signed 16-bit number can hold.
  for (int i = 0; i < 33000; ++i) {
    const QString spec = QString("%1").arg(100000 + i / 3, 6, 10, QChar('0'));
    notes << NoteHead(spec, QString("0%1").arg(i % 3), {i < 3 ? "RC" : "RCP"});
  }
  MASTER& m = Start({}, notes);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.LblAntal->text(), "33000");
  EXPECT_EQ(m.NoteCount, 33000);
  EXPECT_EQ(Items(m.Cbo1val), (QStringList{"100000 02 20221017", "100000 01 20221017", "100000 00 20221017"}));
}

TEST_F(PrintSelectionTest, NoRegisteredNoteGoesBackToTheMenu) {
  // The note exists but lacks the registered flag, so the count is zero and the form ends in
  // Form_Load.
  Start({}, {NoteHead("000125", "00", {"C"})});
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U8("För UTSKRIFT av FÖLJESEDLAR finns INGA registrerade!\r\n\r\n"
                                "Skall REGISTRERAS via VEK-001 programmet!"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(WrittenProgram(), "VEK00000");
  EXPECT_TRUE(Ran("VEK00000"));
}

TEST_F(PrintSelectionTest, FailedStartStepGoesBackToTheMenu) {
  Heads({}, kThreeNotes);
  // The file is removed after Heads has built it, and the Start without arguments is used because
  // the other one would run Heads and create the file again.
  QFile::remove(ws->Host(kNoteHeads));
  Start();
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(WrittenProgram(), "VEK00000");
  EXPECT_EQ(Cut(HandOverLines().value(2), 68, 1), "U");
}

TEST_F(PrintSelectionTest, AllPrintedLeavesTheListsOffButKeyingWorks) {
  // The specification is not split, so keying its number is enough: note 00 is taken without a
  // stop in the note field.
  MASTER& m = Start({SpecHead("000124", "N")}, {NoteHead("000124", "00", {"RCP"})});
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(m.LblAntal->text(), "1");
  for (QPushButton* b : {m.Cmd1pgm, m.Cmd2pgm, m.Cmd1upp, m.Cmd1ner, m.Cmd2upp, m.Cmd2ner}) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(BackColor(b), color::kGrey);
  }
  // The printed note keyed by its number is printed again.
  QTest::mouseClick(m.CmdNmmr, Qt::LeftButton);
  QTest::keyClicks(m.TxtSnmr, "124");
  QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(WrittenProgram(), "VEK00401");
  EXPECT_EQ(WrittenParameter(), Fit("00012400", 60));
  EXPECT_EQ(ended, 1);
}

TEST_F(PrintSelectionTest, ArrowsChooseWithinTheList) {
  // The customer list holds 000125 00, 000124 02 and 000124 01 in places 0 to 2; the contract list
  // holds 000120 00 alone.
  MASTER& m = Start({}, kThreeNotes + QStringList{NoteHead("000120", "00", {"RK"})});
  // After the start the position is 0: up chooses the first entry, down the second.
  QTest::mouseClick(m.Cmd1upp, Qt::LeftButton);
  EXPECT_EQ(m.ChosenSpecNo + m.ChosenNoteNo, "00012500");
  EXPECT_EQ(m.RubNamn->text(), "KUND");
  EXPECT_EQ(m.focusWidget(), m.Cmd1pgm);
  EXPECT_EQ(StatusText(), U8("Tryck [KUND] för ANROP av KUND-specifikation!"));
  EXPECT_TRUE(m.CmdSudda->isEnabled());
  EXPECT_EQ(BackColor(m.CmdSudda), 0xC0C0FFu);
  QTest::mouseClick(m.Cmd1upp, Qt::LeftButton);  // nothing above the first
  EXPECT_EQ(m.ChosenSpecNo + m.ChosenNoteNo, "00012500");
  // Two presses reach place 2, the last one; the other two must leave it there.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(m.Cmd1ner, Qt::LeftButton);
  EXPECT_EQ(m.ChosenSpecNo + m.ChosenNoteNo, "00012401");  // nothing below the last
  EXPECT_EQ(m.Cbo1val->currentText(), "000124 01 20221017");

  // A list of one entry: both arrows choose it.
  QTest::mouseClick(m.Cmd2ner, Qt::LeftButton);
  // A choice in one list replaces the one held from the other, since both share ChosenSpecNo and
  // ChosenNoteNo.
  EXPECT_EQ(m.ChosenSpecNo + m.ChosenNoteNo, "00012000");
  EXPECT_EQ(m.RubNamn->text(), "KONTRAKT");
  EXPECT_EQ(m.focusWidget(), m.Cmd2pgm);
  QTest::mouseClick(m.Cmd2upp, Qt::LeftButton);
  EXPECT_EQ(m.ChosenSpecNo + m.ChosenNoteNo, "00012000");
  // 0 means that no field is being keyed; 1 is the specification number and 2 the note. Choosing
  // with the arrows must not open a field.
  EXPECT_EQ(m.InputField, 0);
}

TEST_F(PrintSelectionTest, TheHeldChoiceGoesWhicheverPrintButtonIsPressed) {
  {
    MASTER& m = Start({}, kThreeNotes + QStringList{NoteHead("000120", "00", {"RK"})});
    QTest::mouseClick(m.Cmd2upp, Qt::LeftButton);
    QTest::mouseClick(m.Cmd1pgm, Qt::LeftButton);
    // The button decides the program and the held choice decides the note. 000120 00 comes from
    // the contract list, yet [KUND] sends it to VEK00401.
    EXPECT_EQ(WrittenProgram(), "VEK00401");
    EXPECT_EQ(WrittenParameter(), Fit("00012000", 60));
    EXPECT_TRUE(Ran("VEK00401"));
  }
  // Nothing chosen: the list's shown entry.
  Frame().master = nullptr;
  form_.reset();
  // ended counts over the whole test, and the hand-over above has already raised it.
  ended = 0;
  {
    MASTER& m = Start({}, kThreeNotes);
    QTest::mouseClick(m.Cmd1pgm, Qt::LeftButton);
    EXPECT_EQ(WrittenParameter(), Fit("00012500", 60));
    EXPECT_EQ(m.TxtSnmr->text(), "000125");
    EXPECT_EQ(m.TxtFnmr->text(), "00");
    EXPECT_EQ(BackColor(m.TxtFnmr), color::kLightYellow);
    EXPECT_EQ(ended, 1);
  }
  // [Rensa] after a list choice: no choice and an empty list text hand over a blank parameter.
  Frame().master = nullptr;
  form_.reset();
  {
    MASTER& m = Start({}, kThreeNotes);
    QTest::mouseClick(m.Cmd1ner, Qt::LeftButton);
    QTest::mouseClick(m.CmdSudda, Qt::LeftButton);
    EXPECT_EQ(m.ChosenSpecNo, "      ");
    EXPECT_EQ(m.Cbo1val->currentText(), QString());
    // [Rensa] drops the choice and the shown text but keeps the entries, so the arrows still have
    // a list to move in.
    EXPECT_EQ(m.Cbo1val->count(), 3);
    EXPECT_EQ(m.RubNamn->text(), QString());
    EXPECT_EQ(m.focusWidget(), m.CmdExit);
    QTest::mouseClick(m.Cmd1pgm, Qt::LeftButton);
    EXPECT_EQ(WrittenParameter(), QString(60, ' '));
  }
}

// For a keyed note the record decides the program: "N" in position 361 gives VEK00401, and the
// other values tried, blank and "X" among them, give VEK00402.
TEST_F(PrintSelectionTest, HandOverWritesTheProgramAndParameterAndKeepsTheRest) {
  const struct {
    const char* contract361;
    const char* program;
  } cases[] = {{"N", "VEK00401"}, {"J", "VEK00402"}, {" ", "VEK00402"}, {"X", "VEK00402"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contract361);
    dialogs::Clear();
    ended = 0;
    // The specification is split, so the note has to be keyed as well.
    MASTER& m = Start({SpecHead("000124")}, {NoteHead("000124", "02", {"R", c.contract361})});
    QTest::mouseClick(m.CmdNmmr, Qt::LeftButton);
    QTest::keyClicks(m.TxtSnmr, "124");
    QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
    EXPECT_EQ(m.focusWidget(), m.TxtFnmr);
    EXPECT_EQ(StatusText(), U8("Ange FÖLJESEDEL som TILL och MED för INTER-vallet!"));
    QTest::keyClicks(m.TxtFnmr, "02");  // the second character checks at once
    EXPECT_TRUE(Shown().isEmpty()) << (Shown().isEmpty() ? "" : Shown()[0].text.toStdString());
    EXPECT_EQ(ended, 1);
    const QStringList lines = HandOverLines();
    // The lines are indexed directly below, so a shorter file must stop the test here.
    ASSERT_EQ(lines.size(), 6);
    // Two neighbouring fields of 8 characters: the calling program and the one to start.
    EXPECT_EQ(Cut(lines[0], 19, 16), QString("VEK00400") + c.program);
    EXPECT_EQ(Cut(lines[1], 2, 3), "VEK");
    EXPECT_EQ(Cut(lines[1], 5, 4), "AB  ");
    EXPECT_EQ(Cut(lines[2], 1, 3), "001");
    EXPECT_EQ(Cut(lines[2], 4, 60), "00012402" + QString(52, ' '));
    EXPECT_EQ(Cut(lines[2], 68, 1), "U");
    // mid counts from 0 and Cut from 1, so this is the text right after the "U" in position 68.
    EXPECT_EQ(lines[2].mid(68), "fri");
    EXPECT_EQ(lines[4].trimmed(), QString());
    EXPECT_TRUE(Ran(c.program));
    // The form's channels must be closed by the time the next program is started.
    for (short ch = 1; ch <= 3; ++ch) EXPECT_EQ(Channels()[ch].open, 0);
    Frame().master = nullptr;
    form_.reset();
    QFile::remove(ws->Host("C:\\VEKPROG\\VEK\\" + QString(c.program) + ".EXE.ran"));
  }
}

TEST_F(PrintSelectionTest, MissingPrintProgramStopsThroughTheFrame) {
  QFile::remove(ws->Host("C:\\VEKPROG\\VEK\\VEK00402.EXE"));
  MASTER& m = Start({}, {NoteHead("000124", "00", {"RK"})});
  QTest::mouseClick(m.Cmd2pgm, Qt::LeftButton);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(Shown()[0].text, U8("Program 'C:\\VEKPROG\\VEK\\VEK00402.EXE' finns EJ på DISK-enheten!"));
  // The stop tool is a program of its own and may finish after the click returns, so its mark is
  // waited for.
  EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(ws->Host(kStopTool) + ".ran"); }));
  EXPECT_GE(ended, 1);
}

struct KeyedCase {
  const char* what;
  QStringList specs;
  QStringList notes;
  QString message;
  short level;
};

TEST_F(PrintSelectionTest, RefusedSpecificationNumbersLeaveTheFieldReadyForAnother) {
  // In the missing case the file holds 000013, the next higher number, which must not be taken for
  // 000012. The posted case quotes the posting date from the record and has level 1 instead of 2.
  const KeyedCase cases[] = {
      {"missing", {SpecHead("000013")}, {}, U8("Angivet SPECIFIKATION-nummer '000012' saknas!"), 2},
      {"posted", {SpecHead("000012", "J", "J", "20221001")}, {},
       U8("Angivet SPECIFIKATIONS-nummer '000012' är AJOURFÖRD och UTSKRIFT kan EJ utföras!\r\n\r\n"
          "Tillhörande PAKET är ÖVERFÖRDA till ANNAT gällande HISTORIK-register!\r\n\r\n"
          "AJOURFÖRINGS-datum: 20221001"),
       1},
  };
  for (const KeyedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Enter, the sixth pad digit, and [Klart] after pad digits: each checks the number.
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(way);
      dialogs::Clear();
      MASTER& m = Start(c.specs, kThreeNotes + c.notes);
      QTest::mouseClick(m.CmdNmmr, Qt::LeftButton);
      EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
      EXPECT_EQ(BackColor(m.TxtSnmr), color::kYellow);
      EXPECT_FALSE(m.Cmd1pgm->isEnabled());
      if (way == 0) {
        QTest::keyClicks(m.TxtSnmr, "12");
        QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
      } else if (way == 1) {
        // Six digits fill the field, and the last one starts the check without [Klart].
        Pad(m, "000012");
      } else {
        Pad(m, "12");
        // Two digits don't fill the field, so nothing is checked until [Klart] zero-fills and
        // reads the number.
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_EQ(BackColor(m.CmdSpara), 0xC0FFC0u);
        QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
      }
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, c.message);
      EXPECT_EQ(Shown()[0].level, c.level);
      EXPECT_EQ(m.TxtSnmr->text(), QString());
      EXPECT_TRUE(m.TxtSnmr->isEnabled());
      EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
      EXPECT_EQ(m.InputField, 1);
      EXPECT_TRUE(m.CmdNmr[5]->isEnabled());
      EXPECT_EQ(ended, 0);
      // Once locked, the lists' buttons stay off.
      EXPECT_FALSE(m.Cmd1pgm->isEnabled());
      // Each way needs a new form, because the refused number has left this one with its lists
      // locked.
      Frame().master = nullptr;
      form_.reset();
    }
  }
}

TEST_F(PrintSelectionTest, KeyboardDigitsAreCheckedAsTheyCome) {
  MASTER& m = Start({SpecHead("123456")}, kThreeNotes + QStringList{NoteHead("123456", "07", {"RC"})});
  QTest::mouseClick(m.CmdNmmr, Qt::LeftButton);
  QTest::keyClicks(m.TxtSnmr, "12a");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].title, "Felmeddelande");
  EXPECT_EQ(m.TxtSnmr->text(), "12");
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
  // The sixth digit checks at once: found, the note field takes over.
  QTest::keyClicks(m.TxtSnmr, "3456");
  // Still the one message from the letter: the refused "a" left "12" in the field, and "3456"
  // completes 123456 without another.
  EXPECT_EQ(Shown().size(), 1);
  EXPECT_EQ(m.ChosenSpecNo, "123456");
  EXPECT_EQ(m.focusWidget(), m.TxtFnmr);
  EXPECT_EQ(m.LblFskod->text(), "J");
  EXPECT_EQ(m.InputField, 2);
  // The pad fills the note and [Klart] checks it.
  Pad(m, "07");
  // The pad's second digit fills the two-character note field, and that alone hands over.
  EXPECT_EQ(WrittenProgram(), "VEK00401");
  EXPECT_EQ(WrittenParameter().left(8), "12345607");
}

TEST_F(PrintSelectionTest, UnsplitSpecificationGoesToNote00WithoutKeying) {
  // Notes 01 and 02 of 000124 are on file too, but the split flag "N" leads straight to 00. Its
  // printed flag doesn't stop it, and K sends it to VEK00402.
  MASTER& m = Start({SpecHead("000124", "N")}, kThreeNotes + QStringList{NoteHead("000124", "00", {"RKP"})});
  QTest::mouseClick(m.CmdNmmr, Qt::LeftButton);
  Pad(m, "000124");
  EXPECT_TRUE(Shown().isEmpty()) << (Shown().isEmpty() ? "" : Shown()[0].text.toStdString());
  EXPECT_EQ(m.LblFskod->text(), "N");
  EXPECT_EQ(BackColor(m.LblFskod), color::kDarkRed);
  EXPECT_EQ(m.TxtFnmr->text(), "00");
  EXPECT_EQ(WrittenProgram(), "VEK00402");
  EXPECT_EQ(WrittenParameter().left(8), "00012400");
}

TEST_F(PrintSelectionTest, MissingNoteLeavesOnlyMenuAndNumber) {
  MASTER& m = Start({SpecHead("000124")}, kThreeNotes);
  QTest::mouseClick(m.CmdNmmr, Qt::LeftButton);
  QTest::keyClicks(m.TxtSnmr, "124");
  QTest::keyClick(m.TxtSnmr, Qt::Key_Return);
  // Enter zero-fills the single digit, so the message names '07'.
  QTest::keyClicks(m.TxtFnmr, "7");
  QTest::keyClick(m.TxtFnmr, Qt::Key_Return);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U8("Angivet FÖLJEDELS-nummer '000124'-'07' saknas!"));
  EXPECT_EQ(Shown()[0].level, 2);
  // Unlike a refused specification number, a missing note does not open its field again: the user
  // starts over with the number or leaves.
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  EXPECT_TRUE(m.CmdNmmr->isEnabled());
  for (QPushButton* b : {m.Cmd1pgm, m.Cmd2pgm, m.Cmd1upp, m.Cmd1ner}) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(m.TxtFnmr->isEnabled());
  EXPECT_EQ(ended, 0);
}

TEST_F(PrintSelectionTest, RensaEmptiesTheFieldBeingKeyed) {
  MASTER& m = Start({}, kThreeNotes);
  QTest::mouseClick(m.CmdNmmr, Qt::LeftButton);
  Pad(m, "12");
  EXPECT_EQ(m.TxtSnmr->text(), "12");
  QTest::mouseClick(m.CmdSudda, Qt::LeftButton);
  EXPECT_EQ(m.TxtSnmr->text(), QString());
  // With the field empty there is nothing to clear or check, so both buttons go off, while the
  // focus stays for new digits.
  EXPECT_FALSE(m.CmdSudda->isEnabled());
  EXPECT_FALSE(m.CmdSpara->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.TxtSnmr);
}

TEST_F(PrintSelectionTest, MenynAndTheIdleEndReturnToTheMenu) {
  {
    MASTER& m = Start({}, kThreeNotes);
    QTest::mouseClick(m.CmdExit, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(WrittenProgram(), "VEK00000");
    EXPECT_EQ(Cut(HandOverLines().value(2), 68, 1), "U");
  }
  Frame().master = nullptr;
  form_.reset();
  ended = 0;
  QFile::remove(ws->Host(kLinkAreaFile));
  {
    MASTER& m = Start({}, kThreeNotes);
    // 241 calls show 240 down to 0. Reaching 0 does not end the program; the call after it does.
    for (int i = 0; i <= 240; ++i) {
      m.TidVisa_Timer();
      // ASSERT stops at the first wrong number instead of reporting every later one as well.
      ASSERT_EQ(m.LblWaits->text(), QString::number(240 - i));
    }
    EXPECT_EQ(ended, 0);
    m.TidVisa_Timer();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(WrittenProgram(), "VEK00000");
  }
}

TEST_F(PrintSelectionTest, CloseBoxAsksAndYesRunsMenyn) {
  MASTER& m = Start({}, kThreeNotes);
  // The answer is queued before the close, because the question is put and answered inside
  // close().
  dialogs::PushAnswer(dialogs::kNo);
  m.close();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].title, "Avslutas");
  EXPECT_EQ(ended, 0);
  dialogs::PushAnswer(dialogs::kYes);
  m.close();
  EXPECT_EQ(ended, 1);
  // Yes ends the same way as [MENYN], with the menu written as the next program.
  EXPECT_EQ(WrittenProgram(), "VEK00000");
}

}  // namespace
