// The contract and call-off selection driven headless through its named controls: the start
// and its failure, the contract list and the heads it rewrites, every way of entering a number,
// the checks, the index repair of a chosen contract and call-off, [Nästa], [AvBryt] and a
// listed head locked by another program.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "tests/frame/FaultyBackend.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00200/ContractFixture.h"
#include "tests/support/Tap.h"

using namespace vek;
using namespace vek::test;

namespace {

class ContractSelectionTest : public ContractTest {};

TEST_F(ContractSelectionTest, AFailedStartStepPressesMenyn) {
  Data({{"000010"}});
  QFile::remove(ws->Host(kKtkiFile));
  Start();
  EXPECT_EQ(ended, 1);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_EQ(WrittenProgram(), "VEK00000");
  EXPECT_EQ(Cut(HandOverLines().value(2), 68, 1), "U");
  EXPECT_EQ(WrittenParameter(), QString(60, ' '));
}

TEST_F(ContractSelectionTest, ListsCurrentContractsHighestFirstAndRewritesEachListedHead) {
  const QList<Contract> contracts = {
      {"000010"},
      {"000011", "H"},
      {"000012", "P"},
      {"000013", "O"},
      {"000014", "U", "20220919"},  // ended 30 days ago
      {"000015", "N", "20220918"},  // 31 days
      {"000016", "L", ""},          // no end date: counted as a bad date, listed
      {"000017", "N", "20221231", "N", "000999"},  // no such customer
      {"000018", " ", "20221231", "J", "000102", U8("Eget Namn")},
  };
  Data(contracts);
  VEK00200::MASTER& m = Start();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Entries(m.CboKnmr), QStringList({"000018 20220901", "000016 20220901", "000014 20220901",
                                             "000010 20220901"}));
  EXPECT_EQ(m.LblAntal->text(), "4");
  ASSERT_EQ(Shown().size(), 2) << Texts().join("|").toStdString();
  EXPECT_TRUE(Shown()[0].text.startsWith(U8("Angiven ")) && Shown()[0].text.contains("SAKNAS"))
      << Shown()[0].text.toStdString();
  EXPECT_TRUE(Shown()[1].text.startsWith(U8("Modulen DIFFDATE för DIFFERENS får FELAKTIG parameter!")));
  EXPECT_TRUE(m.TxtKnmr->hasFocus());
  EXPECT_TRUE(m.CboKnmr->isEnabled());
  EXPECT_EQ(m.TxtKnmr->property("BackColor").toUInt(), color::kYellow);

  const QStringList stored = StoredRecords(kKthdFile);
  ASSERT_EQ(stored.size(), contracts.size());
  // Not listed: untouched.
  for (int i : {1, 2, 3, 5, 7}) EXPECT_EQ(stored[i], ContractText(contracts[i])) << i;
  // Listed: the customer's name, an empty address block filled from the customer, normalised codes.
  const QString h10 = stored[0];
  EXPECT_EQ(Cut(h10, 58, 30), Fit("Bygg AB", 30));
  EXPECT_EQ(Cut(h10, 246, 30), Fit("Bygg AB", 30));
  EXPECT_EQ(Cut(h10, 326, 25) + Cut(h10, 351, 25) + Cut(h10, 376, 20),
            Fit("Gata 000101", 25) + Fit("Post 000101", 25) + Fit("Land 000101", 20));
  EXPECT_EQ(Cut(h10, 907, 1), "J");
  const QString h18 = stored[8];
  EXPECT_EQ(Cut(h18, 58, 30), Fit(U8("Trä & Bygg HB"), 30));
  EXPECT_EQ(Cut(h18, 246, 30), Fit(U8("Eget Namn"), 30));
  EXPECT_EQ(Cut(h18, 326, 25), QString(25, ' '));
  EXPECT_EQ(Cut(h18, 907, 1) + Cut(h18, 910, 1) + Cut(h18, 928, 1), "NNJ");

