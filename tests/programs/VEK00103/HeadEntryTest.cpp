// The head fields of a specification in their fixed order, and the save behind [NÄSTA] and
// [ADRESS]: the head, the note head "00", the link and the customer index as both builds
// write them, and the hand-over to the next program.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00103/SpecFixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using vek::VEK00103::MASTER;
using vek::test::LockPeer;
using vek::test::NoteText;
using vek::test::SpecHead;
using vek::test::StoredRecords;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

constexpr quint32 kLightGreen = 0xC0FFC0;
// The low byte is red and the high byte blue, so 0xC0C0FF is a light red; read as RGB it would be
// a light blue.
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kPurple = 0x800080;
constexpr quint32 kPale = 0xEBEDCD;
constexpr quint32 kPadGrey = 0xE0E0E0;
constexpr quint32 kFieldGrey = 0xD3D3D3;

const QString kNotes = vek::test::DataFile("\\QEM\\QEM-FSHD.BTR");
const QString kLinks = vek::test::DataFile("\\QEM\\QEM-LSKA.BTR");
const QString kIndex = vek::test::DataFile("\\QEM\\QEM-LSKI.BTR");

// One field of a stored record: position, width, the text it must hold.
struct Field {
  // Positions count from 1: in {1, 10, "001S000011"} the text starts at the record's first
  // character.
  int pos, width;
  QString text;
};

class HeadEntryTest : public vek::test::SpecTest {
 protected:
  // A test that loops over cases needs a new workstation for each, but GoogleTest calls SetUp and
  // TearDown just once around the whole body. Fixture members such as contractAddress and
  // moreRecords keep their values through this, so a case has to set again what it wants
  // different.
  void Fresh() {
    TearDown();
    SetUp();
    ended = 0;
  }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // A new specification: the number allocated (000011) and the head entry open.
  MASTER& NewSpec(bool contract) {
    // The number follows from the company record that BuildData wrote: last number 000010 plus one
    // gives 000011. The answer is queued first because the question is put while the click is
    // handled.
    MASTER& m = Start(contract);
    dialogs::PushAnswer(dialogs::kYes);
    Click(m.CmdSpara);
    return m;
  }
  // Gives the first stored record whose key begins this way, or an empty string, which the callers
  // read as not written.
  static QString Record(const QString& path, const QString& keyPrefix) {
    for (const QString& r : StoredRecords(path))
      if (r.startsWith(keyPrefix)) return r;
    return QString();
  }
  static void ExpectFields(const QString& record, const QList<Field>& fields) {
    // ASSERT leaves just this helper, so the calling test goes on with its next check after a
    // missing record.
    ASSERT_FALSE(record.isEmpty());
    // Fit pads the expected text to the full width, so {11, 6, ""} demands six blanks and {25, 15,
    // "000101"} demands nine blanks after the digits.
    for (const Field& f : fields)
      EXPECT_EQ(Cut(record, f.pos, f.width), Fit(f.text, f.width)) << "at " << f.pos << ":" << f.width;
  }
  QList<QPushButton*> EnabledButtons(const MASTER& m) const {
    QList<QPushButton*> out;
    // CmdInfo is left out, so that a stopped form can be checked as having CmdExit as its one
    // remaining button.
    for (QPushButton* b : m.findChildren<QPushButton*>())
      if (b->isEnabled() && b->isVisible() && b != m.CmdInfo) out << b;
    return out;
  }
};

