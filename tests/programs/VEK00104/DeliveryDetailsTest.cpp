// The delivery-details programs driven headless through their named controls, both builds: the
// start with its head lock and lists, the walk through the lists, the goods pad, the save into
// the specification head and note "00", the hand-overs and the idle timer.
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00104/DetailsFixture.h"

using namespace vek;
using vek::VEK00104::CodeList;
using vek::VEK00104::MASTER;
using vek::test::DetailsSpec;
using vek::test::LockPeer;
using vek::test::StoredRecords;

namespace {

// The Swedish literals are UTF-8, so texts with Å, Ä or Ö must be decoded here before they can
// equal what a control shows.
QString U(const char* text) { return QString::fromUtf8(text); }

constexpr quint32 kLightGreen = 0xC0FFC0;
// These values carry red in the lowest byte: 0xC0C0FF is light red only when read blue, green,
// red. Read the other way it would be a light blue, so a new constant has to follow the same
// order.
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kPadGrey = 0xE0E0E0;
constexpr quint32 kFieldGrey = 0xD3D3D3;

// Adds only mouse and focus helpers to the fixture. Controls are clicked through QTest, so a
// disabled button does not react, just as for a user.
class DeliveryDetailsTest : public vek::test::DetailsTest {
 protected:
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Collects the texts of the messages shown so far; the tests join them into the failure output,
  // so an unexpected message can be read in the log.
  QStringList Texts() const {
    QStringList out;
    for (const ShownDialog& d : Shown()) out << d.text;
    return out;
  }
  // True when the form's focus lies on the control itself or on a direct child of it, which covers
  // a combo box whose inner editor has the focus. With no focus widget at all the answer is false.
  static bool Holds(const QWidget* form, const QWidget* control) {
    const QWidget* f = form->focusWidget();
    return f == control || (f && f->parentWidget() == control);
  }
};

// Runs the same start for both builds inside one test, so Fresh has to come first in each round:
// it drops the former form, its files and the count in ended.
TEST_F(DeliveryDetailsTest, StartShowsTheSpecificationAndHoldsItsHeadUntilTheProgramLeaves) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00202" : "VEK00104");
    Fresh();
    DetailsSpec spec;
    spec.contract = contract;
    BuildData(spec);
    MASTER& m = Start(contract);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(m.LblSnmmr->text(), "000456");
    EXPECT_EQ(m.LblDatum->text(), "2022-10-01");
    EXPECT_EQ(m.LblFskod->text() + m.LblPfkod->text() + m.LblFtkod->text(), "NPJ");
    EXPECT_EQ(m.LblKoden->text() + m.LblGrupp->text() + m.LblIdent->text(), "SE100" + Fit("000101", 15));
    EXPECT_EQ(m.LblKnamn->text(), Fit("Bygg AB", 30));
    if (contract) {
      // Three labels read as one string: contract 004500, call-off 001 and the call-off value 243
      // give "004500001243".
      EXPECT_EQ(m.LblKtnmr->text() + m.LblArnmr->text() + m.LblVecka->text(), "004500001243");
      EXPECT_EQ(m.LblAnamn->text(), Fit("Bron i Norrby", 15));
      EXPECT_EQ(m.CmdBryt->text(), "AvBryt");
    } else {
      EXPECT_EQ(m.LblAnamn->text(), Fit("Villa Sol", 15));
      EXPECT_EQ(m.LblGnamn->text() + m.LblPnamn->text(), Fit("Hamngatan 4", 25) + Fit(U("903 21 UMEÅ"), 25));
      EXPECT_EQ(m.CmdBryt->text(), "&AvBryt");
    }
    // Each list opens with VALFRITT, then the codes of the customer's language; the stored
    // details are shown by their names.
    EXPECT_EQ(m.CboVill->itemText(0), Fit("0 VALFRITT", 22));
    // VALFRITT plus LV11 and LV12 make three. The modes also give three although LS10, LS11 and
    // LS12 are all stored: LS10 is VALFRITT itself and adds no fourth entry. For the Incoterms two
    // codes are stored, ICT1 and ICTA, and two entries are counted.
    EXPECT_EQ(m.CboVill->count(), 3);
    EXPECT_EQ(m.CboSatt->count(), 3);
    EXPECT_EQ(m.CboTerm->count(), 2);
    // The head stores code 1 with the text "Gammalt villkor", yet the list shows "Fritt
    // levererat". The name therefore comes from the code file, and only the code is taken from the
    // head.
    EXPECT_EQ(m.CboVill->currentText(), Fit("1 Fritt levererat", 22));
    EXPECT_EQ(m.CboSatt->currentText(), Fit("1 Bil", 22));
    EXPECT_EQ(m.CboTerm->currentText(), Fit("A FCA Free Carrier", 22));
    EXPECT_EQ(m.TxtGkrav->text(), "N");
    EXPECT_EQ(m.TxtLevid->text(), Fit("HUS 7", 25));
    // Everything given: straight to [Nästa], the entry locked, the idle timer running.
    EXPECT_EQ(m.focusWidget(), m.CmdKlar);
    EXPECT_EQ(BackColor(m.CmdKlar), kLightGreen);
    EXPECT_EQ(StatusText(), U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
    EXPECT_FALSE(m.CboVill->isEnabled());
    EXPECT_EQ(BackColor(m.CboVill), color::kLightYellow);
    EXPECT_TRUE(m.TidVisa->isActive());
    // The marking button belongs to the customer side; on the contract side it stays disabled even
    // with every detail given.
    EXPECT_EQ(m.CmdProg->isEnabled(), !contract);
    EXPECT_TRUE(m.CmdBryt->isEnabled());
    // The head is held until the program leaves.
    {
      // A second party tries to lock the same head and is refused with 84. The inner block ends
      // its life before [ÅTER] is pressed, so the second try below meets nothing but the program's
      // own lock, or the lack of it.
      LockPeer peer(kHeads, "123S000456");
      EXPECT_EQ(peer.LockStatus(), 84);
    }
    Click(m.CmdExit);
    EXPECT_EQ(ended, 1);
    LockPeer after(kHeads, "123S000456");
    EXPECT_EQ(after.LockStatus(), 0);
  }
}

