// The delivery-note programs driven headless through their named controls, both builds: the
// start with its lists, the note number with its list and proposal, the detail fields, the
// save and the hand-overs.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "shared/QUESTION.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00105/NoteFixture.h"

using namespace vek;
using vek::VEK00105::MASTER;
using vek::test::LockPeer;
using vek::test::NoteHeadText;
using vek::test::NoteSpec;

namespace {

// Drives the delivery-note form MASTER through real key and mouse events, as VEK00105 or, when the
// flag given to Start is true, as VEK00203. A test writes its records with BuildData, opens the
// form with Start, works the controls and then reads the recorded dialogs, the hand-over and the
// saved note. The order matters: data must exist before Start, and an answer must be queued with
// PushAnswer before the action that raises the question. A test that starts a second form calls
// Fresh first, so the rounds stay apart.
QString U(const char* text) { return QString::fromUtf8(text); }

// Colours are written blue, green, red, so the low byte is red: 0xC0C0FF is the light red and
// 0x8080FF the salmon.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kSalmon = 0x8080FF;
constexpr quint32 kFieldGrey = 0xD3D3D3;

class DeliveryNoteTest : public vek::test::NoteTest {
 protected:
  // Goes through Qt's event handling, so a disabled button ignores it, whereas a direct call of
  // its handler would still run.
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Reads the entries by index, which leaves the current choice of the box untouched.
  QStringList Items(const QComboBox* box) const {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
  // Gives the texts of the recorded dialogs, mostly so that a failed check can print which
  // unexpected message came up.
  QStringList Texts() const {
    QStringList out;
    for (const ShownDialog& d : Shown()) out << d.text;
    return out;
  }
};

TEST_F(DeliveryNoteTest, StartShowsTheSpecificationHoldsItsHeadAndFillsTheLists) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00203" : "VEK00105");
    Fresh();
    NoteSpec spec;
    spec.contract = contract;
    // The third note has the state TO and the highest number; it is there to be left out of the
    // list and of the count below.
    BuildData({spec}, {NoteHeadText("000456", "01"), NoteHeadText("000456", "02"),
                       NoteHeadText("000456", "03", "TO")});
    // The contract build is started with specification and note together, 000456 + 01, the other
    // with the specification alone. The label must show the same six digits in both.
    MASTER& m = Start(contract, contract ? "00045601" : "000456");
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(m.LblSnmmr->text(), "000456");
    EXPECT_EQ(m.LblDatum->text(), "2022-10-01");
    EXPECT_EQ(m.LblKnamn->text(), Fit("Bygg AB", 30));
    if (contract) {
      // The three labels are compared as one string; its first nine characters, 004500001, are
      // what a save later writes at position 13 of the note.
      EXPECT_EQ(m.LblKtnmr->text() + m.LblArnmr->text() + m.LblVecka->text(), "004500001243");
    } else {
      EXPECT_EQ(m.LblGnamn->text(), Fit("Hamngatan 4", 25));
    }
    // The entry 0 VALFRITT comes ahead of the registered codes, and each entry is padded to 22
    // characters, so the comparison includes the blanks.
    EXPECT_EQ(Items(m.CboVill), (QStringList{Fit("0 VALFRITT", 22), Fit("1 Fritt levererat", 22),
                                             Fit("2 Fritt kaj", 22)}));
    EXPECT_EQ(Items(m.CboSatt).first(), Fit("0 VALFRITT", 22));
    EXPECT_EQ(Items(m.CboTerm).size(), 2);
    // The head's details shown, with their names.
    EXPECT_EQ(m.CboVill->currentText(), Fit("1 Fritt levererat", 22));
    EXPECT_EQ(m.CboTerm->currentText(), Fit("A FCA Free Carrier", 22));
    EXPECT_EQ(m.TxtLevid->text(), Fit("HUS 7", 25));
    // Notes of a production order stay out of the list.
    EXPECT_EQ(Items(m.CboNmmr), (QStringList{"01 20221001", "02 20221002"}));
    EXPECT_EQ(m.LblIndex->text(), "2");
    // Note 03 with the state TO does not count: the highest is 02, and 02 + 1 gives the 03
    // proposed below.
    EXPECT_EQ(m.HighestNote(), "02");
    EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
    EXPECT_EQ(BackColor(m.TxtNmmr), 0x0000FFu);
    EXPECT_TRUE(m.CboNmmr->isEnabled());
    EXPECT_EQ(m.NoteNumber(), "03");  // the next number, proposed
    EXPECT_EQ(StatusText(), U("Tryck [ENTER] för TILLDELNING av FÖLJESEDELS-nummer!"));
    // The specification head is held for the whole run.
    LockPeer peer(kHeads, "123S000456");
    // The peer asks for the same record; a status other than 0 means it was refused, so the form
    // still holds the lock.
    EXPECT_NE(peer.LockStatus(), 0);
  }
}