TEST_F(HeadEntryTest, FieldsAreAskedInTheirOrderAndThePadAnswersTheLogo) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00201" : "VEK00103");
    Fresh();
    BuildData({});
    MASTER& m = NewSpec(contract);
    // 1 is a new specification; the tests that type in an existing number expect 2.
    ASSERT_EQ(m.WriteType(), 1);
    EXPECT_EQ(m.focusWidget(), m.TxtFskod);
    EXPECT_EQ(m.ActiveField(), 1);
    EXPECT_EQ(StatusText(), U("Tryck [J] eller [N] för UPPDELNING flera FÖLJESEDELS-nummer!"));
    EXPECT_EQ(BackColor(m.TxtFskod), color::kYellow);
    EXPECT_EQ(BackColor(m.CmdJkod), kLightGreen);
    EXPECT_EQ(BackColor(m.CmdNkod), kLightRed);
    EXPECT_FALSE(m.CmdKlar->isEnabled());
    EXPECT_FALSE(m.TxtPfkod->isEnabled());
    EXPECT_TRUE(m.CmdBryt->isEnabled());
    EXPECT_FALSE(m.TidVisa->isActive());

    Click(m.CmdJkod);
    EXPECT_EQ(m.TxtFskod->text(), "J");
    EXPECT_EQ(m.focusWidget(), m.TxtPfkod);
    EXPECT_EQ(m.ActiveField(), 2);
    // The prompt is the one expectation in this test that differs between the two builds.
    EXPECT_EQ(StatusText(), contract ? U("Tryck [N] annars[B] eller [P] för PEFC eller [F] för FSC certifiering!")
                                     : U("Tryck [N] eller [B] annars [P] för PEFC eller [F] för FSC certifiering!"));
    EXPECT_FALSE(m.CmdJkod->isEnabled());
    EXPECT_EQ(BackColor(m.CmdPkod), kPadGrey);

    Click(m.CmdPkod);
    EXPECT_EQ(m.focusWidget(), m.TxtCfkod);
    EXPECT_EQ(m.ActiveField(), 3);
    EXPECT_EQ(StatusText(), U("Tryck [J] eller [N] för AKTIVERA certifieringen!"));
    EXPECT_FALSE(m.CmdPkod->isEnabled());

    Click(m.CmdNkod);
    EXPECT_EQ(m.focusWidget(), m.TxtLogga);
    EXPECT_EQ(m.ActiveField(), 4);
    EXPECT_EQ(StatusText(),
              U("Tryck [1] för KD5630 eller [2] för ISPM15 eller [3] för BÅDA annars [0] för INGEN logga!"));
    // The logo takes 0 to 3, so 3 is the last digit enabled and 4 must be off.
    EXPECT_TRUE(m.CmdNmr[3]->isEnabled());
    EXPECT_FALSE(m.CmdNmr[4]->isEnabled());

    Click(m.CmdNmr[2]);
    // The four answers in field order: split J, certification P, activation N, logo 2.
    EXPECT_EQ(m.TxtFskod->text() + m.TxtPfkod->text() + m.TxtCfkod->text() + m.TxtLogga->text(), "JPN2");
    EXPECT_EQ(m.focusWidget(), m.CmdKlar);
    EXPECT_EQ(BackColor(m.CmdKlar), kLightGreen);
    EXPECT_EQ(StatusText(), U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
    EXPECT_TRUE(dialogs::Shown().size() == 1);  // only the allocation's question
  }
}

TEST_F(HeadEntryTest, AnswerColoursOfEachField) {
  BuildData({});
  MASTER& m = NewSpec(false);
  struct Case {
    QLineEdit* field;
    QPushButton* button;
    const char* text;
    quint32 fore, back;
  };
  // The colours go with the answer: N is dark red in all three fields, P and F share purple, and B
  // is the one answer in black text.
  const Case cases[] = {
      {m.TxtFskod, m.CmdJkod, "J", color::kWhite, color::kGreen},
      {m.TxtFskod, m.CmdNkod, "N", color::kWhite, color::kDarkRed},
      {m.TxtPfkod, m.CmdPkod, "P", color::kWhite, kPurple},
      {m.TxtPfkod, m.CmdFkod, "F", color::kWhite, kPurple},
      {m.TxtPfkod, m.CmdBkod, "B", color::kBlack, kPale},
      {m.TxtPfkod, m.CmdNkod, "N", color::kWhite, color::kDarkRed},
      {m.TxtCfkod, m.CmdJkod, "J", color::kWhite, color::kGreen},
      {m.TxtCfkod, m.CmdNkod, "N", color::kWhite, color::kDarkRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString() + " " + c.text);
    // Opens the field again after an earlier case moved the focus on. It is yellow while open, so
    // the answer's colours can be read only after the key.
    Click(c.field);
    ASSERT_EQ(BackColor(c.field), color::kYellow);
    Click(c.button);
    EXPECT_EQ(c.field->text(), c.text);
    EXPECT_EQ(ForeColor(c.field), c.fore);
    EXPECT_EQ(BackColor(c.field), c.back);
  }
}

