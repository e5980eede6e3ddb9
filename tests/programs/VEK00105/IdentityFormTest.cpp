// [Märkning] and the delivery-identity form it opens, both builds of the delivery-note program:
// the on-screen keys, [Rensa], [Klart] taking the identity over, [STÄNG] leaving it, [!].
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/AUTOPGM1.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "shared/EXTRA1.h"
#include "tests/programs/VEK00105/NoteFixture.h"

using namespace vek;
using vek::VEK00105::MASTER;
using vek::test::NoteHeadText;
using vek::test::NoteSpec;

namespace {

// Tests the small form EXTRA1 that MASTER opens with CmdProg to edit the delivery identity. The
// text goes from the main form's TxtLevid into the field of the same name in EXTRA1, is changed by
// on-screen keys or typing, and returns only through CmdSpara; CmdExit drops the change. The main
// form is disabled meanwhile and must be usable again however the small form ends. Open brings a
// test to the point where EXTRA1 is shown for note 01.
QString U(const char* text) { return QString::fromUtf8(text); }

constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kFieldGrey = 0xD3D3D3;

class IdentityFormTest : public vek::test::NoteTest {
 protected:
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Note 01 chosen, [Märkning] pressed: the form is open over the main form.
  EXTRA1& Open(bool contract = false, const QString& identity = "ABC") {
    NoteSpec spec;
    spec.contract = contract;
    QString note = NoteHeadText("000456", "01");
    // Puts the identity where the note head keeps it, 25 characters from position 336; this must
    // be done before BuildData writes the record.
    Put(note, 336, 25, Fit(identity, 25));
    BuildData({spec}, {note});
    MASTER& m = Start(contract, contract ? "00045601" : "000456");
    QTest::keyClicks(m.TxtNmmr, "01");
    EXPECT_EQ(m.TxtLevid->text(), Fit(identity, 25));
    EXPECT_TRUE(m.CmdProg->isEnabled());
    Click(m.CmdProg);
    EXTRA1* form = m.Extra1();
    EXPECT_NE(form, nullptr);
    return *form;
  }
  MASTER& Main() { return *form_; }
};

TEST_F(IdentityFormTest, OpensWithTheIdentityLessItsTrailingBlanksOverTheDisabledMainForm) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00203" : "VEK00105");
    Fresh();
    EXTRA1& x = Open(contract);
    EXPECT_TRUE(x.isVisible());
    EXPECT_EQ(x.windowTitle(), "VEK000LI");
    EXPECT_FALSE(Main().isEnabled());
    EXPECT_EQ(x.TxtLevid->text(), "ABC");
    // The main form holds ABC filled out to 25 places; here the blanks are cut, so the cursor
    // stands at 3 and new characters join on directly.
    EXPECT_EQ(x.TxtLevid->cursorPosition(), 3);
    EXPECT_TRUE(x.TxtLevid->hasFocus());
    EXPECT_EQ(BackColor(x.TxtLevid), color::kYellow);
    EXPECT_EQ(StatusText(), U("Tryck [IDENTITET] för LEVERANS enligt TANGENT-knapparna!"));
    EXPECT_EQ(BackColor(x.CmdSpara), kLightGreen);
    EXPECT_EQ(BackColor(x.CmdSudda), kLightRed);
    EXPECT_TRUE(x.CmdBok[30]->isEnabled() && x.CmdNmr[0]->isEnabled());
    EXPECT_EQ(BackColor(x.CmdExit), color::kLightYellow);
    EXPECT_EQ(Frame().focusTextLock, 0);
  }
}

