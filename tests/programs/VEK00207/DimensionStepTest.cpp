// The dimension step driven headless through its named controls: the start with the code
// names, the thickness and width lists with their memory, the dimension check with the nominal
// sizes and the stop after a missing dimension, the units and decimals, [Nästa] to the
// packaging step and [ÅTER] to the position number.
#include <QTest>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "programs/VEK00207/MASTER.h"
#include "tests/frame/lockpeer/LockPeer.h"
#include "tests/programs/VEK00206/ProductStepFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// The colour expected on the thickness box when its list has no entries.
constexpr quint32 kLightRed = 0xC0C0FF;
const QString kCodes = "F0200100AA";

class DimensionStepTest : public ProductStepTest<VEK00207::MASTER> {
 protected:
  QString ProgramName() const override { return "VEK00207"; }
  // The common registers know moisture 00 and 18 only, so AA is added here; kCodes refers to it.
  ProductData Product() const {
    ProductData d;
    d.moistures << MoistureText("AA", "TORR");
    return d;
  }
};

TEST_F(DimensionStepTest, StartShowsTheCodesAndOffersEachThicknessOnce) {
  Data(Product());
  VEK00207::MASTER& m = Start("004500   003", kCodes);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
  EXPECT_EQ(m.LblTskod->text(), "F");
  EXPECT_EQ(m.LblTsnmn->text().trimmed(), "FURU");
  EXPECT_EQ(m.LblKtnmn->text().trimmed(), "KVINTA");
  EXPECT_EQ(m.LblUfnmn->text().trimmed(), U8("SÅGAT"));
  EXPECT_EQ(m.LblFtnmn->text().trimmed(), "TORR");
  EXPECT_EQ(m.LblKnamn->text().trimmed(), "Bygg AB");
  EXPECT_EQ(Items(m.CboKod1), VEK00207::kUnits);
  EXPECT_EQ(Items(m.CboKod2), VEK00207::kUnits);
  EXPECT_EQ(m.Step(), 1);
  // Four dimensions are registered for the product, but two share 00022, which leaves three
  // entries.
  EXPECT_EQ(Items(m.CboTjck), QStringList({"00022", "00045", "00050"}));
  // The first entry is on offer straight away, unlike the product-code step, where the boxes stay
  // empty until the first press.
  EXPECT_EQ(m.CboTjck->currentText(), "00022");
  EXPECT_EQ(m.CboTjck->property("BackColor").toUInt(), color::kYellow);
  EXPECT_EQ(Status(), U8("Välj TJOCKLEK med [UPP]/[NER] och [ENTER] accepterar!"));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_FALSE(m.CmdBryt->isEnabled());
  // No record is held while the user chooses.
  LockPeer head(QemPath("QEM-KTHD.BTR"), "001K004500");
  EXPECT_EQ(head.LockStatus(), 0);
  LockPeer customer(kCustomerFile, "001SE100000101");
  EXPECT_EQ(customer.LockStatus(), 0);
}

// Walks forwards, back to the thickness and forwards again on one form, to show which lists are
// kept and which are built anew.
TEST_F(DimensionStepTest, ListsStartAtTheirFirstEntryAndStepBackKeepsThem) {
  Data(Product());
  VEK00207::MASTER& m = Start("004500   003", kCodes);
  // [UPP] towards the end, [NER] towards the start, never past either.
  const struct {
    QPushButton* button;
    const char* shown;
  } presses[] = {{m.CmdUpp, "00045"}, {m.CmdUpp, "00050"}, {m.CmdUpp, "00050"},
                 {m.CmdNer, "00045"}, {m.CmdNer, "00022"}, {m.CmdNer, "00022"}};
  for (const auto& p : presses) {
    Click(p.button);
    EXPECT_EQ(m.CboTjck->currentText(), p.shown);
    EXPECT_TRUE(m.CmdSpara->hasFocus());
  }
  Click(m.CmdSpara);
  ASSERT_EQ(m.Step(), 2);
  EXPECT_EQ(Items(m.CboBrdd), QStringList({"00095", "00120"}));
  EXPECT_EQ(m.CboBrdd->currentText(), "00095");
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  ASSERT_EQ(m.Step(), 3);
  // The labels show the nominal sizes from the dimension record, not the keys: " 22.0120.0" is
  // split after five characters into " 22.0" and "120.0".
  EXPECT_EQ(m.LblTjock->text(), " 22.0");
  EXPECT_EQ(m.LblBredd->text(), "120.0");
  // From the quantity unit back to the width: the width list is kept and offered from its start;
  // the same width shows the same nominal sizes again.
  Click(m.CmdBryt);
  ASSERT_EQ(m.Step(), 2);
  EXPECT_EQ(Items(m.CboBrdd), QStringList({"00095", "00120"}));
  EXPECT_EQ(m.CboBrdd->currentText(), "00095");
  // Stepping back empties the nominal sizes, since they belong to a width that is no longer
  // chosen.
  EXPECT_EQ(m.LblTjock->text(), "");
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  EXPECT_EQ(m.LblBredd->text(), "120.0");
  Click(m.CmdBryt);
  Click(m.CmdBryt);
  ASSERT_EQ(m.Step(), 1);
  EXPECT_EQ(Items(m.CboTjck), QStringList({"00022", "00045", "00050"}));
  EXPECT_EQ(m.CboTjck->currentText(), "00022");
  // Another thickness builds its own widths.
  Click(m.CmdUpp);
  Click(m.CmdUpp);
  Click(m.CmdSpara);
  // 00050 is registered with 00145 only, so no width of 00022 may remain in the list.
  EXPECT_EQ(Items(m.CboBrdd), QStringList({"00145"}));
  Click(m.CmdSpara);
  EXPECT_EQ(m.LblTjock->text(), " 50.0");
  EXPECT_EQ(m.LblBredd->text(), "145.0");
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
}