// Each case blanks one stored detail, and the start must stop at that list or field instead of
// going on to [Nästa]. With something still to give, [Nästa] is disabled and the idle timer does
// not run.
TEST_F(DeliveryDetailsTest, TheWalkStartsAtTheFirstDetailNotGiven) {
  struct Case {
    const char* what;
    std::function<void(DetailsSpec&)> spec;
    // A function rather than a pointer, since the form and its controls do not exist until Start
    // has run for the case.
    std::function<QWidget*(MASTER&)> focus;
    const char* status;
  };
  const Case cases[] = {
      {"no delivery term", [](DetailsSpec& s) { s.term = ""; }, [](MASTER& m) -> QWidget* { return m.CboVill; },
       "Välj LEVERANSVILLKOR med [UPP]/[NER] och [ENTER] accepterar!"},
      // The Incoterm is not asked for at start; the delivery mode is, and can be stepped.
      {"no delivery mode", [](DetailsSpec& s) { s.mode = " "; s.incoterm = ""; },
       [](MASTER& m) -> QWidget* { return m.CboSatt; }, "Välj LEVERANSSÄTT med [UPP]/[NER] och [ENTER] accepterar!"},
      {"no goods requirement", [](DetailsSpec& s) { s.goods = ""; }, [](MASTER& m) -> QWidget* { return m.TxtGkrav; },
       "Tryck GODS-kod [1] - [9] eller [N] för GODS-märkning!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    DetailsSpec spec;
    c.spec(spec);
    BuildData(spec);
    MASTER& m = Start(false);
    EXPECT_TRUE(Holds(&m, c.focus(m)));
    EXPECT_EQ(StatusText(), U(c.status));
    EXPECT_FALSE(m.CmdKlar->isEnabled());
    EXPECT_FALSE(m.TidVisa->isActive());
    EXPECT_TRUE(m.CmdBryt->isEnabled());
    // The arrows serve the lists only, so their state and the yellow list colour are checked just
    // for the two cases that stop at a list.
    if (c.focus(m) != m.TxtGkrav) {
      EXPECT_EQ(BackColor(c.focus(m)), color::kYellow);
      EXPECT_TRUE(m.CmdUpp->isEnabled() && m.CmdNer->isEnabled());
      EXPECT_EQ(BackColor(m.CmdUpp), kPadGrey);
    }
  }
}

// A start that cannot go on ends the program during the load: ended is already 1 when Start
// returns, and the hand-over names the program to go back to. The parameter holds what was known
// by then: the customer, the contract with its call-off, or blanks when no head was found.
TEST_F(DeliveryDetailsTest, FailedStartsGoBackWithWhatIsKnown) {
  struct Case {
    const char* what;
    bool contract;
    std::function<void(DetailsSpec&)> spec;
    bool incoterms;
    const char* message;  // the start of the last message
    const char* program;
    QString parameter;
  };
  const Case cases[] = {
      {"no Incoterm registered", false, [](DetailsSpec&) {}, false,
       "Inga KODER för INCOTERM finns REGISTRERADE via MOF-I03 programmet!\r\n\r\nAvser LEVERANS-klausuler!",
       "VEK00103", "SE100" + Fit("000101", 15)},
      {"no Incoterm registered, contract side", true, [](DetailsSpec& s) { s.contract = true; }, false,
       "Inga KODER för INCOTERM", "VEK00201", "004500001"},
      {"no specification head", false, [](DetailsSpec& s) { s.head = false; }, true, "", "VEK00103", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    DetailsSpec spec;
    c.spec(spec);
    // The third argument leaves ICT1 and ICTA out of the code file while the terms, modes and
    // goods codes remain, so the missing Incoterms are the only cause of the message.
    BuildData(spec, {}, c.incoterms);
    Start(c.contract);
    EXPECT_EQ(ended, 1);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(LastText().startsWith(U(c.message))) << LastText().toStdString();
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, c.program);
    // The parameter is compared at its full width of 60, so the trailing blanks count as well. For
    // the customer it is country SE, group 100 and an identity padded to 15 before the whole is
    // padded.
    EXPECT_EQ(h.parameter, Fit(c.parameter, 60));
    EXPECT_EQ(h.line4, "");
  }
  // A contract without call-offs shows its call-off greyed and reads no call-off head (there
  // is none here).
  Fresh();
  DetailsSpec spec;
  spec.contract = true;
  // The same flag makes BuildData store an empty call-off file, so an attempt to read call-off 001
  // would find nothing. No message and an empty LblVecka show that the read is skipped.
  spec.callOffFlag = "N";
  BuildData(spec);
  MASTER& m = Start(true);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
  EXPECT_EQ(BackColor(m.LblArnmr), kFieldGrey);
  EXPECT_EQ(BackColor(m.LblVecka), kFieldGrey);
  EXPECT_EQ(m.LblVecka->text(), "");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  // A customer language outside the registered ones is only warned about.
  Fresh();
  DetailsSpec foreign;
  // The message names the customer without the padding: SE, 100 and 000101 run together. The start
  // still goes on, which is why ended stays 0.
  foreign.language = "7";
  BuildData(foreign);
  Start(false);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Texts().join('|').contains(U("Läst KUND-identitet 'SE100000101' har EJ tillåten SPRÅK-kod!")))
      << Texts().join('|').toStdString();
}