  // The next start: the name follows the customer register, the address filled once stays.
  Close();
  dialogs::Clear();
  Customer changed;
  changed.identity = "000101";
  changed.name = "Nya Bygg AB";
  QFile::remove(ws->Host(kCustomerFile));
  ws->CreateDataFile(kCustomerFile, 506, 23, {CustomerText(changed)});
  Start();
  const QString again = StoredRecords(kKthdFile)[0];
  EXPECT_EQ(Cut(again, 58, 30), Fit("Nya Bygg AB", 30));
  EXPECT_EQ(Cut(again, 246, 30), Fit("Bygg AB", 30));
  EXPECT_EQ(Cut(again, 907, 1), "N");
}

TEST_F(ContractSelectionTest, AFailedRewriteEndsTheListingWithNothingToChoose) {
  Data({{"000010"}, {"000020"}});
  FaultyEngine engine([](const std::string& call) { return short(call == "Update" ? 2 : 0); });
  VEK00200::MASTER& m = Start();
  EXPECT_TRUE(m.ListingFailed());
  ASSERT_EQ(Shown().size(), 1);  // the frame's status message, nothing more
  EXPECT_EQ(Entries(m.CboKnmr), QStringList{"000020 20220901"});
  for (QWidget* w : std::initializer_list<QWidget*>{m.TxtKnmr, m.CboKnmr, m.CmdKlar, m.CmdExit, m.CmdNmr[1]})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(ended, 0);
}

