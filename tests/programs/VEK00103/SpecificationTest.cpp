// The delivery specification programs driven headless through their named controls, both
// builds: start and hand-overs, the list, the number check and the allocation, [Tillägg],
// [AvBryt], the idle timer, and a second program holding records.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/BTROPASS.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/Colors.h"
#include "platform/CodePage.h"
#include "platform/recordmanager/BTRCALL.h"
#include "platform/recordmanager/RecordManager.h"
#include <cstring>
#include "shared/QUESTION.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00103/SpecFixture.h"

using namespace vek;
using vek::VEK00103::MASTER;
using vek::test::LockPeer;
using vek::test::NoteText;
using vek::test::SpecHead;

namespace {

// Literals holding Swedish letters go through here so that their bytes are read as UTF-8, whatever
// the local code page is.
QString U(const char* text) { return QString::fromUtf8(text); }

// Colours hold blue in the highest byte and red in the lowest, so 0xC0C0FF is the light red and
// 0x8080FF the salmon. Written as red-green-blue they would come out bluish and match nothing.
constexpr quint32 kLightGreen = 0xC0FFC0;
constexpr quint32 kLightRed = 0xC0C0FF;
constexpr quint32 kSalmon = 0x8080FF;
constexpr quint32 kFieldGrey = 0xD3D3D3;

// Shared helpers for both builds. A test writes its data files with BuildData, queues the answers
// to coming dialogs, opens the form with Start (false for the customer side, true for the contract
// side) and then works the controls. The order matters: the start already reads the files and
// fills the list.
class SpecificationTest : public vek::test::SpecTest {
 protected:
  // Customer 000101's specifications, and others the customer side must not list.
  QList<SpecHead> CustomerHeads() const {
    return {{"000003", "      ", "   ", "20221003", "PT"},
            {"000005", "      ", "   ", "20221005", "T"},
            {"000007", "      ", "   ", "20221007", ""},
            {"000004", "      ", "   ", "20221004", "I"},
            {"000006", "      ", "   ", "20221006", "O"},
            {"000008", "004500", "001", "20221008", "K"},
            {"000009", "      ", "   ", "20221009", "", "000999"}};
  }
  QList<SpecHead> ContractHeads() const {
    // Contract 004500 has two rows fit for call-off 001 (000020 and 000022), one of call-off 002
    // and one invoiced. Contract 004600 has call-offs 001 and 005, both of which belong in its
    // list because that contract runs without call-offs.
    return {{"000020", "004500", "001", "20221020", "KT"},
            {"000021", "004500", "002", "20221021", "KT"},
            {"000022", "004500", "001", "20221022", "K"},
            {"000023", "004600", "001", "20221023", "KT"},
            {"000024", "004600", "005", "20221024", "K"},
            {"000025", "004500", "001", "20221025", "KI"}};
  }
  QStringList Entries(const MASTER& m) const {
    QStringList out;
    for (int i = 0; i < m.CboNmmr->count(); ++i) out << m.CboNmmr->itemText(i);
    return out;
  }
  // Fewer than six digits need Enter to start the check. The sixth digit starts it by itself, so
  // callers that key all six pass false; an Enter after that would land on a field whose check has
  // already run.
  void Type(MASTER& m, const QString& digits, bool enter = true) {
    QTest::keyClicks(m.TxtNmmr, digits);
    if (enter) QTest::keyClick(m.TxtNmmr, Qt::Key_Return);
  }
  // Reads the counter from the file and not from the form, so it proves what was really written.
  // Position 354 counts from 1 and is the same field that OtherWorkstationAllocates writes at
  // offset 353. A file without records gives an empty string, which matches no expected number.
  QString StoredCompanyNumber() const {
    QList<QByteArray> records;
    QString error;
    rm::DumpRecords(kCompanyFile, &records, &error);
    return records.isEmpty() ? QString() : Cut(QString::fromLatin1(records[0]), 354, 6);
  }
  QStringList Texts() const {
    QStringList out;
    for (const ShownDialog& d : Shown()) out << d.text;
    return out;
  }
};

// ---- start ----

TEST_F(SpecificationTest, CustomerSideStartsFromItsHandOverAndOpensTheNumberEntry) {
  BuildData(CustomerHeads());
  MASTER& m = Start(false);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
  // The hand-over area must be gone once the start has taken it; ReadHandOver in later tests then
  // sees what the program itself wrote on leaving.
  EXPECT_FALSE(ws->Exists(kLinkArea));
  EXPECT_EQ(m.windowTitle(), U("VEK00103 · AB   · 2022-10-19"));
  EXPECT_EQ(m.RubText->text(), U(" Registrera LeveransSpecifikation!"));
  const char* files[] = {"SYS-FRTG", "MOF-DATA", "YAF-KUND", "YAF-XTRA", "QEM-LSHD", "QEM-LSPD", "QEM-LSPI",
                         "QEM-FSHD", "QEM-LSSP", "QEM-LSKA", "WUT-PSML", "WUT-PSFL", "WUT-PSHL", "QEM-LSKI"};
  // Channels are numbered from 1 and the array from 0, so channel 1 is checked against files[0].
  // The order of the names is therefore part of what is tested.
  for (int c = 1; c <= 14; ++c) EXPECT_TRUE(Channels()[c].path.contains(files[c - 1])) << c;
  EXPECT_TRUE(Channels()[15].path.isEmpty());
  // Labels keep the fixed width of their record fields, so the expected text is filled out with
  // Fit: six digits in a field of 15 leave nine trailing blanks.
  EXPECT_EQ(m.LblIdent->text(), Fit("000101", 15));
  EXPECT_EQ(m.LblKnamn->text(), Fit("Bygg AB", 30));
  EXPECT_EQ(m.LblVisas->text(), "000010");
  EXPECT_EQ(m.LblFtkod->text(), "J");
  EXPECT_EQ(BackColor(m.LblFtkod), color::kGreen);
  EXPECT_EQ(m.ReceivedIdentity(), "REF1");
  // Unit code 7 is no unit: PK; price class and detail lines shown.
  EXPECT_EQ(m.LblEhkod->text(), "4");
  EXPECT_EQ(m.LblAtenh->text(), "PK");
  EXPECT_EQ(m.LblPsenh->text(), "M3");
  EXPECT_EQ(m.LblFpkod->text(), "2");
  EXPECT_EQ(m.LblRader->text(), "N");
  EXPECT_EQ(BackColor(m.LblRader), kLightRed);
  // Open ones of the customer, highest number first; invoiced, production-order, contract and
  // other customers' specifications left out.
  EXPECT_EQ(Entries(m), (QStringList{"000007 20221007", "000005 20221005", "000003 20221003"}));
  EXPECT_EQ(m.LblIndex->text(), "3");
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_EQ(BackColor(m.TxtNmmr), 0x0000FFu);
  EXPECT_EQ(StatusText(), U("Tryck [ENTER] för TILLDELNING av SPECIFIKATIONS-nummer!"));
  EXPECT_EQ(BackColor(m.CmdSpara), kLightGreen);
  EXPECT_TRUE(m.CmdNmr[0]->isEnabled() && m.CmdExit->isEnabled() && m.CboNmmr->isEnabled() && m.CmdUpp->isEnabled());
  // Until a number has been accepted there is nothing to continue with, abort or delete, so these
  // buttons stay closed while the number pad, the list and the way back are open.
  EXPECT_FALSE(m.CmdKlar->isEnabled() || m.CmdBryt->isEnabled() || m.CmdBort->isEnabled() || m.CmdProg->isEnabled());
  EXPECT_FALSE(m.TxtFskod->isEnabled());
  EXPECT_EQ(BackColor(m.TxtFskod), kFieldGrey);
  EXPECT_TRUE(m.TidVisa->isActive());
  EXPECT_EQ(m.TxtPfkod->text(), "N");  // the customer's defaults
  EXPECT_EQ(m.TxtLogga->text(), "2");
}

TEST_F(SpecificationTest, ContractSideListsTheSpecificationsOfItsContractAndCallOff) {
  BuildData(ContractHeads());
  // Without a parameter the contract side starts on contract 004500, call-off 001, as the two
  // labels below confirm.
  MASTER& m = Start(true);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
  EXPECT_TRUE(Channels()[17].path.contains("QEM-LSAI"));
  EXPECT_TRUE(Channels()[21].path.contains("QEM-ARPD"));
  EXPECT_EQ(m.LblKtnmr->text(), "004500");
  EXPECT_EQ(m.LblArnmr->text(), "001");
  EXPECT_EQ(m.LblAvrop->text(), "J");
  EXPECT_EQ(BackColor(m.LblAvrop), color::kGreen);
  EXPECT_EQ(m.LblAnamn->text(), Fit("Bron i Norrby", 15));
  EXPECT_EQ(m.LblDatum->text(), "20220901");
  EXPECT_EQ(m.LblVecka->text(), "243");
  EXPECT_EQ(m.LblIdent->text(), Fit("000101", 15));
  EXPECT_EQ(m.TxtPfkod->text(), "P");  // the contract's certification and claim
  EXPECT_EQ(m.TxtCfkod->text(), "J");
  // Lowest number first, only call-off 001, not the invoiced one.
  EXPECT_EQ(Entries(m), (QStringList{"000020 20221020", "000022 20221022"}));
  EXPECT_TRUE(m.CmdXtra->isEnabled());
  EXPECT_EQ(BackColor(m.CmdXtra), 0xEBEDCDu);
  // The customer has no name and address in the contract: the customer's, in memory.
  EXPECT_EQ(QemKthd().deliveryName, Fit("Bygg AB", 30));
  EXPECT_EQ(QemKthd().deliveryPostTown, Fit(U("903 21 UMEÅ"), 25));
}

TEST_F(SpecificationTest, ContractWithoutCallOffsListsEveryCallOffAndGreysTheCallOff) {
  BuildData(ContractHeads());
  // The parameter is six digits of contract followed by three of call-off. Call-off 007 matches
  // neither listed row (001 and 005), so finding both shows that the call-off is not used for this
  // contract.
  MASTER& m = Start(true, "004600007");
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Entries(m), (QStringList{"000023 20221023", "000024 20221024"}));
  EXPECT_EQ(BackColor(m.LblArnmr), kFieldGrey);
  EXPECT_EQ(BackColor(m.LblVecka), kFieldGrey);
  // Certification X of the contract reads as N, and its claim with it.
  EXPECT_EQ(m.TxtPfkod->text(), "N");
  EXPECT_EQ(m.TxtCfkod->text(), "N");
}

