// The customer selection driven headless through its named controls: the synchronised lists,
// the number pad with zero-filling, typed identities and the Enter length rule, the blocked
// customer, the work name, and the hand-over to VEK00103 or back by the company's settings.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "programs/VEK00102/MASTER.h"
#include "programs/VEK00102/TESTBNMR.h"
#include "tests/programs/SelectionFixture.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00102::MASTER;

namespace {

// The number and date come from the blocked customer built in Customers(); change one and the
// other must follow. This text names the six characters alone, while kWorkNameRequired shows
// country, group and number run together.
const QString kBlocked = U8("Angiven KUND-identitet '000200' spärrad!\r\n\r\nSPÄRR-datum: 20220301");
const QString kWorkNameRequired =
    U8("Angiven KUND-identitet KRÄVER ett ARBETS-namn!\r\n\r\nKUND-identitet: SE100000300");

// Fields not set here keep the defaults of Customer, and those must put the customer in country SE
// and group 100: the tests expect customers made this way in the lists after a start with SE100.
Customer C(const char* identity, const char* name) {
  Customer c;
  c.identity = identity;
  c.name = name;
  return c;
}

// Holds one live form at a time. Start() builds it over fresh data files, the tests drive it
// through its controls, and Again() lets one test run several starts.
class CustomerSelectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName("VEK00102");
    AUTOLOAD_InitGlobals();
    // The programs a test can end up starting: VEK00103 going forward, the other three going back.
    InstallPrograms({"VEK00000", "VEK00100", "VEK00101", "VEK00103"});
  }
  void TearDown() override {
    // The frame keeps a bare pointer to the form, so it is cleared before the form is destroyed
    // and is not left dangling.
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }
  // Six customers, of which four belong to SE100: 000123, 000200, 000300 and ABC123. The tests
  // count on that number and order. 000900 lies in group 200 and 000901 has blank keys, so both
  // must stay out of the lists.
  QStringList Customers() const {
    Customer blocked = C("000200", "Spärrad AB");
    blocked.status = "S";
    blocked.blockDate = "20220301";
    Customer named = C("000300", "Arbetsnamn AB");
    // The first J makes the form demand a work name; the second is what the form shows as J in
    // LblRader.
    named.workName = "J";
    named.detailRows = "J";
    Customer other = C("000900", "Annan grupp");
    other.group = "200";
    Customer blankKeys = C("000901", "Utan land");
    // Blank keys are written at full width, two characters for the country and three for the
    // group, as the record fields are fixed in width.
    blankKeys.country = "  ";
    blankKeys.group = "   ";
    return {CustomerText(C("000123", "Bygg AB")), CustomerText(blocked), CustomerText(named),
            CustomerText(C("ABC123", "Bokstav AB")), CustomerText(other), CustomerText(blankKeys)};
  }
  // An empty customers argument means the standard set, so an empty register cannot be requested
  // this way. A test that wants no selectable customer passes one from another group instead. The
  // returned reference is valid until Again() or TearDown().
  MASTER& Start(const QString& parameter = "SE100", const CompanyKeys& company = CompanyKeys(),
                const QStringList& customers = {}) {
    // The second group has a blank country, which a company without country codes needs for its
    // parameter "  100".
    Files(company, {ShippingText("VKSE", "1", "SEK", "Sverige")},
          {GroupText("SE", "100", "Bygghandel"), GroupText("  ", "100", "Utan land")},
          customers.isEmpty() ? Customers() : customers);
    WriteHandOver("VEK00102", parameter, "VEK00101");
    form_ = std::make_unique<MASTER>();
    // The form is made known to the frame before Form_Load runs, the same order the driver process
    // uses.
    Frame().master = form_.get();
    form_->Form_Load();
    return *form_;
  }
  // Clicks the button whose index is the digit's value, so the text may hold digits alone; another
  // character gives -1 and indexes outside CmdNmr. The digits land in the box the form is
  // currently filling, CboKund or TxtIdet.
  void Pad(MASTER& m, const QString& digits) {
    for (QChar d : digits) QTest::mouseClick(m.CmdNmr[d.digitValue()], Qt::LeftButton);
  }
  // Keys go straight to the line edit, even when the form moves the focus away midway. They add to
  // what the box holds, so callers empty it first when they want a new identity.
  void Type(MASTER& m, const QString& text) {
    m.CboKund->setFocus();
    QTest::keyClicks(m.CboKund->lineEdit(), text);
  }
  // Brings the fixture back to a state where Start() can be called again within the same test.
  // References to the earlier form are dead afterwards.
  void Again() {
    Frame().master = nullptr;
    form_.reset();
    ResetFrameState();
    AUTOLOAD_InitGlobals();
    dialogs::Clear();
    ended = 0;
    // Without this, a hand-over written in the previous round could satisfy the checks of the
    // next.
    QFile::remove(ws->Host(kLinkAreaFile));
  }
  std::unique_ptr<MASTER> form_;
};