// Walks all three lists and the goods field from a head without a delivery term, and then checks
// that the codes chosen on the way are the ones stored. The clicks depend on each other: each
// [Klart] moves the focus to the next list, and the arrows work on the list that is current.
TEST_F(DeliveryDetailsTest, ArrowsStepTheListsHeldAtTheEndsAndKlartWalksOn) {
  DetailsSpec spec;
  spec.term = "";
  BuildData(spec);
  MASTER& m = Start(false);
  ASSERT_TRUE(Holds(&m, m.CboVill));
  EXPECT_EQ(m.CboVill->currentText(), "");
  EXPECT_FALSE(m.CmdSpara->isEnabled());  // nothing shown to accept
  // The first press shows entry 0 whichever arrow: VALFRITT, not registered for the terms here.
  Click(m.CmdNer);
  // The index moves to 0 even though the entry is refused. The code file has LV11 and LV12 but no
  // LV10, so the message is shown and the list text stays empty.
  EXPECT_EQ(m.CurrentIndex(), 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angiven VERKSAMHETS-kod '0' för 'LV1' finns EJ och MÅSTE registreras!\r\n\r\n"
                               "Skall REGISTRERAS via PROGRAM för VÅRD i MOF-systemet!"));
  EXPECT_EQ(m.CboVill->currentText(), "");
  EXPECT_EQ(m.focusWidget(), m.CmdSpara);
  Click(m.CmdNer);  // held at the first entry
  EXPECT_EQ(m.CurrentIndex(), 0);
  // From index 0 the four presses give 1, 2, 2 and 2: three entries, with the last one held
  // instead of going round to the first.
  for (int i = 0; i < 4; ++i) Click(m.CmdUpp);  // held at the last
  EXPECT_EQ(m.CurrentIndex(), 2);
  EXPECT_EQ(m.CboVill->currentText(), Fit("2 Fritt kaj", 22));
  EXPECT_FALSE(m.CboVill->isEnabled());
  EXPECT_EQ(BackColor(m.CboVill), color::kLightYellow);
  EXPECT_EQ(BackColor(m.CmdSpara), kLightGreen);
  Click(m.CmdSpara);
  EXPECT_TRUE(Holds(&m, m.CboSatt));
  EXPECT_EQ(m.CurrentList(), CodeList::Modes);
  EXPECT_EQ(BackColor(m.CmdSpara), kLightGreen);  // the stored mode may be accepted as shown
  // The stored mode 1 is shown, but the first arrow press in a list goes to entry 0, not to the
  // neighbour of the shown entry. LS10 is stored, so here VALFRITT is accepted without a message.
  Click(m.CmdUpp);  // VALFRITT is registered for the modes
  EXPECT_EQ(m.CboSatt->currentText(), Fit("0 VALFRITT", 22));
  Click(m.CmdSpara);
  EXPECT_TRUE(Holds(&m, m.CboTerm));
  EXPECT_EQ(StatusText(), U("Välj INCOTERM med [UPP]/[NER] och [ENTER] accepterar!"));
  // Two presses are needed to come back to the code that was already shown: the first goes to
  // entry 0, the second to entry 1, which is A.
  Click(m.CmdUpp);
  Click(m.CmdUpp);
  EXPECT_EQ(m.CboTerm->currentText(), Fit("A FCA Free Carrier", 22));
  Click(m.CmdSpara);
  EXPECT_TRUE(Holds(&m, m.TxtGkrav));
  EXPECT_EQ(BackColor(m.TxtGkrav), color::kYellow);
  EXPECT_FALSE(m.CmdUpp->isEnabled());
  EXPECT_EQ(BackColor(m.CmdNkod), kLightRed);
  Click(m.CmdNkod);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  Click(m.CmdKlar);
  EXPECT_EQ(ended, 1);
  const QString h = Stored(kHeads, "123S000456");
  // Each pair is a code of 1 followed by its text: 281 and 302 hold 1 + 20 characters, 707 holds 1
  // + 3. Term 2, mode 0 and Incoterm A thus read "2Fritt kaj", "0VALFRITT" and "AFCA", the texts
  // padded to 20.
  EXPECT_EQ(Cut(h, 281, 21) + Cut(h, 302, 21) + Cut(h, 707, 4),
            "2" + Fit("Fritt kaj", 20) + "0" + Fit("VALFRITT", 20) + "AFCA");
}

