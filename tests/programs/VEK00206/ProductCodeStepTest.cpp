// The product-code step driven headless through its named controls: the lists filled at start
// and a failed start, the four codes keyed, typed, picked and looked up, the paging, [AvBryt],
// [Nästa] to the dimension step and [ÅTER] to the position number, and no lock held.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "programs/VEK00206/MASTER.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00206/ProductStepFixture.h"
#include "tests/support/Tap.h"

using namespace vek;
using namespace vek::test;

namespace {

// Every test lays out the files with Data before it calls Start, because the form reads the
// contract, the customer and the code registers while it loads.
class ProductCodeStepTest : public ProductStepTest<VEK00206::MASTER> {
 protected:
  QString ProgramName() const override { return "VEK00206"; }
};

// The default registers are complete, so the step must open without a message and wait in state 1,
// the species.
TEST_F(ProductCodeStepTest, StartFillsTheListsAndAsksForTheSpecies) {
  Data(ProductData());
  VEK00206::MASTER& m = Start("004500   003");
  EXPECT_EQ(ended, 0);
  // The species register holds 1, 7, F and G, but the list offers just the two letters. A digit
  // entry stands for another species and can be typed, not picked.
  EXPECT_EQ(Items(m.CboTskd), QStringList({"F FURU", "G GRAN"}));
  EXPECT_EQ(Items(m.CboKtkd), QStringList({"02 KVINTA", "05 FEMMA", "12 TOLVA"}));
  EXPECT_EQ(Items(m.CboFtkd), QStringList({U8("00 OTORKAT"), U8("18 TORKAT 18%")}));
  EXPECT_EQ(m.LblKtnmr->text(), "004500");
  EXPECT_EQ(m.LblKpnmr->text(), "003");
  // The name is reached through the contract head: its column 15 holds the customer key
  // SE100000101, under which the customer record is stored.
  EXPECT_EQ(m.LblKnamn->text().trimmed(), "Bygg AB");
  EXPECT_EQ(m.EntryState(), 1);
  EXPECT_TRUE(m.TxtTskd->hasFocus());
  EXPECT_EQ(m.TxtTskd->property("BackColor").toUInt(), color::kYellow);
  EXPECT_EQ(Status(), U8("Ange TRÄSLAG för POSITIONEN eller VAL-knapparna!"));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_FALSE(m.CmdSpara->isEnabled());
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
}

// Each row breaks one thing in otherwise complete data, so the single message and the hand-over
// back to VEK00205 can be traced to that one cause.
TEST_F(ProductCodeStepTest, AFailedStartGoesBackToThePositionNumber) {
  const QString noSpecies = U8("För VAL av TRÄSLAG finns EJ några REGISTRERADE via WUT-V03 programmet!");
  struct Row {
    const char* what;
    ProductData data;
    QString message;
    QString column64;
  };
  // The only species left is the digit entry 1. As digits are kept out of the list, the list ends
  // up empty and the start fails as if no species were registered.
  ProductData onlyDigits;
  onlyDigits.species = {SpeciesText("1", "FURU1", "F")};
  ProductData noQualities;
  noQualities.qualities = {};
  ProductData noMoistures;
  noMoistures.moistures = {};
  ProductData noHead;
  noHead.withContract = false;
  // With J the call-off head is needed as well. The data holds call-off 001 only, so the
  // parameter's 009 finds no record.
  ProductData callOffMissing;
  callOffMissing.callOffCode = "J";
  // The last column is the call-off code copied from the contract head. It is blank where no head
  // could be read and J where the head was found but its call-off was not.
  const Row rows[] = {
      {"digit species only", onlyDigits, noSpecies, "N"},
      {"no qualities", noQualities, "KVALITETSKODER", "N"},
      {"no moistures", noMoistures, "FUKT-TORK-KODER", "N"},
      {"no contract head", noHead, "DATA-nyckel SAKNAS", " "},
      {"call-off head missing", callOffMissing, "DATA-nyckel SAKNAS", "J"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Dialogs and the end counter add up over the rows, so both are cleared before each start;
    // otherwise the checks for exactly one would fail from the second row on.
    dialogs::Clear();
    ended = 0;
    Data(row.data);
    Start(row.what == QString("call-off head missing") ? "004500009003" : "004500001003", "kvar");
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown()[0].text.contains(row.message)) << Shown()[0].text.toStdString();
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(WrittenProgram(), "VEK00205");
    // Only contract and call-off go back: 004500001003 becomes 004500001, without the position
    // 003. The incoming line-4 text "kvar" is dropped too, while the free text survives.
    EXPECT_EQ(WrittenParameter().trimmed(), row.what == QString("call-off head missing") ? "004500009" : "004500001");
    EXPECT_EQ(Column64(), row.column64);
    EXPECT_EQ(WrittenLine4Text(), "");
    EXPECT_EQ(WrittenFreeText(), "fri");
    Close();
  }
}

TEST_F(ProductCodeStepTest, CodesKeyedTypedAndPickedAreLookedUpAndHandedOn) {
  struct Row {
    const char* what;
    QString callOffCode;
    std::function<void(VEK00206::MASTER&)> enter;
    QString parameter, line4;
  };
  auto species = [this](VEK00206::MASTER& m, const char* typed) { Type(m.TxtTskd, typed); };
  // An ASSERT inside one of these lambdas leaves the lambda only, not the test. The focus check
  // after row.enter then stops a row that did not get through all its codes.
  const Row rows[] = {
      {"digit species, quality keyed short, execution typed, moisture keyed", "N",
       [&](VEK00206::MASTER& m) {
         species(m, "1");  // stands for F
         ASSERT_EQ(m.TxtTskd->text(), "F");
         Click(m.CmdNmr[5]);
         Click(m.CmdSpara);  // "5" becomes "05"
         ASSERT_EQ(m.TxtKtkd->text(), "05");
         ASSERT_TRUE(m.CboUfkd->hasFocus());
         // The fifth character completes the code, so the look-up runs without [Klart] and the
         // focus moves on; lower case is taken as upper case.
         Type(m.CboUfkd, "utv01");
         ASSERT_TRUE(m.TxtFtkd->hasFocus());
         // Two digits make a full moisture code and are accepted at once. The single quality digit
         // 5 above needed [Klart] to be filled up to 05.
         Click(m.CmdNmr[1]);
         Click(m.CmdNmr[8]);
       },
       "004500   003", "F05UTV0118"},
      {"quality typed into its list, everything else picked", "J",
       [&](VEK00206::MASTER& m) {
         Click(m.CmdNer);  // the first press shows the first entry
         ASSERT_EQ(m.TxtTskd->text(), "F");
         ASSERT_TRUE(m.CmdSpara->hasFocus());
         Click(m.CmdSpara);
         m.CboKtkd->setFocus();
         Type(m.CboKtkd, "12");
         ASSERT_EQ(m.TxtKtkd->text(), "12");
         // The first press shows F's first execution, 00100, and the second shows UTV01.
         Click(m.CmdUpp);
         Click(m.CmdUpp);
         ASSERT_EQ(m.TxtUfkd->text(), "UTV01");
         Click(m.CmdSpara);
         Click(m.CmdUpp);
         Click(m.CmdSpara);
       },
       "004500001003", "F12UTV0100"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    ended = 0;
    ProductData d;
    d.callOffCode = row.callOffCode;
    Data(d);
    VEK00206::MASTER& m = Start("004500001003", "", "fri");
    row.enter(m);
    ASSERT_TRUE(m.CmdKlar->hasFocus()) << Texts().join('|').toStdString();
    EXPECT_EQ(Status(), U8("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
    EXPECT_TRUE(m.CmdBryt->isEnabled());
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(WrittenProgram(), "VEK00207");
    // Every row starts with call-off 001, but with code N it is blanked on the way out, giving
    // "004500   003". With J it stays.
    EXPECT_EQ(WrittenParameter(), Fit(row.parameter, 60));
    EXPECT_EQ(WrittenLine4Text(), row.line4);
    EXPECT_EQ(Column64(), row.callOffCode);
    EXPECT_EQ(WrittenFreeText(), "fri");
    Close();
  }
}

// A refused code leaves the entry state where it was and asks again, from the species through to
// the execution.
TEST_F(ProductCodeStepTest, RefusedAndMissingCodesAskAgain) {
  ProductData d;
  d.species << SpeciesText("H", "HASSEL");  // a species without executions
  Data(d);
  VEK00206::MASTER& m = Start("004500001003");
  // 7 is registered but stands for X, which is not, so 7 and X give the same message. H exists but
  // has no executions, and is therefore refused at the species already.
  const struct {
    const char* typed;
    const char* message;
  } species[] = {
      {"7", "Angiven TRÄSLAG-nyckel SAKNAS som DATABAS-nyckel!"},
      {"X", "Angiven TRÄSLAG-nyckel SAKNAS som DATABAS-nyckel!"},
      {"H", "För VAL av UTFÖRANDE finns EJ några REGISTRERADE via WUT-V06 programmet!"},
      {"-", "Felmeddelande"},
  };
  for (const auto& row : species) {
    SCOPED_TRACE(row.typed);
    dialogs::Clear();
    Type(m.TxtTskd, row.typed);
    ASSERT_FALSE(Shown().isEmpty());
    // The first three rows match on the start of the message text, the "-" row on the dialog's
    // title.
    EXPECT_TRUE(Shown()[0].text.startsWith(U8(row.message)) || Shown()[0].title == U8(row.message))
        << Shown()[0].text.toStdString();
    EXPECT_EQ(m.EntryState(), 1);
    EXPECT_TRUE(m.TxtTskd->hasFocus());
    EXPECT_EQ(m.TxtTskd->text(), "");
  }
  Type(m.TxtTskd, "f");
  ASSERT_EQ(m.EntryState(), 2);
  dialogs::Clear();
  Type(m.TxtKtkd, "a");  // no digit: taken out again
  EXPECT_EQ(m.TxtKtkd->text(), "");
  Type(m.TxtKtkd, "09");
  // The letter has already raised one dialog since the last clear, so the message for 09 is the
  // second one, at index 1.
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_TRUE(Shown()[1].text.startsWith(U8("Angiven KVALITETS-nyckel SAKNAS")));
  EXPECT_TRUE(m.TxtKtkd->hasFocus());
  Type(m.TxtKtkd, "02");
  ASSERT_EQ(m.EntryState(), 3);
  dialogs::Clear();
  Enter(m.CboUfkd);  // nothing chosen
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(m.CboUfkd->hasFocus());
  // HYV00 is registered under G only. The look-up includes the species, so the same code is
  // missing for F.
  Type(m.CboUfkd, "HYV00");  // spruce's execution
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_TRUE(Shown()[1].text.startsWith(U8("Angiven UTFÖRANDE-nyckel SAKNAS")));
  EXPECT_EQ(m.EntryState(), 3);
  EXPECT_TRUE(m.CboUfkd->hasFocus());
}

// When the company keys no moisture, the step fills in 00 after the execution, but still checks it
// against the register.
TEST_F(ProductCodeStepTest, WithoutKeyedMoistureTheStepTakes00) {
  for (bool registered : {true, false}) {
    SCOPED_TRACE(registered);
    dialogs::Clear();
    ProductData d;
    d.moistureKeyed = "N";
    // Code 18 stays registered so that the list is not empty; an empty one would fail the start
    // before the look-up of 00 is reached.
    if (!registered) d.moistures = {MoistureText("18", "TORKAT 18%")};
    Data(d);
    VEK00206::MASTER& m = Start("004500001003");
    Type(m.TxtTskd, "F");
    Type(m.TxtKtkd, "02");
    Type(m.CboUfkd, "00100");
    EXPECT_EQ(m.TxtFtkd->text(), "00");
    if (registered) {
      EXPECT_TRUE(m.CmdKlar->hasFocus());
      EXPECT_TRUE(Shown().isEmpty());
    } else {
      // One message, then the execution is asked again: no look-up without end.
      ASSERT_EQ(Shown().size(), 1u);
      EXPECT_TRUE(Shown()[0].text.startsWith(U8("Angiven FUKTKOD-nyckel SAKNAS")));
      EXPECT_EQ(m.EntryState(), 3);
      EXPECT_TRUE(m.CboUfkd->hasFocus());
    }
    Close();
  }
}

// One form is walked forwards and backwards throughout, so each block relies on the state the one
// before left behind.
TEST_F(ProductCodeStepTest, PagingAndStepsBack) {
  ProductData d;
  d.callOffCode = "J";
  Data(d);
  VEK00206::MASTER& m = Start("004500001003");
  // Quality list 02, 05, 12: the first press shows the first entry, [UPP] goes on, [NER] back,
  // never past the ends.
  Type(m.TxtTskd, "G");
  ASSERT_EQ(m.EntryState(), 2);
  const struct {
    QPushButton* button;
    const char* shown;
  } presses[] = {{m.CmdUpp, "02"}, {m.CmdUpp, "05"}, {m.CmdUpp, "12"}, {m.CmdUpp, "12"},
                 {m.CmdNer, "05"}, {m.CmdNer, "02"}, {m.CmdNer, "02"}};
  for (const auto& p : presses) {
    Click(p.button);
    EXPECT_EQ(m.TxtKtkd->text(), p.shown);
  }
  EXPECT_EQ(m.CboKtkd->currentText(), "02 KVINTA");
  Click(m.CmdSpara);
  ASSERT_EQ(m.EntryState(), 3);
  // Only G's executions are listed, and the species letter is cut from the key: GHYV00 shows as
  // HYV00.
  EXPECT_EQ(Items(m.CboUfkd), QStringList({"HYV00 GRAN HYVLAT"}));
  // [AvBryt] steps back one code at a time.
  Click(m.CmdBryt);
  EXPECT_EQ(m.EntryState(), 2);
  EXPECT_TRUE(m.TxtKtkd->hasFocus());
  EXPECT_EQ(m.TxtKtkd->text(), "");
  Click(m.CmdBryt);
  EXPECT_EQ(m.EntryState(), 1);
  EXPECT_TRUE(m.TxtTskd->hasFocus());
  Type(m.TxtTskd, "G");
  Type(m.TxtKtkd, "02");
  Type(m.CboUfkd, "hyv00");
  Type(m.TxtFtkd, "18");
  ASSERT_TRUE(m.CmdKlar->hasFocus());
  Click(m.CmdBryt);
  // From the finished codes one press lands on the execution, not on the moisture code typed last.
  EXPECT_EQ(m.EntryState(), 3);
  EXPECT_TRUE(m.CboUfkd->hasFocus());
  // [Rensa] empties a keyed code; a tap on it takes no focus, and the code kept it is entered
  // again: yellow, [Klart] offered.
  Click(m.CmdBryt);
  // One digit is an incomplete quality, so no look-up runs and the code can still be emptied.
  Click(m.CmdNmr[1]);
  EXPECT_EQ(m.TxtKtkd->text(), "1");
  Tap(m.CmdSudda);
  EXPECT_EQ(m.TxtKtkd->text(), "");
  EXPECT_TRUE(m.TxtKtkd->hasFocus());
  EXPECT_EQ(m.EntryState(), 2);
  EXPECT_EQ(BackColor(m.TxtKtkd), color::kYellow);
  EXPECT_TRUE(m.CmdSpara->isEnabled());
  EXPECT_TRUE(m.CmdNmr[1]->isEnabled());
  // [ÅTER] goes back to the position number with contract and call-off.
  Click(m.CmdExit);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(WrittenProgram(), "VEK00205");
  EXPECT_EQ(WrittenParameter(), Fit("004500001", 60));
  EXPECT_EQ(Column64(), "J");
  EXPECT_EQ(WrittenLine4Text(), "");
}

// The start has read both the contract head and the customer. A lock kept from either read would
// make the peer's status differ from 0.
TEST_F(ProductCodeStepTest, NoRecordIsHeldWhileTheUserChooses) {
  Data(ProductData());
  Start("004500001003");
  LockPeer head(QemPath("QEM-KTHD.BTR"), "001K004500");
  EXPECT_EQ(head.LockStatus(), 0);
  LockPeer customer(kCustomerFile, "001SE100000101");
  EXPECT_EQ(customer.LockStatus(), 0);
}

}  // namespace