TEST_F(DeliveryNoteTest, NoIncotermRegisteredGoesBack) {
  // The last argument false leaves the Incoterm codes out. The start then ends by itself: no
  // control is touched, yet the run has ended once and the specification is handed back to
  // VEK00104.
  BuildData({NoteSpec{}}, {}, false);
  Start(false);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(Shown().last().text,
            U("Inga KODER för INCOTERM finns REGISTRERADE via MOF-I03 programmet!\r\n\r\nAvser LEVERANS-klausuler!"));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(ReadHandOver().program, "VEK00104");
  EXPECT_EQ(ReadHandOver().parameter, Fit("000456", 60));
}

TEST_F(DeliveryNoteTest, NumberByKeyboardPadListAndProposal) {
  // One way of entering a number. An empty asked means that the note exists, and from this the
  // loop derives the expected dialog, write kind and colours.
  struct Case {
    const char* what;
    std::function<void(MASTER&)> enter;
    const char* asked;  // the create question's number, or nothing for an existing note
    const char* note;
  };
  const Case cases[] = {
      {"typed and [ENTER]", [](MASTER& m) {
         // A single digit needs [ENTER] and is filled out to 07; two digits are taken at once, as
         // the next case shows.
         QTest::keyClicks(m.TxtNmmr, "7");
         QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
       }, "07", "07"},
      {"two digits typed", [](MASTER& m) { QTest::keyClicks(m.TxtNmmr, "02"); }, "", "02"},
      {"pad", [](MASTER& m) {
         QTest::mouseClick(m.CmdNmr[0], Qt::LeftButton);
         QTest::mouseClick(m.CmdNmr[1], Qt::LeftButton);
       }, "", "01"},
      {"[Klart] on an empty field: the next number", [](MASTER& m) {
         // The highest note is 02, so the empty field becomes 03, which does not exist yet and
         // raises the create question.
         QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
       }, "03", "03"},
      {"zeros typed: the proposal", [](MASTER& m) { QTest::keyClicks(m.TxtNmmr, "00"); }, "03", "03"},
      {"the list stepped", [](MASTER& m) {
         // Three presses are needed to stand on 02, although the list has just two notes.
         QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
         QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
         QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
         // A failed ASSERT leaves only this lambda; the checks after the call in the loop still
         // run.
         ASSERT_EQ(m.TxtNmmr->text(), "02");
         QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
       }, "", "02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    BuildData({NoteSpec{}}, {NoteHeadText("000456", "01"), NoteHeadText("000456", "02")});
    MASTER& m = Start(false);
    // Queued before the entry because the question comes up while the keys are handled. Cases with
    // an existing note show no question.
    dialogs::PushAnswer(dialogs::kYes);
    c.enter(m);
    const bool created = QString(c.asked).size() > 0;
    if (created) {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text,
                "Skall DATA-posten '" + QString(c.asked) + U("' skapas NY till FÖLJESEDELS-registret?"));
    } else {
      EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    }
    EXPECT_EQ(m.NoteNumber(), c.note);
    // Kind 1 is a new note and 2 an existing one. For 07 the kind is 1 and the field light red;
    // for 02 it is 2 and light green.
    EXPECT_EQ(m.WriteKind(), created ? 1 : 2);
    EXPECT_EQ(BackColor(m.TxtNmmr), created ? kLightRed : kLightGreen);
    EXPECT_EQ(m.focusWidget(), m.CmdKlar);
    EXPECT_EQ(BackColor(m.CmdBort), created ? color::kGrey : kSalmon);
  }
}