TEST_F(ContractSelectionTest, NoContractToListLeavesOnlyMenyn) {
  Data({{"000011", "H"}, {"000015", "N", "20220101"}});
  VEK00200::MASTER& m = Start();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U8("För REGISTRERING av SPECIFIKATION finns EJ några KONTRAKT-nummer!"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_TRUE(m.CmdExit->hasFocus());
  for (QWidget* w : std::initializer_list<QWidget*>{m.TxtKnmr, m.CboKnmr, m.TxtAnmr, m.CmdKlar, m.CmdUpp,
                                                    m.CmdSpara, m.CmdNmr[1]})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  Click(m.CmdExit);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(WrittenProgram(), "VEK00000");
}

// [Rensa] takes no focus: the contract field kept it and is entered again, yellow, its list
// stepping from the start.
TEST_F(ContractSelectionTest, RensaEntersTheContractFieldAgain) {
  Data({{"000030"}, {"000020"}});
  VEK00200::MASTER& m = Start();
  ASSERT_TRUE(m.TxtKnmr->hasFocus());
  Click(m.CmdNer);
  Click(m.CmdNer);
  ASSERT_EQ(m.TxtKnmr->text(), "000020");
  ASSERT_TRUE(m.CmdSudda->isEnabled());
  m.Mf->clear();
  Tap(m.CmdSudda);
  EXPECT_EQ(m.TxtKnmr->text(), "");
  EXPECT_TRUE(m.TxtKnmr->hasFocus());
  EXPECT_EQ(BackColor(m.TxtKnmr), color::kYellow);
  EXPECT_EQ(m.Mf->text(), QString::fromUtf8("Tryck [0] eller [1] - [9] för TILLDELNING av KONTRAKT-nummer!"));
  Click(m.CmdNer);
  EXPECT_EQ(m.TxtKnmr->text(), "000030") << "the stepping begins anew";
}

TEST_F(ContractSelectionTest, PadTypingListTextAndArrowsAllReachTheCheck) {
  Data({{"000030"}, {"000020"}, {"000012"}});
  VEK00200::MASTER& m = Start();
  // The arrows: the first press shows entry 0 without moving, then never past either end.
  const struct {
    QPushButton* button;
    const char* shown;
  } steps[] = {{m.CmdNer, "000030"}, {m.CmdNer, "000020"}, {m.CmdNer, "000012"}, {m.CmdNer, "000012"},
               {m.CmdUpp, "000020"}, {m.CmdUpp, "000030"}, {m.CmdUpp, "000030"}};
  for (const auto& s : steps) {
    Click(s.button);
    EXPECT_EQ(m.TxtKnmr->text(), s.shown);
    EXPECT_EQ(m.LblAnamn->text(), Fit(QString("Bygge ") + s.shown, 15));
  }
  EXPECT_TRUE(m.CmdSpara->isEnabled());
  EXPECT_FALSE(m.CmdNmr[1]->isEnabled());
  Click(m.CmdSpara);
  EXPECT_EQ(m.ChosenContract(), "000030");
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_TRUE(m.CmdKlar->hasFocus());

  const std::function<void()> ways[] = {
      [&] { Pad("12"); Click(m.CmdSpara); },                     // pad and [Klart]
      [&] { Pad("000020"); },                                   // the pad fills the field
      [&] { QTest::keyClicks(m.TxtKnmr, "000012"); },           // typed to six digits
      [&] { QTest::keyClicks(m.TxtKnmr, "20"); Enter(m.TxtKnmr); },  // typed and Enter
      [&] { Click(m.CboKnmr); QTest::keyClicks(m.CboKnmr, "30"); Enter(m.CboKnmr); },  // list text and Enter
      [&] { Click(m.CboKnmr); QTest::keyClicks(m.CboKnmr, "000012"); },  // list text to six characters
  };
  const char* chosen[] = {"000012", "000020", "000012", "000020", "000030", "000012"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    Click(m.CmdBryt);  // back to the contract input
    ASSERT_TRUE(m.TxtKnmr->hasFocus());
    EXPECT_EQ(m.TxtKnmr->text(), "");
    ways[i]();
    EXPECT_EQ(m.TxtKnmr->text(), chosen[i]);
    EXPECT_TRUE(m.CmdKlar->hasFocus());
  }
  // A letter typed is refused and taken out again.
  Click(m.CmdBryt);
  QTest::keyClicks(m.TxtKnmr, "1x");
  EXPECT_EQ(m.TxtKnmr->text(), "1");
  EXPECT_EQ(Shown().size(), 1);
  // An empty list text is no choice.
  dialogs::Clear();
  Click(m.CboKnmr);
  Enter(m.CboKnmr);
  EXPECT_EQ(Shown().size(), 1);
  EXPECT_TRUE(m.CboKnmr->hasFocus());
}

TEST_F(ContractSelectionTest, ContractAndCallOffChecks) {
  Data({{"000012"},
        {"000016", "L"},
        {"000040", "U", "20220101"},                       // unlisted, but a type that may be chosen
        {"000041", "N", "20220101", "X"},                  // unlisted, code neither J nor N
        {"000042", "N", "20221231", "J"},                  // all its call-offs closed
        {"000043", "N", "20221231", "J"}},
       {CallOffText("000042", "001", "N", "J"), CallOffText("000043", "001"), CallOffText("000043", "002", "J")});
  VEK00200::MASTER& m = Start();
  dialogs::Clear();
  const QString br = "\r\n\r\n";
  struct Row {
    const char* keyed;
    QStringList messages;  // starts of the texts shown
    QString accepted;      // the contract taken, empty when refused
    short callOffs = 0;
  };
  const Row rows[] = {
      {"12", {}, "000012"},
      {"0", {}, ""},
      {"000000", {}, ""},
      {"99", {U8("Angiven 001K000099-nyckel SAKNAS som DATABAS-nyckel!")}, ""},
      {"16", {U8("Valt KONTRAKTS-nummer '000016' har EJ tillåten KONTRAKTS-typ!") + br + "KONTRAKTS-typ: L"}, ""},
      {"40", {}, "000040"},
      {"41", {"*"}, ""},
      {"42", {U8("För REGISTRERING av SPECIFIKATION finns EJ några AVROPS-nummer!")}, ""},
      {"43", {}, "000043", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keyed);
    if (m.CmdBryt->isEnabled()) Click(m.CmdBryt);
    dialogs::Clear();
    ASSERT_TRUE(m.TxtKnmr->hasFocus());
    QTest::keyClicks(m.TxtKnmr, row.keyed);
    if (m.TxtKnmr->hasFocus() && m.TxtKnmr->text() == row.keyed) Enter(m.TxtKnmr);
    ASSERT_EQ(Shown().size(), row.messages.size()) << Texts().join("|").toStdString();
    for (int i = 0; i < row.messages.size(); ++i) {
      if (row.messages[i] == "*") {
        EXPECT_EQ(Shown()[i].kind, DialogKind::Box);  // the J/N box alone
        continue;
      }
      EXPECT_TRUE(Shown()[i].text.startsWith(row.messages[i])) << Shown()[i].text.toStdString();
      EXPECT_EQ(Shown()[i].level, 2);
    }
    if (row.accepted.isEmpty()) {
      EXPECT_TRUE(m.TxtKnmr->hasFocus());
      EXPECT_EQ(m.TxtKnmr->text(), "");
      EXPECT_FALSE(m.CmdKlar->isEnabled());
    } else if (row.callOffs == 0) {
      EXPECT_EQ(m.ChosenContract(), row.accepted);
      EXPECT_TRUE(m.CmdKlar->hasFocus());
    } else {
      EXPECT_EQ(Entries(m.CboAnmr), QStringList({"001 20221001"}));  // 002 is closed
      EXPECT_TRUE(m.TxtAnmr->hasFocus());
    }
  }
  // A closed call-off is not offered but may be keyed; zero goes back silently, an unknown
  // number has no head.
  dialogs::Clear();
  Pad("0");
  Click(m.CmdSpara);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(m.TxtAnmr->hasFocus());
  QTest::keyClicks(m.TxtAnmr, "7");
  Enter(m.TxtAnmr);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(U8("Angiven 001A000043007-nyckel SAKNAS som DATABAS-nyckel!")));
  EXPECT_TRUE(m.TxtAnmr->hasFocus());
  QTest::keyClicks(m.TxtAnmr, "002");
  EXPECT_EQ(m.ChosenCallOff(), "002");
  EXPECT_EQ(m.LblVecka->text(), "045");
  EXPECT_EQ(m.LblDagen->text(), "20221101");
  EXPECT_TRUE(m.CmdKlar->hasFocus());
}