TEST_F(IdentityFormTest, KeysAddUpTo25CharactersAndTheLastMovesToKlart) {
  EXTRA1& x = Open(false, "");
  EXPECT_FALSE(x.CmdSpara->isEnabled());  // nothing to take over yet
  // The letter keys are numbered from 1 for A to 26 for Z, with Å at 27 and the blank at 30.
  Click(x.CmdBok[27]);  // Å
  Click(x.CmdBok[30]);  // a blank
  Click(x.CmdNmr[7]);
  EXPECT_EQ(x.TxtLevid->text(), U("Å 7"));
  EXPECT_EQ(BackColor(x.CmdSpara), kLightGreen);
  // Three characters are in, and 21 more make 24, one short of the limit, so the focus must not
  // have moved yet.
  for (int i = 0; i < 21; ++i) Click(x.CmdBok[1]);
  EXPECT_EQ(x.TxtLevid->text().size(), 24);
  EXPECT_FALSE(x.CmdSpara->hasFocus());
  Click(x.CmdBok[26]);
  EXPECT_EQ(x.TxtLevid->text(), U("Å 7") + QString(21, 'A') + "Z");
  EXPECT_TRUE(x.CmdSpara->hasFocus());
  Click(x.CmdNmr[1]);  // full: nothing more, nothing said
  EXPECT_EQ(x.TxtLevid->text().size(), 25);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(IdentityFormTest, RensaTakesTheLastCharacterWithTheBlanksBeforeIt) {
  EXTRA1& x = Open(false, "");
  Click(x.CmdBok[1]);
  Click(x.CmdBok[2]);
  Click(x.CmdBok[30]);
  // The field holds A, B and a blank: one press removes the blank and the B together and leaves A.
  Click(x.CmdSudda);
  EXPECT_EQ(x.TxtLevid->text(), "A");
  Click(x.CmdSudda);
  EXPECT_EQ(x.TxtLevid->text(), "");
  EXPECT_FALSE(x.CmdSpara->isEnabled());
  EXPECT_FALSE(x.CmdSudda->isEnabled());
  // Only blanks: emptied, and [Klart] stays to hand over an empty identity.
  Click(x.CmdBok[30]);
  Click(x.CmdBok[30]);
  // With two blanks and no letter the field is emptied too, but unlike above both buttons stay
  // enabled, so the empty identity can be handed over.
  Click(x.CmdSudda);
  EXPECT_EQ(x.TxtLevid->text(), "");
  EXPECT_TRUE(x.CmdSpara->isEnabled());
  EXPECT_TRUE(x.CmdSudda->isEnabled());
  Click(x.CmdSpara);
  EXPECT_EQ(Main().TxtLevid->text(), "");
}

TEST_F(IdentityFormTest, KlartTakesTheIdentityOverAndStangLeavesIt) {
  {
    // The form opened with ABC; the keys D and blank make it ABCD and one trailing blank, which
    // the main form must receive uncut.
    EXTRA1& x = Open();
    Click(x.CmdBok[4]);
    Click(x.CmdBok[30]);
    Click(x.CmdSpara);
    EXPECT_FALSE(x.isVisible());
    EXPECT_TRUE(Main().isEnabled());
    EXPECT_EQ(Main().TxtLevid->text(), "ABCD ");  // as entered, the trailing blank too
    EXPECT_TRUE(Main().CmdKlar->hasFocus());
    EXPECT_EQ(BackColor(Main().CmdKlar), kLightGreen);
    EXPECT_TRUE(Main().CmdProg->isEnabled());
    // [Nästa] saves it into the note head.
    Click(Main().CmdKlar);
    EXPECT_EQ(ended, 1);
    // In the record the field is filled out to its 25 places, so the trailing blank can no longer
    // be told from the filling.
    EXPECT_EQ(Cut(Note("123S00045601"), 336, 25), Fit("ABCD", 25));
  }
  Fresh();
  EXTRA1& x = Open();
  // Adds an E that must be lost: the main form keeps its ABC, still padded to 25.
  Click(x.CmdBok[5]);
  x.CmdExit->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [STÄNG] för AVSLUTA aktuell REGISTRERINGS-uppgift!"));
  Click(x.CmdExit);
  EXPECT_FALSE(x.isVisible());
  EXPECT_EQ(Main().TxtLevid->text(), Fit("ABC", 25));
  EXPECT_TRUE(Main().CmdKlar->hasFocus());
  EXPECT_FALSE(x.TxtLevid->isEnabled());
  EXPECT_EQ(BackColor(x.TxtLevid), kFieldGrey);
  // Opened again, it starts from the main form's identity.
  Click(Main().CmdProg);
  // ABC and not ABCE: the abandoned text does not survive in the form.
  EXPECT_EQ(x.TxtLevid->text(), "ABC");
}

TEST_F(IdentityFormTest, TypedCharactersGoInUncheckedAndInfoShowsItsText) {
  EXTRA1& x = Open(false, "");
  // Lower case, the hyphen and the slash are kept as typed, with no conversion to capitals.
  QTest::keyClicks(x.TxtLevid, "x-1/");
  EXPECT_EQ(x.TxtLevid->text(), "x-1/");
  x.CmdInfo->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [!] för INFORMATION om VEK001LI-programmet!"));
  Click(x.CmdInfo);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Information);
  EXPECT_EQ(Shown()[0].text,
            U("VKE000LI-programmet\r\n\r\nDetta FORMULÄR för REGISTRERING av IDENTITET för LEVERANS via "
              "SPECIFIKATION\r\noch FÖLJESEDLAR via TRUCK-datorn!\r\n\r\nTyck på Klart-knappen för att tilldela "
              "LEVERANS-identiteten!"));
  // Back in the field, [Klart] is offered for what it holds.
  x.activateWindow();
  (void)QTest::qWaitForWindowActive(&x, 2000);
  x.TxtLevid->setFocus();
  EXPECT_TRUE(x.CmdSpara->isEnabled());
  Click(x.CmdSpara);
  EXPECT_EQ(Main().TxtLevid->text(), "x-1/");
}

TEST_F(IdentityFormTest, AFormThatCannotBeShownGivesTheMainFormBack) {
  NoteSpec spec;
  BuildData({spec}, {NoteHeadText("000456", "01")});
  MASTER& m = Start(false);
  QTest::keyClicks(m.TxtNmmr, "01");
  // The failure is switched on for this one click and off again straight after, before any check
  // can leave the test.
  AUTOPGM1_SetShowFailing(true);
  Click(m.CmdProg);
  AUTOPGM1_SetShowFailing(false);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.contains(U("Subrutinen AUTOPGM1 kan EJ utföra INITIERING till PROGRAM-formuläret!")));
  // The main form is disabled while the small one is open, so a failed opening must enable it
  // again or the user would be stuck.
  EXPECT_TRUE(m.isEnabled());
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_EQ(m.TxtLevid->text(), Fit("NOT 01", 25));
}

}  // namespace