// Presses one key of the goods pad per case. A digit is looked up under two keys, for 4 these are
// G114 and G214, and the field is left for [Nästa] only when both are found; [Nej] needs no lookup
// and clears the text.
TEST_F(DeliveryDetailsTest, GoodsPadFillsTheTextFromBothCodesAndKeepsTheFieldWithoutThem) {
  struct Case {
    const char* what;
    int digit;  // 0: [Nej]
    QString code, text;
    quint32 fore, back;
    bool next;  // [Nästa] focused, else the goods field kept
  };
  // The two names are 20 wide with one blank between them. ABCD is followed by 16 + 1 = 17 blanks:
  // eight pairs become eight blanks and the odd one stays, which gives 9. EFGH is followed by 16
  // blanks, which become 8. For digit 5 only G115 is stored, so its name is shown as it is, at its
  // full 20.
  const Case cases[] = {
      {"both texts, pairs of blanks halved", 4, "4", "ABCD" + QString(9, ' ') + "EFGH" + QString(8, ' '),
       color::kBlack, color::kLightYellow, true},
      {"no second text", 5, "5", Fit("Bara ett", 20), color::kBlack, color::kLightYellow, false},
      {"[Nej]", 0, "N", "", color::kWhite, color::kDarkRed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    DetailsSpec spec;
    // Code 3 is the one for which SpecText also stores a goods text, so the form has something to
    // show before a key is pressed.
    spec.goods = "3";
    BuildData(spec);
    MASTER& m = Start(false);
    Click(m.CmdBryt);  // from [Nästa] back to the terms, then on to the goods requirement
    EXPECT_TRUE(Holds(&m, m.CboVill));
    Click(m.CmdSpara);
    Click(m.CmdSpara);
    Click(m.CmdSpara);
    ASSERT_TRUE(Holds(&m, m.TxtGkrav));
    // This is the text from the head, not one put together from G113 and G213: that would leave
    // five blanks between "virke" and "enligt" instead of one.
    EXPECT_EQ(m.TxtGtext->text(), Fit("Torkat virke enligt avtal", 41));
    Click(c.digit ? m.CmdNmr[c.digit] : m.CmdNkod);
    EXPECT_EQ(m.TxtGkrav->text(), c.code);
    EXPECT_EQ(m.TxtGtext->text(), c.text);
    EXPECT_EQ(ForeColor(m.TxtGkrav), c.fore);
    // The field takes its accepted colours only once it is left. While it keeps the focus after a
    // failed lookup it stays yellow, though the code and the first text are already in it.
    EXPECT_EQ(BackColor(m.TxtGkrav), c.next ? c.back : color::kYellow);
    EXPECT_EQ(m.focusWidget(), c.next ? static_cast<QWidget*>(m.CmdKlar) : m.TxtGkrav);
    if (!c.next) {
      EXPECT_TRUE(LastText().startsWith(U("Angiven VERKSAMHETS-kod '5' för 'G21' finns EJ")))
          << LastText().toStdString();
    }
  }
}

// The customer's flag N takes the Incoterm list out of the walk: two presses of [Klart] lead from
// the terms to the goods field where other tests need three. The head was stored with AFCA, so the
// four blanks at 707 show that the old value is cleared and not carried along.
TEST_F(DeliveryDetailsTest, CustomerWithoutIncotermsPassesTheListAndSavesItBlank) {
  DetailsSpec spec;
  spec.qarex = "N";
  BuildData(spec);
  MASTER& m = Start(false);
  Click(m.CmdBryt);
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  EXPECT_TRUE(Holds(&m, m.TxtGkrav));
  EXPECT_FALSE(m.CboTerm->isEnabled());
  EXPECT_EQ(BackColor(m.CboTerm), kFieldGrey);
  Click(m.CmdNkod);
  Click(m.CmdKlar);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Cut(Stored(kHeads, "123S000456"), 707, 4), "    ");
  EXPECT_EQ(Cut(Stored(kNotes, "123S00045600"), 413, 4), "    ");
}