TEST_F(ContractSelectionTest, ChosenContractAndCallOffGetTheirIndexRecords) {
  Data({{"004500", "N", "20221231", "J"}},
       {CallOffText("004500", "001"), CallOffText("004500", "002")},
       {PositionText("004500", "001"), PositionText("004500", "002")},
       {CallOffPositionText("004500", "001", "001", "001"), CallOffPositionText("004500", "002", "002", "001")},
       {RecordText(kCallOffOrderIndexRecordLength, {{1, "001A004500002009001"}})});  // orphan
  VEK00200::MASTER& m = Start();
  QTest::keyClicks(m.TxtKnmr, "004500");
  EXPECT_EQ(StoredRecords(kKtkiFile), QStringList{"001SE100000101         K004500AB  20221019"});
  EXPECT_EQ(StoredRecords(kKtpiFile).size(), 2);
  EXPECT_TRUE(StoredRecords(kArpiFile).isEmpty());  // not before a call-off is chosen
  QTest::keyClicks(m.TxtAnmr, "001");
  EXPECT_EQ(StoredRecords(kArpiFile).size(), 2);  // call-off 002's too
  QStringList orders;
  for (const QString& r : StoredRecords(kArsnFile)) orders << r.left(19);
  EXPECT_EQ(orders, QStringList({"001A004500001001001", "001A004500002002001"}));
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
}

