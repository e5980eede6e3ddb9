// The country selection driven headless through its named controls: the list of country and
// currency codes, the own currency preselected, typed codes and their refusals, the arrows,
// and the hand-over to the group or customer selection and back to the menu.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "programs/VEK00100/MASTER.h"
#include "tests/programs/SelectionFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00100::MASTER;

namespace {

// Drives one country form per round: Start writes the company, code and hand-over data, loads a
// fresh form, and the tests then send keys and clicks and compare the entry, the focus, the
// dialogs shown and the hand-over written at the end. The fixture owns the form through form_,
// while Frame().master only points to it, so the two are set and cleared together. Dialogs and
// frame state outlive a form, so a test that loads several must clean up between them.
const QString kNoCode = U8("Angiven VERKSAMHETS-kod 'XX' för 'VK' finns EJ och MÅSTE registreras!\r\n\r\n"
                           "Skall REGISTRERAS via PROGRAM för VÅRD i MOF-systemet!");

class CountrySelectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00100");
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00000", "VEK00101", "VEK00102"});
  }
  // The frame's pointer is cleared before the form is destroyed, so that it never points to a dead
  // form; the base fixture is taken down last, when no form is left to use it.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }
  // In key order, with a record on each side of the VK range: ICT1 before it and VLAB after it.
  // VKNO has the rate 0, which is what brings up the missing-rate message when NO is typed.
  QStringList Codes() const {
    return {ShippingText("ICT1", "", "", "Incoterm"),      ShippingText("VK00", "1.0", "XXX", "Noll"),
            ShippingText("VKDK", "1.5", "DKK", "Danmark"),  ShippingText("VKEU", "11.0", "EUR", "Euro"),
            ShippingText("VKNO", "0", "NOK", "Norge"),      ShippingText("VKSE", "1.0", "SEK", "Sverige"),
            ShippingText("VLAB", "", "", "Annan typ")};
  }
  // An empty codes list means the default list, so a test without countries must pass some record
  // that is not listed, such as VKEU. The returned reference is to the form in form_ and dies at
  // the next Start or reset.
  MASTER& Start(const CompanyKeys& company = CompanyKeys(), const QStringList& codes = {}) {
    Files(company, codes.isEmpty() ? Codes() : codes, {}, {});
    WriteHandOver("VEK00100", "");
    form_ = std::make_unique<MASTER>();
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  // The preselected entry is emptied first, or the keys would be added to it. The text goes in as
  // single key presses because the form checks each character as it arrives.
  void Type(MASTER& m, const QString& text) {
    m.CboLkod->setFocus();
    m.CboLkod->setEditText(QString());
    QTest::keyClicks(m.CboLkod->lineEdit(), text);
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(CountrySelectionTest, ListsTheCountryCodesAndPreselectsTheOwnCurrency) {
  MASTER& m = Start();
  EXPECT_EQ(m.windowTitle(), U8("VEK00100 · AB   · 2022-10-19"));
  EXPECT_EQ(m.RubText->text(), " Selektera LandsKoden!");
  // An entry is the two-letter code, a space and the name filled out to 20 characters, 23 in all.
  QStringList entries;
  for (int i = 0; i < m.CboLkod->count(); ++i) entries << m.CboLkod->itemText(i);
  // "00" lies at the start key, "EU" is no country, other types end the list.
  EXPECT_EQ(entries, (QStringList{"DK Danmark             ", "NO Norge               ", "SE Sverige             "}));
  EXPECT_EQ(m.CboLkod->currentText(), "SE Sverige             ");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(m.LblKoden->text(), "SE");
  EXPECT_EQ(StatusText(), U8("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  EXPECT_EQ(BackColor(m.CmdKlar), 0xC0FFC0u);
  EXPECT_EQ(BackColor(m.CmdUpp), 0xE0E0E0u);
  EXPECT_EQ(BackColor(m.CboLkod), color::kWhite);
  EXPECT_EQ(m.LblFtgid->text(), "001");
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(Frame().focusTextLock, 0);

  // [Nästa]: the code to the group selection, since the company keeps groups.
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00101"));
  EXPECT_EQ(WrittenProgram(), "VEK00101");
  EXPECT_EQ(WrittenParameter(), Fit("SE", 60));
  EXPECT_EQ(WrittenLine4Text(), "");
  // Cut counts from one. The third hand-over line has the company in 1 to 3 and the parameter in 4
  // to 63; the return code is at 68.
  EXPECT_EQ(Cut(HandOverLines()[2], 68, 1), "U");
  EXPECT_EQ(Channels()[2].open, 0);
}

// Group length 0 means that the company keeps no groups, so [Nästa] passes over VEK00101. The
// typed "dk" is raised to capitals and filled out to the whole list entry.
TEST_F(CountrySelectionTest, WithoutGroupsNextGoesToTheCustomers) {
  CompanyKeys company;
  company.groupLength = "0";
  MASTER& m = Start(company);
  Type(m, "dk");
  EXPECT_EQ(m.CboLkod->currentText(), "DK Danmark             ");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_TRUE(Ran("VEK00102"));
  EXPECT_EQ(WrittenParameter(), Fit("DK", 60));
}

struct TypedCase {
  const char* name;
  const char* typed;
  // Needed just for an entry of one letter; the second character starts the check by itself.
  bool enter;
  const char* message;  // empty: none
  const char* entry;    // the entry afterwards
  bool accepted;        // the focus on [Nästa]
};

// A message does not always mean refusal: NO is accepted with the focus on [Nästa] although its
// rate is missing, while EU stays in the entry for correction and XX is emptied.
TEST_F(CountrySelectionTest, TypedCodesAreCheckedAtTheSecondLetterOrAtEnter) {
  const TypedCase cases[] = {
      {"lower case at the second letter", "no", false,
       "Läst VALUTA-kod 'NO' har EJ någon KURS registrerad!\r\n\r\nDenna KURS måste REGISTRERAS via MOF-V01 programmet!",
       "NO Norge               ", true},
      {"euro refused", "eu", false, "Vald VALUTA-kod 'EU' är EJ tillåten!\r\n\r\nAvser EURO som VALUTA-kurs!", "EU", false},
      {"not in the file", "XX", false, "", "", false},
      {"enter on one letter", "S", true,
       "Detta FÄLT måste ANGES med MAX antal TECKEN för GODKÄNT indata!\r\n\r\nMax antal tecken: 2", "S", false},
      {"a digit", "S1", false, "Angivet TECKEN-värde [ 1 ] är EJ tillåtet!\r\n\r\nEndast ALFA tillåts!", "S1", false},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    MASTER& m = Start();
    m.CboLkod->setEditText(QString());
    // Cleared after the start, so that the count below covers just what the typing brought up.
    dialogs::Clear();
    Type(m, U8(c.typed));
    if (c.enter) QTest::keyClick(m.CboLkod, Qt::Key_Return);
    // The text for XX is a QString made at run time and cannot stand in the table, so the row is
    // found by its name. If the row is renamed, this line must follow, or the case expects no
    // message.
    const QString expected = QString(c.name) == "not in the file" ? kNoCode : U8(c.message);
    if (expected.isEmpty()) {
      EXPECT_TRUE(Shown().isEmpty());
    } else {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(Shown()[0].text, expected);
    }
    EXPECT_EQ(m.CboLkod->currentText(), U8(c.entry));
    // The two controls are cast to QWidget so that both branches have one type.
    EXPECT_EQ(m.focusWidget(), c.accepted ? static_cast<QWidget*>(m.CmdKlar) : static_cast<QWidget*>(m.CboLkod));
    EXPECT_TRUE(m.CboLkod->isEnabled());
    EXPECT_EQ(Frame().focusTextLock, 0);
    // Same order as in TearDown, then the frame's state is set up anew, so that no case inherits
    // the lock, focus or globals of the one before.
    Frame().master = nullptr;
    form_.reset();
    ResetFrameState();
    AUTOLOAD_InitGlobals();
  }
}

// An empty entry is not an incomplete one: Enter on "S" is refused, but Enter on nothing falls
// back to the company's own currency, here SE.
TEST_F(CountrySelectionTest, EnterOnAnEmptyEntryTakesTheOwnCurrency) {
  CompanyKeys company;
  company.groupLength = "0";
  MASTER& m = Start(company);
  m.CboLkod->setFocus();
  m.CboLkod->setEditText(QString());
  QTest::keyClick(m.CboLkod, Qt::Key_Return);
  EXPECT_EQ(m.CboLkod->currentText(), "SE Sverige             ");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(m.LblKoden->text(), "SE");
  EXPECT_TRUE(Shown().isEmpty());
}

// The entry shows SE, but the index stands at 0 (DK). Down therefore gives NO, then SE, and a
// third press would have nowhere to go; three presses up give NO, DK and DK again.
TEST_F(CountrySelectionTest, ArrowsStepFromTheFirstEntryAndStopAtTheEnds) {
  MASTER& m = Start();
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);  // after the start the index is 0
  // The arrows put the entry in capitals, where a typed code shows the list's own spelling.
  EXPECT_EQ(m.CboLkod->currentText(), "NO NORGE               ");
  EXPECT_EQ(m.LblKoden->text(), "NO");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);
  EXPECT_EQ(m.CboLkod->currentText(), "SE SVERIGE             ");
  for (int i = 0; i < 3; ++i) QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.CboLkod->currentText(), "DK DANMARK             ");
  EXPECT_TRUE(Shown().isEmpty());  // chosen from the list: not looked up again
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(WrittenParameter(), Fit("DK", 60));
}

// With the own currency XX not on file the start gives one message but does not end the program.
// Nothing is chosen, so the parameter handed on is 60 blanks.
TEST_F(CountrySelectionTest, OwnCurrencyMissingLeavesAnEmptyEntryAndNextHandsOnBlanks) {
  CompanyKeys company;
  company.currency = "XX";
  MASTER& m = Start(company);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kNoCode);
  EXPECT_EQ(m.CboLkod->currentText(), "");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(WrittenParameter(), QString(60, ' '));
}