TEST_F(DeliveryNoteTest, ExistingNoteIsHeldAndItsStateReportedAtEachBuildsLevel) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00203" : "VEK00105");
    Fresh();
    NoteSpec spec;
    spec.contract = contract;
    // Note 01 carries the state P, which gives both messages below when it is chosen; note 02 has
    // the default state.
    BuildData({spec}, {NoteHeadText("000456", "01", "P"), NoteHeadText("000456", "02")});
    MASTER& m = Start(contract, contract ? "00045601" : "000456");
    QTest::keyClicks(m.TxtNmmr, "01");
    ASSERT_EQ(Shown().size(), 2) << Texts().join('|').toStdString();
    EXPECT_EQ(Shown()[0].text, U("Angivet FÖLJESEDELS-nummer '01' är UTSKRIVET redan!"));
    EXPECT_EQ(Shown()[1].text, U("Angivet FÖLJESEDELS-nummer '01' är EJ typ TRUCK-lastat!"));
    // The texts are the same in both builds and only the level differs: 1 in VEK00203, 2 in
    // VEK00105.
    EXPECT_EQ(Shown()[0].level, contract ? 1 : 2);
    EXPECT_EQ(Shown()[1].level, contract ? 1 : 2);
    EXPECT_FALSE(m.CmdBort->isEnabled());
    // The specification head proposed term 1 at the start; choosing the note must replace it with
    // the note's own term 2.
    EXPECT_EQ(m.CboVill->currentText(), Fit("2 Fritt kaj", 22));  // the note's own details
    EXPECT_EQ(m.TxtGkrav->text(), "3");
    // The key is the company 123, the letter S, the specification 000456 and the note 01, without
    // separators.
    LockPeer peer(kNotes, "123S00045601");
    EXPECT_NE(peer.LockStatus(), 0);
  }
  // Open elsewhere: the lock message offers [AvBryt], which leads back to the entry.
  Fresh();
  BuildData({NoteSpec{}}, {NoteHeadText("000456", "01")});
  MASTER& m = Start(false);
  // The peer must get the record before the number is typed; the status 0 checked next proves that
  // it did, otherwise the lock message would not be tested.
  LockPeer peer(kNotes, "123S00045601");
  ASSERT_EQ(peer.LockStatus(), 0);
  dialogs::PushAnswer(dialogs::kAbort);
  QTest::keyClicks(m.TxtNmmr, "01");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].abortShown);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
}

TEST_F(DeliveryNoteTest, DetailsAfterAbortInTheirOrderAndTheGoodsTexts) {
  BuildData({NoteSpec{}}, {});
  MASTER& m = Start(false);
  dialogs::PushAnswer(dialogs::kYes);
  Click(m.CmdSpara);
  ASSERT_EQ(m.focusWidget(), m.CmdKlar);
  m.CmdBryt->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [AVBRYT] för AVSLUTA pågående VILLKOR-funktion!"));
  Click(m.CmdBryt);
  // An editable combo box can pass the focus to its inner line edit, whose parent is the box, so
  // either widget counts as being in the field.
  EXPECT_EQ(m.focusWidget()->parentWidget() == m.CboVill || m.focusWidget() == m.CboVill, true);
  // The mode follows the detail fields: 1 for the delivery terms, then 2 and 3 as CmdSpara accepts
  // each one. The press after 3 moves on to TxtGkrav.
  EXPECT_EQ(m.InputMode(), 1);
  EXPECT_EQ(StatusText(), U("Välj LEVERANSVILLKOR med [UPP]/[NER] och [ENTER] accepterar!"));
  Click(m.CmdUpp);  // the first press shows the first entry: VALFRITT, not registered here
  EXPECT_EQ(m.CboVill->currentText(), "");
  // The create question is still the first recorded dialog, so the message about code 0 is the
  // second.
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_TRUE(Shown()[1].text.contains("'0' för 'LV1'")) << Shown()[1].text.toStdString();
  Click(m.CmdUpp);
  EXPECT_EQ(m.CboVill->currentText(), Fit("1 Fritt levererat", 22));
  EXPECT_FALSE(m.CboVill->isEnabled());
  EXPECT_EQ(BackColor(m.CboVill), color::kLightYellow);
  Click(m.CmdSpara);
  EXPECT_EQ(m.InputMode(), 2);
  Click(m.CmdSpara);  // the mode as shown
  EXPECT_EQ(m.InputMode(), 3);
  Click(m.CmdSpara);
  EXPECT_EQ(m.focusWidget(), m.TxtGkrav);
  EXPECT_EQ(StatusText(), U("Tryck GODS-kod [1] - [9] eller [N] för GODS-märkning!"));
  // Goods codes run from 1 to 9 or N, so the zero key is off while this field is entered.
  EXPECT_FALSE(m.CmdNmr[0]->isEnabled());
  Click(m.CmdNkod);
  EXPECT_EQ(m.TxtGkrav->text(), "N");
  EXPECT_EQ(m.TxtGtext->text(), "");
  EXPECT_EQ(BackColor(m.TxtGkrav), color::kDarkRed);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  // [AvBryt] after the goods requirement leads back to the note number.
  Click(m.CmdBryt);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);

  // Again, with a goods code: its two texts in the customer's language.
  dialogs::PushAnswer(dialogs::kYes);
  // The note was left without being saved, so its number is still free and the create question
  // comes again, which is why a second answer was queued.
  Click(m.CmdSpara);
  Click(m.CmdBryt);
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  Click(m.CmdNmr[3]);
  EXPECT_EQ(m.TxtGkrav->text(), "3");
  // The texts keep their filling blanks: the first takes 17 places with them and the second 16, 33
  // in all.
  EXPECT_EQ(m.TxtGtext->text(), "Torkat virke     enligt avtal    ");
  EXPECT_EQ(BackColor(m.TxtGkrav), color::kLightYellow);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