// The value must survive without an arrow ever being pressed in the Incoterm list, so saving
// cannot rely on a stepped index. Both ways must give AFCA in the head at 707 and in the note at
// 413.
TEST_F(DeliveryDetailsTest, ShownIncotermIsKeptWhenTheWalkDoesNotStepIt) {
  // Opened with every detail given and left at once, or the Incoterm accepted as it stood.
  for (bool walk : {false, true}) {
    SCOPED_TRACE(walk ? "accepted with [Klart]" : "[Nästa] at once");
    Fresh();
    BuildData(DetailsSpec{});
    MASTER& m = Start(false);
    if (walk) {
      Click(m.CmdBryt);
      Click(m.CmdSpara);
      Click(m.CmdSpara);
      ASSERT_TRUE(Holds(&m, m.CboTerm));
      Click(m.CmdSpara);
      Click(m.CmdNkod);
    }
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Cut(Stored(kHeads, "123S000456"), 707, 4), "AFCA");
    EXPECT_EQ(Cut(Stored(kNotes, "123S00045600"), 413, 4), "AFCA");
  }
}

// Saves an untouched form and reads both files back: the head with its new stamp, the new note
// field by field, and the hand-over for the linking program of each side.
TEST_F(DeliveryDetailsTest, NextWritesTheHeadAndANewNoteZeroThenGoesToTheLinking) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00202" : "VEK00104");
    Fresh();
    DetailsSpec spec;
    spec.contract = contract;
    BuildData(spec);
    MASTER& m = Start(contract);
    // Taken before the save, as the reference for the part of the head that must not change,
    // positions 20 to 239.
    const QString before = Stored(kHeads, "123S000456");
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    // 1 means that a new note was inserted; with a note "00" already stored the value is 2.
    EXPECT_EQ(m.WriteKind(), 1);
    const QString h = Stored(kHeads, "123S000456");
    // Customer deliveries carry no contract; the stamp is the user's and today's.
    EXPECT_EQ(Cut(h, 11, 9), contract ? "004500001" : Fit("", 9));
    EXPECT_EQ(Cut(h, 751, 12), "AB  20221019");
    EXPECT_EQ(Cut(h, 281, 21), "1" + Fit("Fritt levererat", 20));
    EXPECT_EQ(Cut(h, 461, 2), "SE");  // the customer's, the head had none
    EXPECT_EQ(Cut(h, 20, 220), Cut(before, 20, 220));

    const QString n = Stored(kNotes, "123S00045600");
    ASSERT_FALSE(n.isEmpty());
    struct Field {
      int pos, width;
      QString text;
    };
    // The fields follow each other without a gap, each position being the former plus its width (1
    // + 12 = 13, 13 + 9 = 22), up to 495 + 12 - 1 = 506. When a width changes, the later positions
    // have to move with it. At 361 and 369 the delivery flags differ by side: JN and NP for a
    // contract, NN and JP for a customer.
    const QList<Field> fields = {
        {1, 12, "123S00045600"},   {13, 9, contract ? "004500001" : ""},
        {22, 30, "Bygg AB"},       {52, 25, "Box 1"},
        {77, 25, "Hamnen"},        {102, 25, "Kaj 3"},
        {127, 25, U("903 21 UMEÅ")}, {152, 20, "SVERIGE"},
        {172, 8, "20221002"},      {180, 2, "39"},
        {182, 42, "N"},            {224, 50, "Text ett"},
        {274, 50, U("Text två")},  {324, 3, ""},
        {327, 1, "N"},             {328, 8, ""},
        {336, 25, "HUS 7"},        {361, 2, contract ? "JN" : "NN"},
        {363, 6, ""},              {369, 2, contract ? "NP" : "JP"},
        {371, 21, "1Fritt levererat"}, {392, 21, "1Bil"},
        {413, 4, "AFCA"},          {417, 2, "J"},
        {419, 12, "R12"},          {431, 10, "R10"},
        {441, 15, "Villa Sol"},    {456, 39, ""},
        {495, 12, "AB  20221019"}};
    // Fit pads the expected text to the field's width, so an empty text demands a field that is
    // blank throughout.
    for (const Field& f : fields) EXPECT_EQ(Cut(n, f.pos, f.width), Fit(f.text, f.width)) << "at " << f.pos;

    const HandedOver ho = ReadHandOver();
    EXPECT_EQ(ho.program, contract ? "VEK00204" : "VEK00106");
    EXPECT_EQ(ho.parameter, Fit("00045600", 60));
    EXPECT_EQ(ho.line4, contract ? "004500001" : "");
    EXPECT_EQ(ho.flag64, "J");
  }
}