TEST_F(CountrySelectionTest, NoCodesGoesBackToTheMenuAsDoesMenyn) {
  // EU is on file but never listed, so the list ends up empty and the program leaves during
  // Form_Load, before any click.
  MASTER& m = Start(CompanyKeys(), {ShippingText("VKEU", "11", "EUR", "Euro")});
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].text, U8("Inga VALUTOR finns REGISTRERADE via MOF-V01 programmet!"));
  EXPECT_EQ(Shown()[1].text,
            U8("För VAL av LANDSKODER finns INGA registrerade!\r\n\r\nSkall REGISTRERAS via MOF-V01 programmet!"));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00000"));
  EXPECT_EQ(WrittenProgram(), "VEK00000");
  EXPECT_EQ(WrittenParameter(), QString(60, ' '));
  EXPECT_FALSE(m.CmdExit->isEnabled());

  // [MENYN] from a working start: the menu with return code U, the parameter cleared.
  QFile::remove(ws->Host(kLinkAreaFile));
  // This destroys the form behind m; from here on just n may be used.
  MASTER& n = Start();
  n.CmdExit->setFocus();
  EXPECT_EQ(StatusText(), U8("Tryck [MENYN] för ANROP av VEK-menyn!"));
  QTest::mouseClick(n.CmdExit, Qt::LeftButton);
  EXPECT_EQ(WrittenProgram(), "VEK00000");
  EXPECT_EQ(Cut(HandOverLines()[2], 68, 1), "U");
}

}  // namespace