TEST_F(CustomerSelectionTest, StartsWithTheListsOfCountryAndGroupAndPadDigitsAreZeroFilled) {
  MASTER& m = Start();
  EXPECT_EQ(m.RubText->text(), "Selektera KundIdentiteten!");
  EXPECT_EQ(m.LblIndex->text(), "4");
  EXPECT_EQ(m.CboKund->count(), 4);
  EXPECT_EQ(m.CboKund->itemText(3), "ABC123");
  EXPECT_EQ(m.CboNamn->itemText(3), "Bokstav AB");
  EXPECT_EQ(m.CboTele->itemText(1), "Tel 000200");
  EXPECT_EQ(m.LblKoden->text(), "SE");
  EXPECT_EQ(m.LblLnamn->text(), Fit("Sverige", 20));
  EXPECT_EQ(m.LblGrupp->text(), "100");
  EXPECT_EQ(m.LblGnamn->text(), Fit("Bygghandel", 15));
  EXPECT_EQ(m.focusWidget(), m.CboKund);
  // The lists are filled but no customer is chosen yet, so the box is empty although it has four
  // entries.
  EXPECT_EQ(m.CboKund->currentText(), "");
  EXPECT_EQ(StatusText(), U8("Välj KUND med [UPP]/[NER] och [ENTER] accepterar!"));
  EXPECT_EQ(BackColor(m.CboKund), color::kYellow);
  EXPECT_FALSE(m.TxtIdet->isEnabled());
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_TRUE(m.CmdNmr[0]->isEnabled());
  EXPECT_TRUE(Shown().isEmpty());

  // The pad leaves the digits as entered; zero-filling comes with CmdSpara, which turns 123 into
  // 000123 before the customer is looked up.
  Pad(m, "123");
  EXPECT_EQ(m.CboKund->currentText(), "123");
  EXPECT_TRUE(m.CmdSpara->isEnabled());
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  EXPECT_EQ(m.CboKund->currentText(), "000123");
  EXPECT_EQ(m.CboNamn->currentText(), "Bygg AB");
  EXPECT_EQ(m.CboPost->currentText(), "Post 000123");
  EXPECT_EQ(m.LblRader->text(), "N");
  // Colour values have red in the lowest byte, so this is a light red for N; the light green for J
  // is checked with customer 000300.
  EXPECT_EQ(BackColor(m.LblRader), 0xC0C0FFu);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_EQ(StatusText(), U8("Tryck [NÄSTA] för ANROP av NÄSTA program!"));
  EXPECT_TRUE(Shown().isEmpty());

  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00103"));
  EXPECT_EQ(WrittenProgram(), "VEK00103");
  EXPECT_EQ(WrittenParameter(), Fit("SE100000123", 60));
  EXPECT_EQ(WrittenLine4Text(), "");
}