// The stored note comes from NoteText with values unlike the head's, so each field shows whether
// it was overwritten or kept.
TEST_F(DeliveryDetailsTest, AnExistingNoteZeroKeepsItsOwnFields) {
  BuildData(DetailsSpec{}, {NoteText("00")});
  MASTER& m = Start(false);
  Click(m.CmdKlar);
  EXPECT_EQ(m.WriteKind(), 2);
  const QString n = Stored(kNotes, "123S00045600");
  EXPECT_EQ(Cut(n, 22, 30), Fit("Bygg AB", 30));  // copied over
  // The terms code goes from 2 to the head's 1, and the printed mark from J back to N, while the
  // print date itself is kept.
  EXPECT_EQ(Cut(n, 371, 1) + Cut(n, 327, 1), "1N");
  // Its own: count, print date, 457:8, the packing flag and the registration date.
  EXPECT_EQ(Cut(n, 324, 3) + Cut(n, 328, 8) + Cut(n, 456, 9) + Cut(n, 487, 8), "  420221010J2022101120221001");
}

// Only N leads to a single note: J and a blank both go to the notes program, VEK00105 or VEK00203.
// The head is still saved, as its user stamp AB shows, but no record may appear in the note file.
TEST_F(DeliveryDetailsTest, SplitSpecificationGoesToTheNotesWithoutWritingOne) {
  for (const QString split : {"J", " "}) {
    for (bool contract : {false, true}) {
      SCOPED_TRACE(("split [" + split + "] " + (contract ? "VEK00202" : "VEK00104")).toStdString());
      Fresh();
      DetailsSpec spec;
      spec.contract = contract;
      spec.split = split;
      BuildData(spec);
      MASTER& m = Start(contract);
      Click(m.CmdKlar);
      EXPECT_EQ(ended, 1);
      EXPECT_TRUE(StoredRecords(kNotes).isEmpty());
      EXPECT_EQ(Cut(Stored(kHeads, "123S000456"), 751, 4), "AB  ");
      const HandedOver h = ReadHandOver();
      EXPECT_EQ(h.program, contract ? "VEK00203" : "VEK00105");
      EXPECT_EQ(h.parameter, Fit("00045600", 60));
      EXPECT_EQ(h.line4, contract ? "004500001" : "");
    }
  }
}