TEST_F(HeadEntryTest, CertifiedCustomerGoesFromTheSplitToTheLogoWhichRefusesJAndEmpty) {
  // Has to be set before BuildData, which writes it into the customer's extra record. ExtraText
  // adds flag J for any code but N, hence the PJ expected in certification and activation.
  extraCertification = "P";
  BuildData({});
  MASTER& m = NewSpec(false);
  // One answer is enough here: the focus passes over certification and activation, which the
  // customer's record has filled.
  Click(m.CmdNkod);
  EXPECT_EQ(m.focusWidget(), m.TxtLogga);
  EXPECT_EQ(m.TxtPfkod->text() + m.TxtCfkod->text(), "PJ");
  EXPECT_FALSE(m.TxtPfkod->isEnabled());
  EXPECT_EQ(BackColor(m.CmdBryt), kLightRed);

  // [Ja] puts "J" into the logo, which is refused; so is an empty logo.
  ASSERT_TRUE(m.CmdJkod->isEnabled());
  Click(m.CmdJkod);
  EXPECT_EQ(m.TxtLogga->text(), "");
  EXPECT_EQ(m.focusWidget(), m.TxtLogga);
  EXPECT_EQ(BackColor(m.TxtLogga), color::kYellow);
  // Called directly, to submit the logo while it is empty.
  m.AcceptLogoCode();
  EXPECT_EQ(m.focusWidget(), m.TxtLogga);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_TRUE(dialogs::Shown().size() == 1);  // no message for the logo

  Click(m.CmdNmr[0]);
  EXPECT_EQ(m.TxtLogga->text(), "0");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(ForeColor(m.TxtLogga), color::kWhite);  // "0" white on dark red once checked again
  EXPECT_EQ(BackColor(m.TxtLogga), color::kDarkRed);
}

TEST_F(HeadEntryTest, ExistingNotesFixTheSplit) {
  struct Case {
    const char* note;
    const char* split;
  };
  // A note numbered 01 means that the specification is split over several notes, a note 00 that it
  // is not. The stored head has split N in both cases, so the J can come from the note alone.
  for (const Case& c : {Case{"01", "J"}, Case{"00", "N"}}) {
    SCOPED_TRACE(c.note);
    Fresh();
    BuildData({{"000030", "      ", "   ", "20221001", "T"}}, {NoteText("000030", c.note)});
    MASTER& m = Start(false);
    QTest::keyClicks(m.TxtNmmr, "000030");
    ASSERT_EQ(m.WriteType(), 2);
    Click(m.TxtFskod);
    EXPECT_EQ(m.TxtFskod->text(), c.split);
    EXPECT_FALSE(m.CmdJkod->isEnabled());
    EXPECT_EQ(m.focusWidget(), m.TxtPfkod);  // gone on to the certification at once
  }
}