TEST_F(DeliveryNoteTest, CustomerWithoutIncotermsPassesTheFieldAndSavesItBlank) {
  incotermSwitch = "N";
  BuildData({NoteSpec{}}, {NoteHeadText("000456", "01")});
  MASTER& m = Start(false);
  QTest::keyClicks(m.TxtNmmr, "01");
  Click(m.CmdBryt);
  // Two presses lead from the delivery terms to the goods field here, against three for a customer
  // with Incoterms, because the Incoterm field is passed over.
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  EXPECT_EQ(m.focusWidget(), m.TxtGkrav);
  EXPECT_EQ(BackColor(m.CboTerm), kFieldGrey);
  Click(m.CmdNkod);
  Click(m.CmdKlar);
  EXPECT_EQ(ended, 1);
  // All four characters must be blank, the code as well as the three-letter term; other notes hold
  // a value such as AFCA here.
  EXPECT_EQ(Cut(Note("123S00045601"), 413, 4), "    ");
}

TEST_F(DeliveryNoteTest, SaveWritesTheNoteHeadFromTheSpecificationAndTheForm) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00203" : "VEK00105");
    Fresh();
    NoteSpec spec;
    spec.contract = contract;
    BuildData({spec}, {NoteHeadText("000456", "01"), NoteHeadText("000456", "02")});
    MASTER& m = Start(contract, contract ? "00045601" : "000456");
    dialogs::PushAnswer(dialogs::kYes);
    Click(m.CmdSpara);  // note 03, new
    ASSERT_EQ(m.WriteKind(), 1);
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    const QString n = Note("123S00045603");
    ASSERT_FALSE(n.isEmpty());
    // Positions count from 1: the key fills 1 to 12, so the next field starts at 13.
    struct Field {
      int pos, width;
      QString text;
    };
    // Four entries depend on the build: the contract number at 13, the flags at 361 and 369, which
    // are each other's opposite, and the character at 473.
    const QList<Field> fields = {
        {1, 12, "123S00045603"}, {13, 9, contract ? "004500001" : ""}, {22, 30, "Bygg AB"},
        {52, 25, "Box 1"},       {127, 25, U("903 21 UMEÅ")},          {152, 20, "SVERIGE"},
        {172, 8, "20221002"},    {180, 2, "39"},                        {182, 1, "N"},
        {224, 50, "Text ett"},   {324, 3, ""},                          {327, 1, "N"},
        {336, 25, "HUS 7"},      {361, 1, contract ? "J" : "N"},       {369, 1, contract ? "N" : "J"},
        {370, 1, "P"},           {371, 21, "1Fritt levererat"},        {392, 21, "1Bil"},
        {413, 4, "AFCA"},        {417, 1, "J"},                          {441, 15, "REF-456"},
        {456, 1, "J"},           {473, 1, contract ? "2" : ""},         {487, 8, "20221019"},
        {495, 4, "AB"},          {499, 8, "20221019"}};
    // Fit pads the expected text to the full width, so an empty text demands blanks: at 13
    // VEK00105 must leave nine of them.
    for (const Field& f : fields)
      EXPECT_EQ(Cut(n, f.pos, f.width), Fit(f.text, f.width)) << "at " << f.pos;
    const HandedOver h = ReadHandOver();
    // The builds go on to different programs, but with the same parameter, specification 000456
    // followed by the new note 03. Only the contract build fills line4.
    EXPECT_EQ(h.program, contract ? "VEK00204" : "VEK00106");
    EXPECT_EQ(h.parameter, Fit("00045603", 60));
    EXPECT_EQ(h.line4, contract ? "004500001" : "");
  }
  // An existing note saved unchanged keeps its details; its count and print date stay.
  Fresh();
  BuildData({NoteSpec{}}, {NoteHeadText("000456", "01", "PT")});
  MASTER& m = Start(false);
  QTest::keyClicks(m.TxtNmmr, "01");
  Click(m.CmdKlar);
  const QString n = Note("123S00045601");
  // Four fields joined for one comparison: term 2, mode 1, Incoterm 1EXW and goods code 3 give
  // 211EXW3.
  EXPECT_EQ(Cut(n, 371, 1) + Cut(n, 392, 1) + Cut(n, 413, 4) + Cut(n, 182, 1), "211EXW3");
  EXPECT_EQ(Cut(n, 336, 25), Fit("NOT 01", 25));
  // Count, print date and flag joined: the count is right-aligned in three places, so two blanks
  // and 4 come before 20221010 and N.
  EXPECT_EQ(Cut(n, 324, 3) + Cut(n, 328, 8) + Cut(n, 327, 1), "  420221010N");
}