// The two cases show the order of the save: the head is updated first and the note inserted after
// it. A failed update therefore leaves both files as they were, while a failed insert finds the
// head already changed.
TEST_F(DeliveryDetailsTest, FailedWriteKeepsTheFormWithReturnFocused) {
  struct Case {
    const char* what;
    std::string call;
    bool headWritten;
  };
  for (const Case& c : {Case{"the head's update", "Update", false}, Case{"the note's insert", "Insert", true}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    DetailsSpec spec;
    spec.term = "2";
    BuildData(spec);
    const QString before = Stored(kHeads, "123S000456");
    // The engine is in place before the form loads but reports no error until this is set, so the
    // start runs normally and only the calls made by [Nästa] fail.
    bool failing = false;
    vek::test::FaultyEngine engine(
        [&](const std::string& call) -> short { return failing && call == c.call ? 18 : 0; });
    MASTER& m = Start(false);
    failing = true;
    Click(m.CmdKlar);
    failing = false;
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Shown().isEmpty());
    EXPECT_EQ(m.focusWidget(), m.CmdExit);
    EXPECT_TRUE(m.CmdExit->isEnabled());
    EXPECT_EQ(Stored(kHeads, "123S000456") == before, !c.headWritten);
    EXPECT_TRUE(StoredRecords(kNotes).isEmpty());
    EXPECT_EQ(m.CboVill->currentText(), Fit("2 Fritt kaj", 22));
    // The form did not leave, so its files are still open. They are closed here while the engine
    // of this round still exists; it goes out of scope at the closing brace.
    BTRWRARD_CloseAll();
  }
}

// Leaves by [ÅTER] on both sides, then by the idle timer, which must end in the same hand-over.
// The head keeps its old stamp XX, so returning saves nothing.
TEST_F(DeliveryDetailsTest, ReturnHandsBackTheCustomerOrTheContractAndIdleTimeReturnsToo) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00202" : "VEK00104");
    Fresh();
    DetailsSpec spec;
    spec.contract = contract;
    BuildData(spec);
    MASTER& m = Start(contract);
    m.CmdExit->setFocus();
    EXPECT_EQ(StatusText(), U("Tryck [ÅTER] för ANROP av SPECIFIKATION-programmet!"));
    Click(m.CmdExit);
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, contract ? "VEK00201" : "VEK00103");
    EXPECT_EQ(h.parameter, Fit(contract ? QString("004500001") : "SE100" + Fit("000101", 15), 60));
    EXPECT_EQ(h.line4, "");
    EXPECT_EQ(Cut(Stored(kHeads, "123S000456"), 751, 4), "XX  ");  // nothing written
  }
  // [Nästa] focused starts the count again; past the limit the timer presses [ÅTER].
  Fresh();
  BuildData(DetailsSpec{});
  MASTER& m = Start(false);
  ASSERT_TRUE(m.TidVisa->isActive());
  Frame().idleCounter = 40;
  // The focus has to go elsewhere first: [Nästa] already has it, and setting it again would raise
  // no focus event and leave the count at 40.
  m.CmdBryt->setFocus();
  m.CmdKlar->setFocus();
  EXPECT_EQ(Frame().idleCounter, 0);
  // The timer's handler is called directly, so the test does not wait for real ticks. With the
  // count back at 0 the label shows 240, the whole limit; 241 is past it and makes the next tick
  // leave.
  m.TidVisa_Timer();
  EXPECT_EQ(m.LblWaits->text(), "240");
  Frame().idleCounter = 241;
  m.TidVisa_Timer();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(ReadHandOver().program, "VEK00103");
}