TEST_F(DimensionStepTest, UnitsDecimalsAndTheHandOverToPackaging) {
  struct Row {
    const char* what;
    QString callOffCode;
    int quantityUps, priceUps;
    // 10 is no digit but a mark for pressing [1] and then [0].
    int digit;  // -1: none pressed
    QString parameter, line4, freeText;
  };
  // The presses count from ST, the first unit, so three reach M3 and four reach PK; nine also stop
  // at PK, the last. The price unit starts from ST again whatever the quantity unit was: M3 needs
  // three presses there too.
  const Row rows[] = {
      {"first entries, no digit", "N", 0, 0, -1, "004500   003", kCodes + "0002200095", "STST0"},
      {"M3 and M3 with one decimal", "J", 3, 3, 1, "004500001003", kCodes + "0002200095", "M3M31"},
      {"last units, [1] then [0]", "N", 9, 4, 10, "004500   003", kCodes + "0002200095", "PKPK0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs::Clear();
    ended = 0;
    ProductData d = Product();
    d.callOffCode = row.callOffCode;
    Data(d);
    VEK00207::MASTER& m = Start("004500001003", kCodes, "gammal text");
    Click(m.CmdSpara);
    Click(m.CmdSpara);
    ASSERT_EQ(m.Step(), 3);
    EXPECT_EQ(Status(), U8("Välj ENHET med [UPP]/[NER] och [ENTER] accepterar!"));
    for (int i = 0; i < row.quantityUps; ++i) Click(m.CmdUpp);
    Click(m.CmdSpara);
    ASSERT_EQ(m.Step(), 4);
    EXPECT_EQ(Status(), U8("Välj PRISENHET med [UPP]/[NER] och [ENTER] accepterar!"));
    for (int i = 0; i < row.priceUps; ++i) Click(m.CmdUpp);
    Click(m.CmdSpara);
    ASSERT_TRUE(m.CmdKlar->hasFocus());
    EXPECT_EQ(m.TxtDkod->text(), "0");
    // The second digit replaces the first, so the result is 0 and not 10.
    if (row.digit == 10) {
      Click(m.CmdNmr[1]);
      Click(m.CmdNmr[0]);
    } else if (row.digit >= 0) {
      Click(m.CmdNmr[row.digit]);
    }
    Click(m.CmdKlar);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Shown().isEmpty()) << Texts().join('|').toStdString();
    EXPECT_EQ(WrittenProgram(), "VEK00208");
    EXPECT_EQ(WrittenParameter(), Fit(row.parameter, 60));
    EXPECT_EQ(WrittenLine4Text(), row.line4);
    EXPECT_EQ(WrittenFreeText(), row.freeText);
    EXPECT_EQ(Column64(), row.callOffCode);
    Close();
  }
}