TEST_F(HeadEntryTest, CustomerSaveWritesHeadNoteLinkAndIndex) {
  // One fixed day, so the date has to come from the test workstation and not from the real clock.
  const QString today = "20221019";
  // Fields both cases write the same way.
  const QList<Field> head = {
      {11, 6, ""},          {17, 3, ""},          {20, 2, ""},         {22, 3, ""},
      {25, 15, "000101"},   {40, 8, today},       {48, 8, today},      {56, 2, "42"},
      {59, 30, "Bygg AB"},  {89, 30, "Bygg AB"},  {119, 25, "Box 1"},  {194, 25, U("903 21 UMEÅ")},
      {219, 20, "SVERIGE"}, {446, 1, "J"},        {527, 1, "1"},       {528, 5, "25.00"},
      {533, 2, "SE"},       {535, 7, "1.00000"},  {542, 3, "SEK"},     {705, 1, "J"},
      {706, 1, "J"},        {749, 1, "J"},        {751, 4, "AB"},      {755, 8, today}};
  struct Case {
    const char* what;
    // Empty means a new specification, answered key by key; otherwise 000030 exists and is called
    // up by its number.
    QList<SpecHead> heads;
    QStringList notes;
    QList<Field> headFields;  // besides the common ones
    // False demands that no note is stored for the number at all.
    bool noteWritten;
    QList<Field> noteFields;
  };
  SpecHead printed{"000030", "      ", "   ", "20221001", "PT"};
  // The member lies behind those given in the braces, so it is set afterwards. With split J the
  // save is expected to write no note head.
  printed.split = "J";
  SpecHead withNote{"000030", "      ", "   ", "20221001", "T"};
  QString note = NoteText("000030", "00");
  // Old content that the save has to replace: the name becomes Bygg AB, and the J at 327 becomes
  // N.
  Put(note, 22, 30, Fit("Gammal adress", 30));
  Put(note, 327, 1, "J");
  Put(note, 371, 1, "3");  // the note's own delivery term stays
  const Case cases[] = {
      {"new, not split", {}, {},
       {{1, 10, "001S000011"}, {58, 1, "N"}, {323, 50, "Text ett"}, {436, 1, "N"}, {485, 15, "REF1"},
        {427, 1, "N"}, {445, 1, "N"}, {687, 1, "N"}, {696, 1, "N"}, {737, 1, "N"}, {738, 1, "N"},
        {745, 1, "N"}, {748, 1, "1"}, {750, 1, "N"}},
       true,
       {{1, 12, "001S00001100"}, {13, 9, ""}, {22, 30, "Bygg AB"}, {52, 25, "Box 1"}, {127, 25, U("903 21 UMEÅ")},
        {152, 20, "SVERIGE"}, {172, 8, today}, {180, 2, "42"}, {224, 50, "Text ett"}, {274, 50, "Text tre"},
        {327, 1, "N"}, {361, 1, "N"}, {362, 1, "N"}, {369, 1, "J"}, {370, 1, "N"}, {371, 1, ""}, {417, 1, "J"},
        {418, 1, "N"}, {441, 15, "REF1"}, {473, 1, "1"}, {487, 8, today}, {495, 4, "AB"}, {499, 8, today}}},
      {"existing, split", {printed}, {},
       {{1, 10, "001S000030"}, {436, 1, "J"}, {427, 1, "J"}, {445, 1, "N"},
        {485, 15, "REF-000030"}, {748, 1, "0"}},
       false, {}},
      {"existing, its note updated", {withNote}, {note},
       {{1, 10, "001S000030"}, {436, 1, "N"}, {427, 1, "N"}},
       true,
       {{1, 12, "001S00003000"}, {22, 30, "Bygg AB"}, {172, 8, today}, {327, 1, "N"}, {371, 1, "3"},
        {441, 15, "REF-000030"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    BuildData(c.heads, c.notes);
    MASTER& m = c.heads.isEmpty() ? NewSpec(false) : Start(false);
    if (c.heads.isEmpty()) {
      Click(m.CmdNkod);
      Click(m.CmdNkod);
      Click(m.CmdNkod);
      Click(m.CmdNmr[1]);
    } else {
      // An existing specification needs no answers: once the number is typed, the focus is
      // expected on CmdKlar.
      QTest::keyClicks(m.TxtNmmr, "000030");
    }
    ASSERT_EQ(m.focusWidget(), m.CmdKlar);
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    const QString number = c.heads.isEmpty() ? "000011" : "000030";
    const QString stored = Record(kHeads, "001S" + number);
    ExpectFields(stored, head);
    ExpectFields(stored, c.headFields);
    const QString storedNote = Record(kNotes, "001S" + number);
    if (c.noteWritten) ExpectFields(storedNote, c.noteFields);
    else EXPECT_TRUE(storedNote.isEmpty());
    // The link key is company, S, contract and number, 3 + 1 + 6 + 6 = 16 characters, so the
    // call-off starts at position 17. Contract and call-off are blank for a customer's
    // specification.
    EXPECT_EQ(Cut(Record(kLinks, "001S      " + number), 17, 3), "   ");
    // The five blanks are country (2) and group (3), both empty for this customer; the identity
    // follows in its full width of 15.
    EXPECT_FALSE(Record(kIndex, "001" + QString(5, ' ') + Fit("000101", 15) + "S" + number).isEmpty());
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, "VEK00104");
    EXPECT_EQ(h.parameter, Fit(number, 60));
    EXPECT_EQ(h.line4, "");
  }
}

// Name and address are those of the contract here, not of the customer, while the tax and currency
// rates still come from the customer's codes.
TEST_F(HeadEntryTest, ContractSaveWritesHeadNoteLinkAndIndex) {
  const QString today = "20221019";
  const QList<Field> head = {
      {11, 6, "004500"},   {17, 3, "001"},          {25, 15, "000101"},          {40, 8, today},
      {56, 2, "42"},       {89, 30, "Arbetsplats Norrby"}, {119, 25, "Bron"},    {194, 25, "903 30 NORRBY"},
      {219, 20, "SVERIGE"}, {446, 1, "J"},           {485, 15, "Bron i Norrby"}, {500, 25, U("MÄRKNING 4500")},
      {528, 5, "25.00"},   {535, 7, "1.00000"},     {737, 1, "J"},              {755, 8, today}};
  struct Case {
    const char* what;
    QList<SpecHead> heads;
    QList<Field> headFields;
    QList<Field> noteFields;
  };
  // K and T set the contract and truck-loaded flags; split, certification, activation and logo
  // keep their defaults N, N, N and 0.
  SpecHead existing{"000020", "004500", "001", "20221020", "KT"};
  const Case cases[] = {
      {"new", {},
       {{1, 10, "001S000011"}, {58, 1, "J"}, {427, 1, "N"}, {748, 1, "2"}, {749, 1, "N"}, {750, 1, "P"}},
       {{1, 12, "001S00001100"}, {13, 9, "004500001"}, {22, 30, "Arbetsplats Norrby"},
        {336, 25, U("MÄRKNING 4500")}, {361, 1, "J"}, {369, 1, "N"}, {370, 1, "P"}, {418, 1, "J"},
        {441, 15, "Bron i Norrby"}, {473, 1, "2"}}},
      {"existing", {existing}, {{1, 10, "001S000020"}, {749, 1, ""}, {750, 1, "N"}},
       {{1, 12, "001S00002000"}, {13, 9, "004500001"}, {369, 1, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    // Has to be on before BuildData, since ContractText writes the address into contract 004500 at
    // that point.
    contractAddress = true;
    BuildData(c.heads);
    MASTER& m = c.heads.isEmpty() ? NewSpec(true) : Start(true);
    if (c.heads.isEmpty()) {
      Click(m.CmdNkod);              // split
      Click(m.CmdPkod);              // the contract's certification
      Click(m.CmdJkod);              // activation
      Click(m.CmdNmr[2]);            // logo
    } else {
      QTest::keyClicks(m.TxtNmmr, "000020");
    }
    ASSERT_EQ(m.focusWidget(), m.CmdKlar);
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    const QString number = c.heads.isEmpty() ? "000011" : "000020";
    const QString stored = Record(kHeads, "001S" + number);
    ExpectFields(stored, head);
    ExpectFields(stored, c.headFields);
    ExpectFields(Record(kNotes, "001S" + number), c.noteFields);
    // The key now holds contract 004500 where the customer's link has blanks, and the call-off
    // behind it is 001.
    EXPECT_EQ(Cut(Record(kLinks, "001S004500" + number), 17, 3), "001");
    EXPECT_FALSE(Record(kIndex, "001" + QString(5, ' ') + Fit("000101", 15) + "S" + number).isEmpty());
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, "VEK00202");
    // This build passes the number with note number 00 behind it, such as 00001100; the customer
    // build passes the number alone.
    EXPECT_EQ(h.parameter, Fit(number + "00", 60));
    EXPECT_EQ(h.kind, "Q");  // as received at start
    EXPECT_EQ(h.line4, "004500001");
  }
}

TEST_F(HeadEntryTest, AdressSavesAndGoesToTheAddressProgram) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00201" : "VEK00103");
    Fresh();
    BuildData({{contract ? "000020" : "000030", contract ? "004500" : "      ", contract ? "001" : "   ", "20221001",
                contract ? "KT" : "T"}});
    MASTER& m = Start(contract);
    QTest::keyClicks(m.TxtNmmr, contract ? "000020" : "000030");
    // The status text follows the focus, so the button is focused and checked before it is
    // clicked.
    m.CmdProg->setFocus();
    EXPECT_EQ(StatusText(), U("Tryck [ADRESS] för ÄNDRA tillhörande LEVERANS-adress!"));
    Click(m.CmdProg);
    EXPECT_EQ(ended, 1);
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, contract ? "VEK002LA" : "VEK001LA");
    EXPECT_EQ(h.parameter, Fit(contract ? "00002000" : "000030", 60));
    // SpecHeadText does not set this date, so finding it shows that the head was saved as well.
    EXPECT_EQ(Cut(Record(kHeads, contract ? "001S000020" : "001S000030"), 755, 8), "20221019");
  }
}

TEST_F(HeadEntryTest, MissingTaxCodeStopsTheSaveBeforeAnythingIsWritten) {
  // Leaves MVS1 out of the code file while the customer still carries tax code 1, so the lookup
  // fails.
  taxCode = false;
  BuildData({});
  MASTER& m = NewSpec(false);
  Click(m.CmdNkod);
  Click(m.CmdNkod);
  Click(m.CmdNkod);
  Click(m.CmdNmr[1]);
  // Drops the question from the number allocation, so that the message checked below is the only
  // one.
  dialogs::Clear();
  Click(m.CmdKlar);
  EXPECT_EQ(ended, 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angiven VERKSAMHETS-kod '1' för 'MVS' finns EJ och MÅSTE registreras!\r\n\r\n"
                               "Skall REGISTRERAS via PROGRAM för VÅRD i MOF-systemet!"));
  EXPECT_EQ(Shown()[0].level, 2);
  // BuildData created these files without records, so they are still empty only if the check comes
  // before the first write.
  EXPECT_TRUE(StoredRecords(kHeads).isEmpty());
  EXPECT_TRUE(StoredRecords(kNotes).isEmpty());
  EXPECT_TRUE(StoredRecords(kLinks).isEmpty());
  EXPECT_EQ(EnabledButtons(m), QList<QPushButton*>{m.CmdExit});
  EXPECT_EQ(m.focusWidget(), m.CmdExit);
  for (QLineEdit* t : {m.TxtFskod, m.TxtPfkod, m.TxtCfkod, m.TxtLogga}) EXPECT_EQ(BackColor(t), kFieldGrey);
}

TEST_F(HeadEntryTest, AbortInALockWaitOfTheSaveGoesNowhere) {
  SpecHead h{"000030", "      ", "   ", "20221001", "T"};
  BuildData({h}, {NoteText("000030", "00")});
  MASTER& m = Start(false);
  QTest::keyClicks(m.TxtNmmr, "000030");
  // The peer holds note 00 of specification 000030, whose key is 001, S, 000030 and 00. The save
  // has to update that very note, so it runs into the lock; without a lock held it would go
  // through and the test would prove nothing.
  LockPeer peer(kNotes, "001S00003000");
  ASSERT_EQ(peer.LockStatus(), 0);
  dialogs::Clear();
  dialogs::PushAnswer(dialogs::kAbort);
  Click(m.CmdKlar);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].abortShown);
  EXPECT_EQ(ended, 0);
  // Start wrote a hand-over file for this form, so the file must also have been removed since
  // then.
  EXPECT_FALSE(ws->Exists(kLinkArea));  // nothing handed over
  EXPECT_TRUE(StoredRecords(kLinks).isEmpty());
  EXPECT_EQ(EnabledButtons(m), QList<QPushButton*>{m.CmdExit});
}

}  // namespace