TEST_F(DeliveryNoteTest, ReturnHandsBackAndTheContractSideCountsIdleTimeOnlyInTheNumber) {
  BuildData({NoteSpec{}}, {});
  MASTER& m = Start(false);
  m.CmdExit->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [ÅTER] för ANROP av SPECIFIKATION-programmet!"));
  Click(m.CmdExit);
  EXPECT_EQ(ReadHandOver().program, "VEK00104");
  EXPECT_EQ(ReadHandOver().parameter, Fit("000456", 60));

  Fresh();
  NoteSpec spec;
  spec.contract = true;
  BuildData({spec}, {});
  // The tail XYZ has no part in the specification or note number; it is there to show that the
  // whole parameter is handed back unchanged.
  MASTER& c = Start(true, "00045601XYZ");
  EXPECT_TRUE(c.TidVisa->isActive());
  dialogs::PushAnswer(dialogs::kYes);
  Click(c.CmdSpara);
  EXPECT_FALSE(c.TidVisa->isActive());
  // The first press leads from CmdKlar into the delivery terms, so a second one is needed to reach
  // the number.
  Click(c.CmdBryt);
  Click(c.CmdBryt);  // from the delivery terms back to the number: the timer runs again
  EXPECT_TRUE(c.TidVisa->isActive());
  // The counter is set and the tick called by hand, so the test need not wait; with the counter at
  // 241 one tick ends the run.
  Frame().idleCounter = 241;
  c.TidVisa_Timer();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(ReadHandOver().program, "VEK00202");
  EXPECT_EQ(ReadHandOver().parameter, Fit("00045601XYZ", 60));
}

TEST_F(DeliveryNoteTest, UnsplitSpecificationOffersOnlyItsNoteAndNoNumberAfter99) {
  NoteSpec unsplit;
  // Without a split there is just the one note 00, so the start itself raises the question and the
  // answer has to be queued before Start.
  unsplit.split = "N";
  BuildData({unsplit}, {});
  dialogs::PushAnswer(dialogs::kNo);
  MASTER& m = Start(false);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Skall DATA-posten '00' skapas NY till FÖLJESEDELS-registret?"));
  // After a No nothing can be entered: the number field and CmdKlar are off and the focus waits on
  // CmdExit.
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_FALSE(m.TxtNmmr->isEnabled());

  // Its note "00" exists: taken at once.
  Fresh();
  BuildData({unsplit}, {NoteHeadText("000456", "00")});
  MASTER& u = Start(false);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
  EXPECT_EQ(u.NoteNumber(), "00");
  EXPECT_EQ(u.WriteKind(), 2);
  EXPECT_EQ(u.focusWidget(), u.CmdKlar);
  EXPECT_TRUE(u.CmdExit->isEnabled());

  // A split specification whose last note is 99 has no number to propose.
  Fresh();
  // The number has two digits, so nothing follows 99; the form reports this, shows 00 and stays in
  // the number field.
  BuildData({NoteSpec{}}, {NoteHeadText("000456", "99")});
  MASTER& s = Start(false);
  Click(s.CmdSpara);
  EXPECT_EQ(s.NoteNumber(), "00");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '000456' har INGET ledigt FÖLJESEDELS-nummer kvar!"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(s.focusWidget(), s.TxtNmmr);
}