TEST_F(CustomerSelectionTest, TypedIdentitiesAndTheEnterLengthRule) {
  MASTER& m = Start();
  Type(m, "123");
  // Three characters of six: Enter refuses a typed identity that is too short, where CmdSpara
  // would have zero-filled it.
  QTest::keyClick(m.CboKund, Qt::Key_Return);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text,
            U8("Detta FÄLT måste ANGES med MAX antal TECKEN för GODKÄNT indata!\r\n\r\nMax antal tecken: 6"));
  EXPECT_EQ(m.focusWidget(), m.CboKund);

  // The sixth character checks at once, in upper case; a seventh is no part of it.
  dialogs::Clear();
  m.CboKund->setEditText(QString());
  Type(m, "abc123");
  EXPECT_EQ(m.CboKund->currentText(), "ABC123");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  // Type() first moves the focus back into the box, so the check also shows that the extra key
  // sends it on to CmdKlar again.
  Type(m, "9");
  EXPECT_EQ(m.CboKund->currentText(), "ABC123");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(Shown().isEmpty());

  // Not in the register: the box emptied, [Nästa] off.
  m.CboKund->setEditText(QString());
  // Six characters trigger the lookup without Enter. The key in the message is company 001, SE,
  // 100 and the identity, with dots filling out the rest of its field.
  Type(m, "000555");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text,
            U8("Angiven IDENTITET-nyckel SAKNAS som DATABAS-nyckel!\r\n\r\nNyckel: 001SE100000555·········"));
  EXPECT_EQ(m.CboKund->currentText(), "");
  EXPECT_EQ(m.focusWidget(), m.CboKund);
  EXPECT_FALSE(m.CmdKlar->isEnabled());

  dialogs::Clear();
  // Two keys and one message, without Enter: digits pass silently, as the typing above shows, so
  // the hyphen is what is refused.
  Type(m, "1-");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].title, "Felmeddelande");
}

TEST_F(CustomerSelectionTest, StepsThroughTheListsInStep) {
  MASTER& m = Start();
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);  // the first press shows the first customer
  EXPECT_EQ(m.CboKund->currentText(), "000123");
  EXPECT_EQ(m.CboGata->currentText(), "GATA 000123");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdNer, Qt::LeftButton);  // the first stays
  EXPECT_EQ(m.CboKund->currentText(), "000123");
  // Four presses from the first of four entries: 000200, 000300, ABC123, and one that has nowhere
  // to go. The blocked 000200 raises its message on the way, which is why this test does not check
  // that no dialogs were shown.
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);  // the last stays
  EXPECT_EQ(m.CboKund->currentText(), "ABC123");
  // Stepping shows the details in capitals, while the list entry itself is "Bokstav AB" and the
  // CmdSpara route shows "Bygg AB" as stored.
  EXPECT_EQ(m.CboNamn->currentText(), "BOKSTAV AB");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);

  // A detail list shows the current entry again and hands the focus to [Nästa].
  m.CboNamn->setFocus();
  EXPECT_EQ(m.CboNamn->currentText(), "BOKSTAV AB");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(WrittenParameter(), Fit("SE100ABC123", 60));
}

// Three routes to 000200 are tried: typing, the pad with CmdSpara, and stepping. A refused
// customer keeps its number in the box, unlike an unknown identity, which is emptied.
TEST_F(CustomerSelectionTest, BlockedCustomerIsRefusedHoweverItIsReached) {
  MASTER& m = Start();
  Type(m, "000200");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kBlocked);
  EXPECT_EQ(m.CboKund->currentText(), "000200");
  EXPECT_EQ(m.focusWidget(), m.CboKund);
  EXPECT_FALSE(m.CmdKlar->isEnabled());

  dialogs::Clear();
  m.CboKund->setEditText(QString());
  Pad(m, "200");
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kBlocked);
  EXPECT_FALSE(m.CmdKlar->isEnabled());

  // Stepped onto: refused, [Nästa] stays off, and the next step goes on past it.
  dialogs::Clear();
  // The refusals above have not moved the place in the lists, so this press lands on the first
  // customer, 000123, and the next on 000200. It also turns CmdKlar on, which gives the refusal
  // something to turn off.
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_TRUE(m.CmdKlar->isEnabled());
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kBlocked);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.CboKund);
  // A click on the disabled button must neither end the program nor leave a link area file.
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(ws->Exists(kLinkAreaFile));
  QTest::mouseClick(m.CmdUpp, Qt::LeftButton);
  EXPECT_EQ(m.CboKund->currentText(), "000300");
  EXPECT_TRUE(m.CmdKlar->isEnabled());
}