TEST_F(SpecificationTest, FailedStartReturnsToTheSelectionWithWhatItHandsBack) {
  // A case either leaves out one data file or names a record that does not exist. An empty
  // "missing" keeps all the files, and a null parameter starts on the fixture's default. In the
  // customer parameters the last six characters are the customer number, so "     999999" asks for
  // customer 999999 with five blanks in front.
  struct Case {
    bool contract;
    const char* missing;
    const char* parameter;
    const char* program;
    const char* handedBack;
  };
  const Case cases[] = {
      {false, "\\QEM\\QEM-LSKI.BTR", "SE001000101", "VEK00102", ""},  // before the customer is taken
      {true, "\\QEM\\QEM-LSAI.BTR", nullptr, "VEK00200", ""},
      {true, "\\QEM\\QEM-ARPD.BTR", nullptr, "VEK00200", ""},
      {false, "", "     999999", "VEK00102", ""},  // no such customer
      {true, "", "009999001", "VEK00200", ""},          // no such contract
      {true, "", "004500009", "VEK00200", ""},          // no such call-off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.missing) + (c.parameter ? c.parameter : ""));
    // The framework runs SetUp and TearDown once per test, not per case, so the loop closes the
    // previous workspace and opens a new one itself. The first TearDown here pairs with the
    // framework's SetUp, and the last SetUp with its final TearDown. The counter of ended programs
    // is set back by hand to count this case alone.
    TearDown();
    SetUp();
    ended = 0;
    BuildData({}, {}, "000010", c.missing);
    MASTER& m = Start(c.contract, c.parameter ? QString(c.parameter) : QString());
    // A failed start shows one message and ends the program once, naming the selection program of
    // its own side with a blank parameter of 60 characters.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Shown().size(), 1);
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, c.program);
    EXPECT_EQ(h.parameter, Fit(c.handedBack, 60));
    EXPECT_EQ(h.line4, "");
    EXPECT_FALSE(m.CmdExit->isEnabled());
  }
}