// [AvBryt] from the finished state does not leave the program or empty anything: it only locks
// [Nästa] and the marking again and puts the focus back on the terms.
TEST_F(DeliveryDetailsTest, AbortStartsTheWalkAgainAtTheTermsWithTheValuesAsTheyStand) {
  BuildData(DetailsSpec{});
  MASTER& m = Start(false);
  m.CmdBryt->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [AVBRYT] för AVSLUTA pågående VILLKOR-funktion!"));
  Click(m.CmdBryt);
  EXPECT_TRUE(Holds(&m, m.CboVill));
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_FALSE(m.CmdProg->isEnabled());
  EXPECT_EQ(m.CboVill->currentText(), Fit("1 Fritt levererat", 22));
  EXPECT_EQ(m.CboSatt->currentText(), Fit("1 Bil", 22));
}

}  // namespace

namespace {

// Opens the identity form from the main form, replaces the text through its keys and follows the
// new identity into both files. While that form is open the main form is disabled; accepting
// enables it and returns the focus to [Nästa].
TEST_F(DeliveryDetailsTest, MarkingEditsTheIdentityUpTo25AndGivesNextBack) {
  BuildData(DetailsSpec{});
  MASTER& m = Start(false);
  m.CmdProg->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [MÄRKNING] för ANGE tillhörande LEVERANS-identitet!"));
  Click(m.CmdProg);
  ExtraForm* form = m.IdentityForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(m.isEnabled());
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  // The controls of the second form are found by object name, so renaming one there gives a null
  // pointer here.
  auto* text = form->findChild<QLineEdit*>("TxtLevid");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text().trimmed(), "HUS 7");
  // The number of presses is bounded, so a delete key that does nothing fails the assertion below
  // instead of looping for ever.
  for (int i = 0; i < 30 && !text->text().trimmed().isEmpty(); ++i) Click(form->findChild<QPushButton*>("CmdSudda"));
  ASSERT_TRUE(text->text().trimmed().isEmpty());
  // Thirty digits are typed, 0 to 9 three times over. The field takes 25, so the last five are
  // dropped and the text ends in 01234.
  for (int i = 0; i < 30; ++i) Click(form->findChild<QPushButton*>(QString("CmdNmr_%1").arg(i % 10)));
  Click(form->findChild<QPushButton*>("CmdSpara"));
  const QString identity = "0123456789012345678901234";
  EXPECT_EQ(m.TxtLevid->text(), identity);
  EXPECT_TRUE(m.isEnabled());
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_EQ(BackColor(m.CmdKlar), kLightGreen);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  Click(m.CmdKlar);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Cut(Stored(kHeads, "123S000456"), 500, 25), identity);
  EXPECT_EQ(Cut(Stored(kNotes, "123S00045600"), 336, 25), identity);
}

// Checks the marking button both right after the start and after a whole walk, as coming back to
// [Nästa] is what enables buttons again.
TEST_F(DeliveryDetailsTest, ContractSideNeverOffersTheMarking) {
  DetailsSpec spec;
  spec.contract = true;
  BuildData(spec);
  MASTER& m = Start(true);
  ASSERT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_FALSE(m.CmdProg->isEnabled());
  Click(m.CmdBryt);
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  ASSERT_TRUE(Holds(&m, m.TxtGkrav));
  EXPECT_EQ(BackColor(m.CmdNkod), kPadGrey);  // light red on the customer side
  Click(m.CmdNkod);
  ASSERT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_FALSE(m.CmdProg->isEnabled());
}

}  // namespace