TEST_F(CustomerSelectionTest, RequiredWorkNameIsAskedForAtKlartNastaAndEnter) {
  MASTER& m = Start();
  // Accepted by typing, then [Nästa] with an empty work name: refused.
  Type(m, "000300");
  EXPECT_EQ(m.LblRader->text(), "J");
  EXPECT_EQ(BackColor(m.LblRader), 0xC0FFC0u);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kWorkNameRequired);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(m.focusWidget(), m.TxtIdet);
  EXPECT_FALSE(m.CmdKlar->isEnabled());

  // Enter on an empty box: refused too.
  dialogs::Clear();
  QTest::keyClick(m.TxtIdet, Qt::Key_Return);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kWorkNameRequired);

  // Letters: warned as typed, refused again at Enter.
  dialogs::Clear();
  QTest::keyClicks(m.TxtIdet, "1A");
  QTest::keyClick(m.TxtIdet, Qt::Key_Return);
  // One message when the A is typed and one at Enter; the 1 gives none. The text stays in the box
  // for the user to correct.
  ASSERT_EQ(Shown().size(), 2);
  EXPECT_EQ(Shown()[0].text, U8("Angivet TECKEN-värde [ A ] är EJ tillåtet!\r\n\r\nEndast BLANK/NUMERISK tillåts!"));
  EXPECT_EQ(Shown()[1].text, Shown()[0].text);
  EXPECT_EQ(m.TxtIdet->text(), "1A");
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  // ... and at [Klart].
  dialogs::Clear();
  // The pad now writes to TxtIdet, giving 1A7. The check stops at the first character that is not
  // allowed, so the message still names A.
  Pad(m, "7");
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U8("Angivet TECKEN-värde [ A ] är EJ tillåtet!\r\n\r\nEndast BLANK/NUMERISK tillåts!"));
  EXPECT_EQ(m.TxtIdet->text(), "1A7");
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  EXPECT_TRUE(m.CmdSudda->isEnabled());

  // [Rensa], one digit and [Klart]: accepted, padded to 15, handed on in line 4.
  dialogs::Clear();
  QTest::mouseClick(m.CmdSudda, Qt::LeftButton);
  EXPECT_EQ(m.TxtIdet->text(), "");
  Pad(m, "7");
  // A digit in the box is not enough; CmdKlar stays off until the work name has been accepted.
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  EXPECT_EQ(m.TxtIdet->text(), "7" + QString(14, ' '));
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(Shown().isEmpty());
  QTest::mouseClick(m.CmdKlar, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(WrittenParameter(), Fit("SE100000300", 60));
  EXPECT_EQ(WrittenLine4Text(), "7" + QString(14, ' '));
}

// Here CmdSpara demands the work name at once, whereas a typed identity gets as far as CmdKlar
// first.
TEST_F(CustomerSelectionTest, KlartOnACustomerThatRequiresAWorkNameAsksForIt) {
  MASTER& m = Start();
  Pad(m, "300");
  QTest::mouseClick(m.CmdSpara, Qt::LeftButton);
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, kWorkNameRequired);
  EXPECT_EQ(m.focusWidget(), m.TxtIdet);
  EXPECT_FALSE(m.CmdKlar->isEnabled());
  // The fifteenth digit accepts the work name without Enter.
  dialogs::Clear();
  // The refusal moved the focus to TxtIdet, so these digits fill the work name and not the
  // customer box.
  Pad(m, "123456789012345");
  EXPECT_EQ(m.TxtIdet->text(), "123456789012345");
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
  EXPECT_TRUE(Shown().isEmpty());
}

// One combination of company settings: country is J or N for using country codes, and groups is
// the length of the group code, 0 for none.
struct BackCase {
  const char* country;
  const char* groups;
  const char* parameter;  // handed over
  const char* program;    // started by [ÅTER]
  const char* written;    // its parameter
  const char* prompt;
};