// The unit box can be typed in, so the text is checked when it is accepted: m2 passes as M2, but
// "st " with its trailing blank is refused.
TEST_F(DimensionStepTest, AUnitThatIsNoneOfTheFiveIsOfferedAgain) {
  Data(Product());
  VEK00207::MASTER& m = Start("004500001003", kCodes);
  Click(m.CmdSpara);
  Click(m.CmdSpara);
  // Refused on [Klart], which takes the focus, or on [ENTER] in the box, which keeps it: the
  // step is entered again either way.
  const struct {
    const char* typed;
    bool byEnter;
  } rows[] = {{"X", false}, {"st ", true}, {"KG", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    // Setting the line edit directly gives the box a text that no list entry has, which paging
    // could not do.
    m.CboKod1->lineEdit()->setText(row.typed);
    if (row.byEnter) Enter(m.CboKod1);
    else Click(m.CmdSpara);
    EXPECT_EQ(m.Step(), 3);
    EXPECT_TRUE(m.CboKod1->hasFocus());
    // A refused text is not left standing; the box returns to its first unit, ST.
    EXPECT_EQ(m.CboKod1->currentText(), "ST");
    EXPECT_EQ(BackColor(m.CboKod1), color::kYellow);
    EXPECT_TRUE(m.CmdSpara->isEnabled());
  }
  m.CboKod1->lineEdit()->setText("m2");
  Enter(m.CboKod1);
  EXPECT_EQ(m.Step(), 4);
  EXPECT_EQ(m.QuantityUnit(), "M2");
  // Back from the decimals: the price unit again, and the decimals start at "0" again.
  Click(m.CmdSpara);
  // The 1 is entered only to show that it is forgotten: leaving the decimals and coming back
  // starts them at 0.
  Click(m.CmdNmr[1]);
  Click(m.CmdBryt);
  EXPECT_EQ(m.Step(), 4);
  Click(m.CmdSpara);
  EXPECT_EQ(m.TxtDkod->text(), "0");
  EXPECT_EQ(m.Decimals(), "0");
}

// Both cases leave the form open with [ÅTER] as the way out, whereas a missing contract or
// call-off record ends the step by itself.
TEST_F(DimensionStepTest, MissingListsAndAnUnregisteredDimensionStopWithAterFocused) {
  {
    ProductData d = Product();
    // The only dimension belongs to species G, so the register is not empty but has nothing for
    // the product F0200100.
    d.dimensions = {DimensionText("00022", "00095", " 22.0 95  ", "G0200100")};
    Data(d);
    VEK00207::MASTER& m = Start("004500001003", kCodes);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, U8("För VAL av TJOCKLEK finns EJ några REGISTRERADE via WUT-V09 programmet!"));
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(m.CboTjck->property("BackColor").toUInt(), kLightRed);
    EXPECT_FALSE(m.CboTjck->isEnabled());
    EXPECT_TRUE(m.CmdExit->hasFocus());
    EXPECT_EQ(ended, 0);
    // The first form is closed and its reference goes out of scope here, so the second part starts
    // on fresh files.
    Close();
  }
  dialogs::Clear();
  Data(Product());
  VEK00207::MASTER& m = Start("004500001003", kCodes);
  m.CboTjck->lineEdit()->setText("00045");
  Click(m.CmdSpara);
  // 00045 is registered with width 00120 only. The list would not offer 00095, so it is typed to
  // get a pair without a record.
  m.CboBrdd->lineEdit()->setText("00095");  // no such dimension
  Click(m.CmdSpara);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DIMENSIONEN-nyckel SAKNAS som DATABAS-nyckel!"));
  EXPECT_TRUE(m.CmdExit->hasFocus());
  EXPECT_FALSE(m.CmdUpp->isEnabled());
  EXPECT_EQ(m.LblTjock->text(), "");
  // The step stops there: no unit shown, nothing leads on towards [Nästa].
  EXPECT_FALSE(m.CmdSpara->isEnabled());
  EXPECT_FALSE(m.CboKod1->isEnabled());
  EXPECT_EQ(m.CboKod1->currentText(), "");
  // Presses on disabled controls must change nothing; the step number stays at 3, although the
  // quantity unit was never opened for entry.
  for (QPushButton* b : {m.CmdSpara, m.CmdSpara, m.CmdSpara, m.CmdKlar}) Click(b);
  Enter(m.CboKod1);
  EXPECT_EQ(m.Step(), 3);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_EQ(ended, 0);
  Click(m.CmdExit);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(WrittenProgram(), "VEK00205");
  EXPECT_EQ(WrittenParameter(), Fit("004500001", 60));
  EXPECT_EQ(Column64(), "N");
  EXPECT_EQ(WrittenLine4Text(), "");
  EXPECT_EQ(WrittenFreeText(), "fri");
}

// The data has call-off 001 only, so 009 fails at the start. The contract head was read before
// that, which is why its J still reaches column 64.
TEST_F(DimensionStepTest, AFailedStartGoesBackToThePositionNumber) {
  ProductData d = Product();
  d.callOffCode = "J";
  Data(d);
  Start("004500009003", kCodes);  // no such call-off
  EXPECT_EQ(ended, 1);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS")) << Shown()[0].text.toStdString();
  EXPECT_EQ(WrittenProgram(), "VEK00205");
  EXPECT_EQ(WrittenParameter(), Fit("004500009", 60));
  EXPECT_EQ(Column64(), "J");
}

}  // namespace