TEST_F(ContractSelectionTest, NextHandsContractAndCallOffToTheSpecification) {
  struct Row {
    QString keys;  // contract, then call-off
    QString parameter, code;
  };
  const Row rows[] = {{"000030", "000030   ", "N"}, {"004500002", "004500002", "J"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys.toStdString());
    Data({{"000030"}, {"004500", "N", "20221231", "J"}}, {CallOffText("004500", "002")});
    ended = 0;
    VEK00200::MASTER& m = Start();
    QTest::keyClicks(m.TxtKnmr, row.keys.left(6));
    if (row.keys.size() > 6) QTest::keyClicks(m.TxtAnmr, row.keys.mid(6));
    ASSERT_TRUE(m.CmdKlar->isEnabled());
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(WrittenProgram(), "VEK00201");
    EXPECT_EQ(WrittenParameter(), Fit(row.parameter, 60));
    EXPECT_EQ(Cut(HandOverLines().value(2), 64, 1), row.code);
    EXPECT_EQ(WrittenLine4Text(), "");
    EXPECT_EQ(HandOverLines().value(2).mid(68), "fri");  // the free text passes through
    Close();
    for (const QString& f : {kKthdFile, kKtkiFile, kArhdFile, kKtpdFile, kKtpiFile, kArpdFile, kArpiFile, kArsnFile})
      QFile::remove(ws->Host(f));
  }
}

TEST_F(ContractSelectionTest, AvbrytGoesBackToTheLastInputAndTheNextCheckReadsNormally) {
  Data({{"000030"}, {"004500", "N", "20221231", "J"}}, {CallOffText("004500", "001"), CallOffText("004500", "002")});
  VEK00200::MASTER& m = Start();
  QTest::keyClicks(m.TxtKnmr, "004500");
  QTest::keyClicks(m.TxtAnmr, "001");
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  Click(m.CmdBryt);
  EXPECT_TRUE(m.TxtAnmr->hasFocus());
  EXPECT_EQ(m.TxtAnmr->text(), "");
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_EQ(Frame().abortFlag, 0);
  QTest::keyClicks(m.TxtAnmr, "002");
  EXPECT_EQ(m.ChosenCallOff(), "002");
  EXPECT_EQ(m.LblDagen->text(), "20221101");

  // From the call-off input back to the contract input: the whole list again.
  Click(m.CmdBryt);
  Click(m.CmdBryt);
  EXPECT_TRUE(m.TxtKnmr->hasFocus());
  Click(m.CmdNer);
  Click(m.CmdNer);
  EXPECT_EQ(m.TxtKnmr->text(), "000030");
  Click(m.CmdSpara);
  EXPECT_EQ(m.ChosenContract(), "000030");
  EXPECT_TRUE(m.CmdKlar->hasFocus());
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
}

TEST_F(ContractSelectionTest, AListedHeadHeldByAnotherProgramIsWaitedFor) {
  Data({{"000010"}, {"000020"}});
  auto peer = std::make_unique<LockPeer>(kKthdFile, "001K000020");
  ASSERT_EQ(peer->LockStatus(), 0);
  int waits = 0;
  dialogs::SetHandler([&](const ShownDialog& d) {
    ++waits;
    EXPECT_TRUE(d.text.startsWith(U8("Nyckel '001K000020' är LÅST av ANNAT program!"))) << d.text.toStdString();
    EXPECT_FALSE(d.abortShown);
    if (waits == 2) peer.reset();  // lets go after the second [STÄNG]
    return dialogs::kClose;
  });
  VEK00200::MASTER& m = Start();
  EXPECT_EQ(waits, 2);
  EXPECT_EQ(m.ContractCount(), 2);
  EXPECT_EQ(Cut(StoredRecords(kKthdFile)[1], 58, 30), Fit("Bygg AB", 30));
  EXPECT_TRUE(m.TxtKnmr->hasFocus());
}

}  // namespace