TEST_F(DeliveryNoteTest, LockedDetailFieldsAreColouredByWhatTheyHold) {
  BuildData({NoteSpec{}}, {});
  MASTER& m = Start(false);
  // Pairs the contents of the four detail fields with the background each must have once locked.
  // Term and Incoterm turn yellow when filled and grey when empty; the goods text is yellow when
  // empty and grey when filled.
  struct Case {
    const char* what;
    QString term, incoterm, goods, goodsText;
    quint32 termBack, incotermBack, goodsBack, textBack;
  };
  const Case cases[] = {
      {"a term, no Incoterm, nothing required", "1 Fritt", "", "", "", color::kLightYellow, kFieldGrey, kFieldGrey,
       color::kLightYellow},
      {"a goods code with its text", "", "A FCA", "1", "Torkat", kFieldGrey, color::kLightYellow, 0x123456,
       kFieldGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // setEditText changes just the shown text and selects no list entry, so the colouring is
    // tested on the text alone.
    m.CboVill->setEditText(c.term);
    m.CboTerm->setEditText(c.incoterm);
    m.TxtGkrav->setText(c.goods);
    m.TxtGtext->setText(c.goodsText);
    SetBackColor(m.TxtGkrav, 0x123456);  // a filled code keeps the colour it has
    m.VEK00105_LockDetailFields();
    EXPECT_FALSE(m.CboVill->isEnabled());
    EXPECT_EQ(BackColor(m.CboVill), c.termBack);
    EXPECT_EQ(BackColor(m.CboTerm), c.incotermBack);
    EXPECT_EQ(BackColor(m.TxtGkrav), c.goodsBack);
    EXPECT_EQ(BackColor(m.TxtGtext), c.textBack);
  }
  // [AvBryt] stays as a detail step left it in VEK00105; VEK00203 locks it too.
  m.CmdBryt->setEnabled(true);
  m.VEK00105_LockDetailFields();
  EXPECT_TRUE(m.CmdBryt->isEnabled());
  Fresh();
  NoteSpec spec;
  spec.contract = true;
  BuildData({spec}, {});
  MASTER& c = Start(true, "00045601");
  // Enabled by hand first, so that the disabled state checked below can only come from the lock
  // call.
  c.CmdBryt->setEnabled(true);
  c.VEK00203_LockDetailFields();
  EXPECT_FALSE(c.CmdBryt->isEnabled());
  EXPECT_FALSE(c.TidVisa->isActive());
}

TEST_F(DeliveryNoteTest, AfterAbortTheNextNoteIsReallyRead) {
  BuildData({NoteSpec{}}, {NoteHeadText("000456", "01"), NoteHeadText("000456", "02")});
  MASTER& m = Start(false);
  QTest::keyClicks(m.TxtNmmr, "01");
  ASSERT_EQ(m.WriteKind(), 2);
  Click(m.CmdBryt);  // into the delivery terms, the abort raised
  Click(m.CmdBryt);  // back to the number
  ASSERT_EQ(m.focusWidget(), m.TxtNmmr);
  QTest::keyClicks(m.TxtNmmr, "02");
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();  // found, not offered as new
  EXPECT_EQ(m.WriteKind(), 2);
  // The identity NOT 02 shows that the fields were filled from the second record and are not left
  // over from note 01.
  EXPECT_EQ(m.TxtLevid->text(), Fit("NOT 02", 25));
}

TEST_F(DeliveryNoteTest, TwoCharactersTypedInTheListTakeThatNote) {
  BuildData({NoteSpec{}}, {NoteHeadText("000456", "01"), NoteHeadText("000456", "02")});
  MASTER& m = Start(false);
  Click(m.CboNmmr);
  EXPECT_EQ(StatusText(), U("Välj FÖLJESEDELS med [UPP]/[NER] och [ENTER] accepterar!"));
  EXPECT_EQ(BackColor(m.CboNmmr), color::kYellow);
  // [ENTER] with nothing chosen in the list gives a message and takes no note.
  QTest::keyClick(m.CboNmmr, Qt::Key_Return);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Tryck ENDAST med ENTER"))) << Shown()[0].text.toStdString();
  // The keys go to the line edit inside the box; the second character completes the number, with
  // no [ENTER] after it.
  QTest::keyClicks(m.CboNmmr->lineEdit(), "02");
  EXPECT_EQ(m.NoteNumber(), "02");
  EXPECT_EQ(m.WriteKind(), 2);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

}  // namespace
