// The load-order program's form: start on both sides, the from/to fields, the printer and
// going back with the hand-over as received.
#include "tests/programs/VEK00403/LoadOrderFixture.h"

namespace vek::test {
namespace {

using VEK00403::Side;

// The blank line between the two parts of a message.
const QString kPb = "\r\n\r\n";

// The plain case that the other tests vary: flag "N", contract side and note 03 as both ends of
// the range. The call-off number is still shown, but on grey.
TEST_F(LoadOrderTest, ContractWithoutCallOffsIsReadyOnTheNoteHandedOver) {
  auto& m = Start(Side::Contract);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join(" | ").toStdString();
  EXPECT_EQ(m.RubNamn->text(), "KONTRAKT");
  EXPECT_EQ(m.LblKnmr->text(), "000928");
  EXPECT_EQ(m.LblAnmr->text(), "001");
  EXPECT_EQ(BackColor(m.LblAnmr), 0xD3D3D3u);
  // The mark is shown in its full field width of 15: eleven characters and four blanks.
  EXPECT_EQ(m.LblAnamn->text(), "Bygget Norr    ");
  EXPECT_EQ(m.LblSnmr->text(), kLoadSpec);
  EXPECT_EQ(m.LblKnrid->text(), "4711AB");
  EXPECT_EQ(m.LblLftat->text(), "1");
  // The pre-scan found note 03 only.
  EXPECT_EQ(m.LblIndex->text(), "6");
  EXPECT_EQ(m.lowestNote, "03");
  EXPECT_EQ(m.highestNote, "03");
  EXPECT_EQ(m.TxtFom1->text(), "03");
  EXPECT_EQ(m.TxtTom1->text(), "03");
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_EQ(BackColor(m.CmdKlar), 0xC0FFC0u);
  // [OK] with the focus opens the fields for another range.
  EXPECT_TRUE(m.TxtFom1->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  // Help switch "N".
  EXPECT_FALSE(m.HlpText1->isEnabled());
  EXPECT_TRUE(m.HlpText2->isHidden());
  EXPECT_TRUE(m.HlpText3->isHidden());
  EXPECT_EQ(ended, 0);
}

// Flag "J" without a call-off head cannot go on. The form reports the missing key, made of company
// 001, kind A, contract 000928 and call-off 001, and returns to its caller during the start, with
// no button pressed.
TEST_F(LoadOrderTest, CallOffsWithoutTheirHeadGoBackWithTheParameterUnchanged) {
  callOffFlag = "J";
  Start(Side::Contract);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_TRUE(Shown()[0].text.contains("001A000928001")) << Shown()[0].text.toStdString();
  ASSERT_TRUE(Ran("VEK00402"));
  // The name of the program to run stands in the hand-over line from column 27, eight characters
  // long.
  EXPECT_EQ(Cut(HandOverLines().value(0), 27, 8), "VEK00402");
  // The parameter goes back as it came, filled with blanks to 60 characters.
  EXPECT_EQ(WrittenParameter(), Fit("0001240303", 60));
}

// With the head in place the same flag changes the title from KONTRAKT to AVROP, and the call-off
// number is no longer on grey.
TEST_F(LoadOrderTest, CallOffsWithTheirHeadShowAvrop) {
  callOffFlag = "J";
  callOffHead = true;
  auto& m = Start(Side::Contract);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join(" | ").toStdString();
  EXPECT_EQ(m.RubNamn->text(), "AVROP");
  EXPECT_NE(BackColor(m.LblAnmr), 0xD3D3D3u);
}

TEST_F(LoadOrderTest, CustomerSideHasNoContractAndGoesBackToItsCaller) {
  auto& m = Start(Side::Customer);
  EXPECT_EQ(m.RubNamn->text(), "");
  // The contract's fields are not merely hidden on the customer side; they are not in the form at
  // all.
  for (const char* name : {"Label39", "LblKnmr", "Label3", "LblAnmr", "Label40", "LblAnamn"})
    EXPECT_EQ(m.findChild<QWidget*>(name), nullptr) << name;
  m.CmdExit->setFocus();
  m.CmdExit_GotFocus();
  EXPECT_EQ(StatusText(), QString::fromUtf8("Tryck [ÅTER] för ANROP av VEK00401-programmet!"));
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  ASSERT_TRUE(Ran("VEK00401"));
  EXPECT_EQ(WrittenParameter(), Fit("0001240303", 60));
  EXPECT_EQ(BackColor(m.TxtFom1), 0xD3D3D3u);
}

// Pressed on [OK] rather than on [ÅTER], to show that the key works from another control. The form
// is closed for input afterwards: [OK] is off and the to-field is grey.
TEST_F(LoadOrderTest, EscapeDoesWhatReturnDoes) {
  auto& m = Start(Side::Contract);
  QTest::keyClick(m.CmdKlar, Qt::Key_Escape);
  ASSERT_TRUE(Ran("VEK00402"));
  EXPECT_EQ(WrittenParameter(), Fit("0001240303", 60));
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_EQ(BackColor(m.TxtTom1), 0xD3D3D3u);
}

// Note 07 has a head but no packages and still becomes the highest note of the range.
TEST_F(LoadOrderTest, FieldsStartEmptyTakeTheFoundNotesAndPadWithZeros) {
  notes = {"01", "03", "05", "07"};
  packages.append({"F", "100501", "05", "01"});
  auto& m = Start(Side::Contract, "0001240307");
  EXPECT_EQ(m.lowestNote, "03");
  EXPECT_EQ(m.highestNote, "07");
  ASSERT_EQ(m.focusWidget(), m.CmdKlar);

  // Entering the from-field empties it; Enter on it empty gives the lowest note.
  m.TxtFom1->setFocus();
  EXPECT_EQ(m.TxtFom1->text(), "");
  EXPECT_EQ(BackColor(m.TxtFom1), 0x00FFFFu);
  EXPECT_EQ(StatusText(), QString::fromUtf8("Ange FÖLJESEDEL som FRÅN och MED för INTER-vallet!"));
  // An empty from-field takes the lowest note, 03, and Enter moves on to the to-field, which is
  // emptied in its turn.
  QTest::keyClick(m.TxtFom1, Qt::Key_Return);
  EXPECT_EQ(m.TxtFom1->text(), "03");
  EXPECT_EQ(m.focusWidget(), m.TxtTom1);
  EXPECT_EQ(m.TxtTom1->text(), "");
  // "5" and Enter: "05", and [OK] is ready.
  QTest::keyClicks(m.TxtTom1, "5");
  QTest::keyClick(m.TxtTom1, Qt::Key_Return);
  EXPECT_EQ(m.TxtTom1->text(), "05");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join(" | ").toStdString();
}

// Two characters fill a field, so the focus moves on without Enter. The range is judged when the
// second field is full, and 07 to 03 is refused because the first value is the larger.
TEST_F(LoadOrderTest, FromAboveToIsRefusedAndTheToFieldKeyedAgain) {
  auto& m = Start(Side::Contract);
  m.TxtFom1->setFocus();
  QTest::keyClicks(m.TxtFom1, "07");
  ASSERT_EQ(m.focusWidget(), m.TxtTom1);
  QTest::keyClicks(m.TxtTom1, "03");
  // Waits for the focus to come back to the to-field, which need not happen at once.
  QTRY_COMPARE(m.focusWidget(), m.TxtTom1);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Angivet INTERVALL-data '07'-'03' är EJ eccepterat!") + kPb +
                                 QString::fromUtf8("Värdet FR.O.M är STÖRRE än T.O.M angivet!"));
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_EQ(BackColor(m.CmdKlar), 0x959595u);
  // Only the to-field is emptied; the from-value 07 stays.
  EXPECT_EQ(m.TxtTom1->text(), "");
  EXPECT_EQ(m.TxtFom1->text(), "07");
}

// Without a printer the form stops at the list: [OK] and the range fields stay closed until one is
// chosen.
TEST_F(LoadOrderTest, PrinterOfSlotFiveNotInstalledLeavesTheChoiceOpen) {
  slot5 = "Saknad skrivare";
  auto& m = Start(Side::Customer);
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().last().text.startsWith(QString::fromUtf8("Vald SKRIVARE fick EJ någon TRÄFF")));
  EXPECT_EQ(m.focusWidget(), m.CboPrnt);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_FALSE(m.TxtFom1->isEnabled());
  // A listed printer chosen and a key pressed in the list: ready.
  m.CboPrnt->setCurrentIndex(m.CboPrnt->findText(PdfPrinterName()));
  QTest::keyClick(m.CboPrnt, Qt::Key_Return);
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(m.TxtFom1->isEnabled());  // [OK] had the focus
}

// Note 05 has a head record but nothing to load. The pre-scan finds no package, and the form
// returns to VEK00402 by itself with the range 05 to 05 unchanged.
TEST_F(LoadOrderTest, NoPackageFoundInTheRangeGoesBackWithoutAMessageOfItsOwn) {
  // Note 05 has no positions at all.
  Start(Side::Contract, "0001240505");
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join(" | ").toStdString();
  ASSERT_TRUE(Ran("VEK00402"));
  EXPECT_EQ(WrittenParameter(), Fit("0001240505", 60));
}

}  // namespace
}  // namespace vek::test