TEST_F(SpecificationTest, MissingLanguageFileIsReportedAndTheEntryOpens) {
  BuildData(CustomerHeads());
  // The file has to go after BuildData and before Start, since it is the start that misses it.
  // Unlike a missing data file this does not end the program: one message at level 2, then the
  // entry opens as usual.
  QFile::remove(ws->Host("C:\\WINNOLT\\SYSTEM\\LANGUAGE.DAT"));
  MASTER& m = Start(false);
  EXPECT_EQ(ended, 0);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
}

// ---- the number check ----

TEST_F(SpecificationTest, NumberCheckRefusesAcceptsAndWarnsAtEachBuildsLevel) {
  // One row is one specification and the messages its check must give, in order. Refused rows
  // leave the loop early, so their deleteOffered and noteState are not compared and hold filler
  // values.
  struct Case {
    const char* what;
    bool contract;
    SpecHead head;
    QStringList notes;
    QList<std::pair<QString, int>> messages;  // text, level
    bool accepted;
    bool deleteOffered;
    const char* noteState;
  };
  // All rows use number 000030, which lies above the last allocated number 000010. No row expects
  // a warning for that, because the warning belongs to numbers that are not found.
  const QString n = "Angivet SPECIFIKATIONS-nummer '000030' ";
  const QString br = "\r\n\r\n";
  // The flags overlap on purpose of order: OIT is both production order and invoiced and must
  // report the order, while KIT is both contract and invoiced and must report the contract.
  // Changing the order of the checks changes which text comes first. The missing truck-load flag
  // gives the same text on both sides, but level 2 and no delete on the customer side against
  // level 1 and delete offered on the contract side.
  const Case cases[] = {
      {"production order before invoice", false, {"000030", "      ", "   ", "20221001", "OIT"}, {},
       {{n + U("tillhör PRODUKTIONS-order!") + br + "PRODUKTIONS-order: 004711", 2}}, false, false, "N"},
      {"customer side: contract flag", false, {"000030", "004500", "001", "20221001", "KIT"}, {},
       {{n + U("tillhör KUND-kontrakt!") + br + "KONTRAKT-nummer: 004500", 2}}, false, false, "N"},
      {"invoiced", false, {"000030", "      ", "   ", "20221001", "IT"}, {},
       {{n + U("tillhör FAKTURA redan!") + br + "FAKTUA-nummer: 000077", 2}}, false, false, "N"},
      {"customer side: contract number", false, {"000030", "004500", "   ", "20221001", "T"}, {},
       {{n + "har KONTRAKT tilldelat!" + br + "KONTRAKT-nummer: 004500", 2}}, false, false, "N"},
      {"customer side: call-off number", false, {"000030", "      ", "002", "20221001", "T"}, {},
       {{n + "har AVROP tilldelat!" + br + "AVROPS-nummer: 002", 2}}, false, false, "N"},
      {"contract side: other contract", true, {"000030", "004600", "001", "20221001", "KT"}, {},
       {{n + "har EJ samma KONTRAKT-nummer!" + br + "KONTRAKT-nummer: 004600", 2}}, false, false, "N"},
      {"contract side: other call-off", true, {"000030", "004500", "002", "20221001", "KT"}, {},
       {{n + "har EJ samma AVROPS-nummer!" + br + "AVROPS-nummer: 002", 2}}, false, false, "N"},
      {"contract side: production order", true, {"000030", "004500", "001", "20221001", "KOT"}, {},
       {{n + U("tillhör PRODUKTIONS-order!") + br + "PRODUKTIONS-order: 004711", 2}}, false, false, "N"},
      {"customer side: printed, truck-loaded, notes 01 02", false, {"000030", "      ", "   ", "20221001", "PT"},
       {NoteText("000030", "01"), NoteText("000030", "02")},
       {{n + U("är UTSKRIVET redan!"), 1}}, true, true, "F"},
      {"customer side: not truck-loaded, note 00", false, {"000030", "      ", "   ", "20221001", ""},
       {NoteText("000030", "00")},
       {{n + U("är EJ typ TRUCK-lastat!"), 2}}, true, false, "E"},
      {"contract side: not truck-loaded, production-order note only", true,
       {"000030", "004500", "001", "20221001", "K"}, {NoteText("000030", "01", true)},
       {{n + U("är EJ typ TRUCK-lastat!"), 1}}, true, true, "N"},
      {"contract side: other call-off of a contract without call-offs", true,
       {"000030", "004600", "009", "20221001", "KT"}, {}, {}, true, true, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    ended = 0;
    BuildData({c.head}, c.notes);
    // The row's description chooses the contract: the word "without" starts it on 004600 call-off
    // 001, otherwise the default applies. Rewording that row, or using the word in another
    // contract row, changes what is tested. The head there has call-off 009 and is still accepted,
    // as the contract has no call-offs.
    MASTER& m = Start(c.contract, c.contract && QString(c.what).contains("without") ? "004600001" : QString());
    ASSERT_EQ(ended, 0);
    Type(m, "30");
    // The size is asserted, not merely expected, because the loop below indexes both lists with
    // the same counter.
    ASSERT_EQ(Shown().size(), c.messages.size()) << Texts().join('|').toStdString();
    for (int i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(Shown()[i].text, c.messages[i].first);
      EXPECT_EQ(Shown()[i].level, c.messages[i].second);
    }
    if (!c.accepted) {
      EXPECT_EQ(m.WriteType(), 0);
      EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
      EXPECT_TRUE(m.TxtNmmr->text().isEmpty());
      // Nothing keeps a refused specification: another program can take it at once.
      LockPeer peer(kHeads, "001S000030");
      EXPECT_EQ(peer.LockStatus(), 0);
      continue;
    }
    EXPECT_EQ(m.WriteType(), 2);
    EXPECT_EQ(m.SpecNumber(), "000030");
    EXPECT_EQ(m.TxtNmmr->text(), "000030");
    EXPECT_EQ(BackColor(m.TxtNmmr), kLightGreen);
    EXPECT_EQ(m.CmdBort->isEnabled(), c.deleteOffered);
    EXPECT_EQ(BackColor(m.CmdBort), c.deleteOffered ? kSalmon : color::kGrey);
    // The state follows from the notes stored for the number: 01 and 02 give F, 00 alone gives E,
    // and none gives N. A note belonging to a production order does not count, so that row also
    // stays at N.
    EXPECT_EQ(m.NoteState(), c.noteState);
    EXPECT_EQ(m.focusWidget(), m.CmdKlar);
    EXPECT_EQ(m.NoteNumber(), "00");
    EXPECT_TRUE(m.CmdBryt->isEnabled());
    EXPECT_FALSE(m.CmdExit->isEnabled());
    // Held open: another program finds it locked.
    LockPeer peer(kHeads, "001S000030");
    EXPECT_NE(peer.LockStatus(), 0);
  }
}

TEST_F(SpecificationTest, AcceptedSpecificationShowsItsCodesPaintedWhenNextGetsTheFocus) {
  // The four codes differ from the defaults N, N and 2 seen for a new specification, so a form
  // that kept its defaults would fail. Read in field order, split J, certification F, activation N
  // and logo 3 make up "JFN3" below.
  SpecHead h{"000030", "      ", "   ", "20221001", "T"};
  h.split = "J";
  h.certification = "F";
  h.activation = "N";
  h.logo = "3";
  BuildData({h});
  MASTER& m = Start(false);
  Type(m, "000030", false);  // the sixth digit starts the check
  ASSERT_EQ(m.WriteType(), 2);
  EXPECT_EQ(m.TxtFskod->text() + m.TxtPfkod->text() + m.TxtCfkod->text() + m.TxtLogga->text(), "JFN3");
  EXPECT_EQ(m.ReceivedIdentity(), Fit("REF-000030", 15));
  EXPECT_TRUE(m.TxtFskod->isEnabled());
  EXPECT_EQ(BackColor(m.TxtFskod), color::kGreen);
  EXPECT_EQ(BackColor(m.TxtPfkod), 0x800080u);
  EXPECT_EQ(BackColor(m.TxtCfkod), color::kDarkRed);
  EXPECT_EQ(BackColor(m.TxtLogga), 0xEBEDCDu);
  EXPECT_EQ(ForeColor(m.TxtLogga), color::kBlack);
  EXPECT_EQ(StatusText(), U("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  EXPECT_FALSE(m.CmdSpara->isEnabled());
  EXPECT_TRUE(m.CmdPkod->isEnabled());
  EXPECT_EQ(BackColor(m.CmdProg), 0xEBEDCDu);
  EXPECT_FALSE(m.TidVisa->isActive());  // VEK00103 never leaves an open specification by the timer
}

TEST_F(SpecificationTest, TypedNumberNotFoundWarnsAboveTheLastAndCreatesOnYes) {
  BuildData({});
  MASTER& m = Start(false);
  // Answers are taken in the order the dialogs appear: close for the warning, then yes for the
  // question. They must be queued before the keys are sent, because the dialogs open and close
  // while the key press is still being handled.
  dialogs::PushAnswer(dialogs::kClose);
  dialogs::PushAnswer(dialogs::kYes);
  // The entry is filled out to 000012. With 000010 as the last number, 000011 would be the next in
  // turn, so 12 is warned about; the warning does not stop the creation, which rests on the
  // question after it.
  Type(m, "12");
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '000012' är STÖRRE än SENASTE tillåtna "
                               "SPECITIKATIONS-nummer!\r\n\r\nSENASTE nummer: 000010"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[1].kind, DialogKind::Question);
  EXPECT_EQ(Shown()[1].text, U("Skall DATA-posten '000012' skapas NY till SPECIFIKATIONS-registret?"));
  EXPECT_EQ(m.WriteType(), 1);
  EXPECT_EQ(m.SpecNumber(), "000012");
  EXPECT_EQ(BackColor(m.TxtNmmr), kLightRed);
  // A new specification puts the focus on the first code field, left empty to be filled in,
  // whereas an existing one goes straight to the button for the next program.
  EXPECT_EQ(m.focusWidget(), m.TxtFskod);
  EXPECT_TRUE(m.TxtFskod->text().isEmpty());
  EXPECT_EQ(m.TxtPfkod->text() + m.TxtCfkod->text() + m.TxtLogga->text(), "NN2");
  EXPECT_EQ(QemLshd().documentText1, Fit("Text ett", 50));
  EXPECT_EQ(QemLshd().documentText2, Fit("Text tre", 50));
  EXPECT_EQ(QemLshd().deliveryCountryCode, "SE");
  EXPECT_EQ(StoredCompanyNumber(), "000010");  // the counter is not touched on this path

  // One above the last: no warning; [Nej] goes back to the entry.
  TearDown();
  SetUp();
  ended = 0;
  BuildData({});
  MASTER& again = Start(false);
  dialogs::PushAnswer(dialogs::kNo);
  Type(again, "11");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Question);
  EXPECT_EQ(again.WriteType(), 0);
  EXPECT_EQ(again.focusWidget(), again.TxtNmmr);
}

TEST_F(SpecificationTest, AllocationProposesTheNextNumberAndWritesItOnYesOnly) {
  // "last" is the counter before the allocation and "stored" the counter after it. They stay equal
  // on [Nej] though 000011 was proposed, so the proposal alone writes nothing. After 999999 the
  // count goes round to 000001, skipping zero.
  struct Case {
    const char* what;
    const char* last;
    const char* typed;  // nothing, or zeros
    int answer;
    const char* proposed;
    const char* stored;
  };
  const Case cases[] = {
      {"empty, [Ja]", "000010", "", dialogs::kYes, "000011", "000011"},
      {"zeros, [Ja]", "000010", "000000", dialogs::kYes, "000011", "000011"},
      {"after 999999", "999999", "", dialogs::kYes, "000001", "000001"},  // never 000000
      {"[Nej]", "000010", "", dialogs::kNo, "000011", "000010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    ended = 0;
    BuildData({}, {}, c.last);
    MASTER& m = Start(false);
    dialogs::PushAnswer(c.answer);
    // An empty entry is sent with the accept button. Six zeros start the check on the last digit,
    // so no Enter follows, and both ways must lead to the same allocation.
    if (QString(c.typed).isEmpty()) QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
    else Type(m, c.typed, false);
    ASSERT_EQ(Shown().size(), 1) << Texts().join('|').toStdString();
    EXPECT_EQ(Shown()[0].text,
              "Skall DATA-posten '" + QString(c.proposed) + U("' skapas NY till SPECIFIKATIONS-registret?"));
    EXPECT_EQ(StoredCompanyNumber(), c.stored);
    if (c.answer == dialogs::kYes) {
      EXPECT_EQ(m.WriteType(), 1);
      EXPECT_EQ(m.SpecNumber(), c.proposed);
      EXPECT_EQ(m.LblVisas->text(), c.proposed);
      EXPECT_EQ(BackColor(m.TxtNmmr), kLightRed);
    } else {
      EXPECT_EQ(m.WriteType(), 0);
      EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
    }
    // The company record is free again at once, on either answer.
    LockPeer peer(kCompanyFile, "001");
    EXPECT_EQ(peer.LockStatus(), 0);
  }
}

TEST_F(SpecificationTest, AllocatedNumberInUseIsReportedAndTheCounterStaysAdvanced) {
  // The counter stands at 000010 while 000011 already exists, so the number proposed next is
  // taken.
  BuildData({{"000011", "      ", "   ", "20221011", "I"}});
  MASTER& m = Start(false);
  dialogs::PushAnswer(dialogs::kYes);
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_TRUE(Shown()[1].text.startsWith(U("Angiven SPECIFIKATIONS-nyckel FINNS redan SKAPAD som DATABAS-nyckel!")));
  EXPECT_EQ(Shown()[1].level, 2);
  // The counter is written before the collision is found and is not set back. That is what lets
  // the second attempt move on to 000012 instead of meeting 000011 again.
  EXPECT_EQ(StoredCompanyNumber(), "000011");
  EXPECT_EQ(m.WriteType(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  // The next allocation proposes the number after it.
  dialogs::PushAnswer(dialogs::kYes);
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  EXPECT_EQ(m.SpecNumber(), "000012");
  EXPECT_EQ(m.WriteType(), 1);
}

TEST_F(SpecificationTest, TypedDigitsOnlyAndThePadStopsAtSix) {
  BuildData({});
  MASTER& m = Start(false);
  QTest::keyClicks(m.TxtNmmr, "1a");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].kind, DialogKind::Box);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Angivet TECKEN-värde [ a ] är EJ tillåtet!")));
  EXPECT_EQ(m.TxtNmmr->text(), "1");
  // The record of shown dialogs is emptied so that Shown()[0] further down is the next dialog and
  // not the refused character.
  dialogs::Clear();
  m.TxtNmmr->clear();
  // Five zeros stay one short of a full number, so nothing is checked yet. The following 5 makes
  // 000005, which is below the last number and not found: the question comes alone, without the
  // warning.
  for (int d : {0, 0, 0, 0, 0}) QTest::mouseClick(m.CmdNmr[d], Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "00000");
  EXPECT_TRUE(m.CmdSudda->isEnabled());
  dialogs::PushAnswer(dialogs::kNo);
  QTest::mouseClick(m.CmdNmr[5], Qt::LeftButton);  // the sixth presses [Klart]
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Skall DATA-posten '000005' skapas NY till SPECIFIKATIONS-registret?"));
}

// ---- the list ----

TEST_F(SpecificationTest, StepsThroughTheListFirstPressShowsTheCurrentEntry) {
  // VEK00103: highest first; [UPP] goes up in number, the first press of the run stays.
  BuildData(CustomerHeads());
  MASTER& m = Start(false);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "000007");
  EXPECT_EQ(m.CboNmmr->currentText(), "000007 20221007");
  // A step only fills in the number and moves the focus to the accept button. The specification is
  // not read or locked until that button is pressed, as at the end of this run.
  EXPECT_EQ(m.focusWidget(), m.CmdSpara);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "000005");
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  // Two presses from 000005: the first reaches 000003, the second finds no lower entry and must
  // not wrap round to the top.
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "000003");  // the lowest stays
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "000005");
  // Back in the entry, the next press already moves from index 0 (VEK00103: once a run).
  m.TxtNmmr->setFocus();
  EXPECT_EQ(m.ListIndex(), 0);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "000005");
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.TxtNmmr->text(), "000007");  // the highest stays
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  EXPECT_EQ(m.WriteType(), 2);
  EXPECT_EQ(m.SpecNumber(), "000007");

  // VEK00201: lowest first; [UPP] goes up; the first press after every opening stays.
  TearDown();
  SetUp();
  ended = 0;
  BuildData(ContractHeads());
  MASTER& c = Start(true);
  // The contract list runs the other way, with index 0 as 000020, yet [UPP] still means a higher
  // number. The presses give 000020, 000022 and again 000022 at the end of the list.
  QTest::mouseClick(c.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(c.TxtNmmr->text(), "000020");
  QTest::mouseClick(c.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(c.TxtNmmr->text(), "000022");
  QTest::mouseClick(c.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(c.TxtNmmr->text(), "000022");
  // Returning to the entry puts the list back on its first entry, so the next press shows 000020
  // although the run had stopped on 000022.
  c.TxtNmmr->setFocus();
  QTest::mouseClick(c.CmdNer, Qt::LeftButton);
  EXPECT_EQ(c.TxtNmmr->text(), "000020");
}

TEST_F(SpecificationTest, EmptyListLeavesTheListAndArrowsDisabled) {
  // With no specifications there is nothing to choose or step through, so the list and both arrows
  // must stay closed even though the start succeeded.
  BuildData({});
  MASTER& m = Start(true);
  EXPECT_EQ(m.ListSize(), 0);
  EXPECT_FALSE(m.CboNmmr->isEnabled());
  EXPECT_FALSE(m.CmdUpp->isEnabled());
  EXPECT_FALSE(m.CmdNer->isEnabled());
}

TEST_F(SpecificationTest, ListTextIsTakenAsTheNumber) {
  // A null "keyed" and an empty one mean different things: null chooses an entry from the
  // drop-down, while empty sends no characters and then Enter. Accepted cases use 000005, which is
  // truck-loaded and not printed, so its check gives no message; 000007 would give one for the
  // missing truck load.
  struct Case {
    const char* what;
    const char* keyed;
    bool enter;
    const char* checked;  // "" when refused before the check
    const char* message;
  };
  const Case cases[] = {
      {"six characters at once", "000005", false, "000005", nullptr},
      {"fewer with Enter", "5", true, "000005", nullptr},
      {"an entry chosen with its date gives its first six", nullptr, true, "000005", nullptr},
      {"a non-digit is refused", "12x", true, "", "Angivet TECKEN-värde [ x ] är EJ tillåtet!"},
      {"blank with Enter", "", true, "", "Tryck ENDAST med ENTER tillåts EJ för GODKÄNT indata!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    ended = 0;
    BuildData(CustomerHeads());
    MASTER& m = Start(false);
    m.CboNmmr->setFocus();
    EXPECT_EQ(BackColor(m.CboNmmr), color::kYellow);
    EXPECT_EQ(StatusText(), U("Välj SPECIFIKATION med [UPP]/[NER] och [ENTER] accepterar!"));
    if (c.keyed) QTest::keyClicks(m.CboNmmr->lineEdit(), c.keyed);
    else m.CboNmmr->setCurrentIndex(1);  // the drop-down's choice: number, blank, date
    if (c.enter) QTest::keyClick(m.CboNmmr->lineEdit(), Qt::Key_Return);
    if (QString(c.checked).isEmpty()) {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_TRUE(Shown()[0].text.startsWith(U(c.message))) << Shown()[0].text.toStdString();
      EXPECT_EQ(m.WriteType(), 0);
      // A refused text leaves the focus in the list so that it can be corrected there, in contrast
      // to a refused number check, which goes back to the number field.
      EXPECT_TRUE(m.CboNmmr->hasFocus());
      continue;
    }
    EXPECT_EQ(m.WriteType(), 2);
    EXPECT_EQ(m.SpecNumber(), c.checked);
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
  }
}

// ---- [AvBryt], [Tillägg], [ÅTER], idle timer ----

TEST_F(SpecificationTest, AbortReleasesAnOpenSpecificationAndTheNextCheckReads) {
  BuildData(CustomerHeads());
  MASTER& m = Start(false);
  Type(m, "7");
  ASSERT_EQ(m.WriteType(), 2);
  QTest::mouseClick(m.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(m.WriteType(), 0);
  EXPECT_EQ(Frame().abortFlag, 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  {
    LockPeer peer(kHeads, "001S000007");
    EXPECT_EQ(peer.LockStatus(), 0);
  }
  // Specification 000007 is not truck-loaded and left a message behind; clearing it keeps the next
  // check apart from the first.
  dialogs::Clear();
  Type(m, "5");
  EXPECT_EQ(m.WriteType(), 2);
  EXPECT_EQ(m.SpecNumber(), "000005");

  // A new one (nothing locked), then a check that reads.
  dialogs::PushAnswer(dialogs::kYes);
  TearDown();
  SetUp();
  ended = 0;
  BuildData(ContractHeads());
  MASTER& c = Start(true);
  dialogs::PushAnswer(dialogs::kYes);
  Type(c, "40");
  ASSERT_EQ(c.WriteType(), 1);
  EXPECT_TRUE(c.CmdBryt->isEnabled());
  // The headless platform leaves the question form's window active after it closed.
  c.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&c, 2000));
  QTest::mouseClick(c.CmdBryt, Qt::LeftButton);
  EXPECT_EQ(c.WriteType(), 0);
  EXPECT_TRUE(c.TxtNmmr->text().isEmpty()) << c.TxtNmmr->text().toStdString();
  EXPECT_EQ(c.focusWidget(), c.TxtNmmr);
  Type(c, "20");
  EXPECT_EQ(c.WriteType(), 2) << Texts().join('|').toStdString();
}

TEST_F(SpecificationTest, TillaggHandsOverContractAndCallOffOrBlanks) {
  for (const char* parameter : {"004500001", "004600007"}) {
    SCOPED_TRACE(parameter);
    TearDown();
    SetUp();
    ended = 0;
    BuildData(ContractHeads());
    MASTER& m = Start(true, parameter);
    // Contract 004500 runs with call-offs and hands over all nine characters with kind J. Contract
    // 004600 does not: its 007 is replaced by three blanks and the kind is N, so the next program
    // never sees a call-off the contract has no use for.
    const bool callOffs = QString(parameter).startsWith("004500");
    m.CmdXtra->setFocus();
    EXPECT_EQ(StatusText(), U("Tryck [TILLÄGG] för REGISTRERING av NY extra KONTRAKT-position!"));
    QTest::mouseClick(m.CmdXtra, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    const HandedOver h = ReadHandOver();
    EXPECT_EQ(h.program, "VEK00205");
    EXPECT_EQ(h.parameter, Fit(callOffs ? "004500001" : "004600   ", 60));
    EXPECT_EQ(h.kind, callOffs ? "J" : "N");
    EXPECT_EQ(h.line4, "");
  }
  // Not offered once a specification is open.
  TearDown();
  SetUp();
  ended = 0;
  BuildData(ContractHeads());
  MASTER& m = Start(true);
  Type(m, "20");
  EXPECT_FALSE(m.CmdXtra->isEnabled());
}

TEST_F(SpecificationTest, ReturnHandsBackTheCustomersCountryAndGroupOrNothing) {
  BuildData(CustomerHeads());
  MASTER& m = Start(false);
  m.CmdExit->setFocus();
  EXPECT_EQ(StatusText(), U("Tryck [ÅTER] för ANROP av SELEKTERA-programmet!"));
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  HandedOver h = ReadHandOver();
  EXPECT_EQ(h.program, "VEK00102");
  // On both sides the parameter is 60 blanks, so the selection program gets no earlier choice
  // back; the sides differ in the program they name.
  EXPECT_EQ(h.parameter, QString(60, ' '));
  EXPECT_EQ(h.line4, "");

  TearDown();
  SetUp();
  ended = 0;
  BuildData(ContractHeads());
  MASTER& c = Start(true);
  QTest::mouseClick(c.CmdExit, Qt::LeftButton);
  h = ReadHandOver();
  EXPECT_EQ(h.program, "VEK00200");
  EXPECT_EQ(h.parameter, QString(60, ' '));
}

TEST_F(SpecificationTest, IdleCountdownLeavesFromTheEntryAndOnlyTheContractSideFromAnOpenSpecification) {
  for (bool contract : {false, true}) {
    SCOPED_TRACE(contract ? "VEK00201" : "VEK00103");
    TearDown();
    SetUp();
    ended = 0;
    BuildData(contract ? ContractHeads() : CustomerHeads());
    MASTER& m = Start(contract);
    // The timer's handler is called directly, so the test doesn't wait for real time. The first
    // call shows the full countdown of 240.
    m.TidVisa_Timer();
    EXPECT_EQ(m.LblWaits->text(), "240");
    Type(m, contract ? "20" : "7");
    ASSERT_EQ(m.WriteType(), 2);
    EXPECT_EQ(m.TidVisa->isActive(), contract);
    // The counter is moved to the end of the countdown instead of ticking 240 times. The call that
    // shows 0 does not leave yet; leaving takes one more tick. On the customer side no such tick
    // comes, as the timer stopped when the specification was opened.
    Frame().idleCounter = 240;
    m.TidVisa_Timer();
    EXPECT_EQ(m.LblWaits->text(), "0");
    EXPECT_EQ(ended, 0);
    if (contract) m.TidVisa_Timer();  // the timer is running: the next tick leaves
    EXPECT_EQ(ended, contract ? 1 : 0);
  }
}

// ---- a second program ----

TEST_F(SpecificationTest, SpecificationOpenElsewhereOffersAbortAndBackToTheEntry) {
  BuildData(CustomerHeads());
  MASTER& m = Start(false);
  // The peer must hold the record before the number is typed, and its status is asserted first:
  // without the lock the form would simply open the specification and the test would say nothing.
  LockPeer peer(kHeads, "001S000007");
  ASSERT_EQ(peer.LockStatus(), 0);
  dialogs::PushAnswer(dialogs::kAbort);
  Type(m, "7");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Nyckel '001S000007' är LÅST av ANNAT program!")));
  EXPECT_TRUE(Shown()[0].abortShown);
  EXPECT_EQ(m.WriteType(), 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_EQ(m.CboNmmr->count(), 3);  // the list read again
}

// Another workstation's allocation on its own open file: the company read under its lock,
// 354:6 written (which lets go of the lock).
void OtherWorkstationAllocates(const QString& number) {
  using namespace vek::rm;
  // The position block carries the state of the open file between calls, so the same block must go
  // unchanged from open to close.
  char block[128] = {};
  char data[1024] = {};
  short length = 0;
  QByteArray path = ToCp1252(vek::test::DataFile("\\SYS\\SYS-FRTG.BTR"));
  // The open call takes the path in the key buffer. Filling it with zero bytes to 256 keeps the
  // path terminated and the stated length of 255 inside the buffer.
  path.resize(256, '\0');
  // A failed assertion returns from this function alone; the calling test runs on with a failure
  // recorded.
  ASSERT_EQ(BTRCALL(kOpen, block, data, length, path.data(), 255, -32), 0);
  QByteArray key("001");
  length = kCompanyRecordLength;
  // The read takes the lock in the same call, so no other program can change the number between
  // reading and writing it.
  ASSERT_EQ(BTRCALL(kGetEqual + kLockBias, block, data, length, key.data(), 3, 0), 0);
  // Offset 353 is position 354 counted from 1. Six bytes are copied without a check, so the number
  // must have six digits; the rest of the record goes back as it was read.
  std::memcpy(data + 353, number.toLatin1().constData(), 6);
  // The length is set again because the calls use it both ways: the buffer's size going in, the
  // record's actual length coming out.
  length = kCompanyRecordLength;
  EXPECT_EQ(BTRCALL(kUpdate, block, data, length, key.data(), 3, 0), 0);
  length = 0;
  BTRCALL(kClose, block, data, length, key.data(), 0, 0);
}

TEST_F(SpecificationTest, TwoAllocationsAtOnceGetDifferentNumbers) {
  BuildData({});
  MASTER& m = Start(false);
  // The other workstation holds the company record while it allocates 000011.
  auto peer = std::make_unique<LockPeer>(kCompanyFile, "001");
  ASSERT_EQ(peer->LockStatus(), 0);
  int waits = 0;
  // A handler replaces the queued answers because the other workstation has to act while the lock
  // message is showing. The button press below does not return until the whole exchange is over,
  // so everything the handler refers to is still alive.
  dialogs::SetHandler([&](const ShownDialog& d) {
    if (d.kind != DialogKind::Message) return dialogs::kYes;
    ++waits;
    EXPECT_TRUE(d.text.startsWith(U("Nyckel '001' är LÅST av ANNAT program!"))) << d.text.toStdString();
    // Normally one wait is enough. Should the record stay locked, the fourth message is answered
    // with abort, so the test fails instead of repeating for ever.
    if (waits > 3) return dialogs::kAbort;
    // While waiting for the company record abort is not offered, unlike for a specification open
    // elsewhere.
    EXPECT_FALSE(d.abortShown);
    // It writes its number and lets go; this workstation reads again after [STÄNG].
    peer.reset();
    OtherWorkstationAllocates("000011");
    return dialogs::kClose;
  });
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  EXPECT_EQ(waits, 1);
  // The counter went from 000010 to 000011 during the wait. Getting 000012 proves that the record
  // was read again after the lock was freed; a number worked out from the old value would have
  // been 000011 a second time.
  EXPECT_EQ(m.SpecNumber(), "000012");
  EXPECT_EQ(StoredCompanyNumber(), "000012");
}

}  // namespace