TEST_F(CustomerSelectionTest, AterGoesBackByTheCompanysSettings) {
  // Groups in use lead back to VEK00101, with the country as parameter if there is one. Without
  // groups the way back is VEK00100 when countries are used, else VEK00000, with a blank
  // parameter. The prompt varies with the country setting.
  const BackCase cases[] = {
      {"J", "3", "SE100", "VEK00101", "SE", "Tryck [ÅTER] för ANROP av LANDSKOD-programmet!"},
      {"N", "3", "  100", "VEK00101", "", "Tryck [MENYN] för ANROP av VEK-menyn!"},
      {"J", "0", "SE", "VEK00100", "", "Tryck [ÅTER] för ANROP av LANDSKOD-programmet!"},
      {"N", "0", "", "VEK00000", "", "Tryck [MENYN] för ANROP av VEK-menyn!"},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.program);
    Again();
    CompanyKeys company;
    company.country = c.country;
    company.groupLength = c.groups;
    Customer any = C("000777", "Kund");
    // The customer must carry the same keys as the parameter, blank where the company does not use
    // them, or the start would stop with no customers to choose from.
    any.country = QString(c.country) == "J" ? "SE" : "  ";
    any.group = QString(c.groups) == "0" ? "   " : "100";
    MASTER& m = Start(c.parameter, company, {CustomerText(any)});
    // The streamed text is evaluated when the assertion fails, so the index into an empty list is
    // not reached on success.
    ASSERT_TRUE(Shown().isEmpty()) << Shown()[0].text.toStdString();
    m.CmdExit->setFocus();
    EXPECT_EQ(StatusText(), U8(c.prompt));
    QTest::mouseClick(m.CmdExit, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Ran(c.program));
    EXPECT_EQ(WrittenProgram(), c.program);
    EXPECT_EQ(WrittenParameter(), Fit(c.written, 60));
    EXPECT_EQ(WrittenLine4Text(), "");
  }
}

// Two starts that cannot offer a choice: group 999 is not registered, and group 100 has no
// customers. Both show one message and return to VEK00101 as the back button would, with the user
// pressing nothing.
TEST_F(CustomerSelectionTest, FailedStartGoesBack) {
  Start("SE999");
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U8("Angiven GRUPP-nyckel SAKNAS som DATABAS-nyckel!\r\n\r\nNyckel: 001SE999"));
  EXPECT_EQ(WrittenProgram(), "VEK00101");
  EXPECT_EQ(WrittenParameter(), Fit("SE", 60));

  Again();
  Customer other = C("000900", "Annan grupp");
  other.group = "200";
  Start("SE100", CompanyKeys(), {CustomerText(other)});
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U8("För VAL av KUNDER finns INGA registrerade!\r\n\r\nSkall REGISTRERAS via YAF-V02 programmet!"));
  EXPECT_EQ(WrittenProgram(), "VEK00101");
  EXPECT_EQ(ended, 1);
}

// The check is a free function that reports through dialogs, so the frame fixture is enough and no
// form is created.
class BlankOrNumericTest : public FrameTest {};

TEST_F(BlankOrNumericTest, AcceptsBlanksAndDigitsOnlyAndNamesTheFirstOther) {
  struct Case {
    const char* text;
    short status;
    const char* named;
  };
  // Blanks may stand anywhere, even between digits, and an empty text passes. Signs and decimal
  // marks are refused, and "AB" yields one message naming A.
  const Case cases[] = {{"", 0, ""},     {"   ", 0, ""},  {"0042", 0, ""},  {"12 34", 0, ""}, {"12A4", 1, "A"},
                        {"AB", 1, "A"},  {"1,5", 1, ","}, {"1.5", 1, "."}, {"-1", 1, "-"},  {"a", 1, "a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    dialogs::Clear();
    // Starts at a value that is neither outcome, so a call that left status untouched would fail
    // the comparison.
    short status = 9;
    const QString text = QString::fromUtf8(c.text);
    TESTBNMR_CheckBlankOrNumeric(text, status);
    EXPECT_EQ(status, c.status);
    if (c.status == 0) {
      EXPECT_TRUE(dialogs::Shown().isEmpty());
      continue;
    }
    ASSERT_EQ(dialogs::Shown().size(), 1);
    EXPECT_EQ(dialogs::Shown()[0].title, "Felmeddelande");
    EXPECT_EQ(dialogs::Shown()[0].text, U8("Angivet TECKEN-värde [ ") + c.named +
                                            U8(" ] är EJ tillåtet!\r\n\r\nEndast BLANK/NUMERISK tillåts!"));
  }
}

}  // namespace
