// The contract invoice registration's start driven headless: the checks that end it, the head
// from the specification, its contract, call-off and customer, and the invoiced specification.
#include "tests/programs/VEK00701/ContractFixture.h"

#include "frame/Colors.h"
#include "shared/NumberEntry.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00701::MASTER;

namespace {

// Runs the start against records held as strings and checks where it leaves the user: in the open
// form, on an invoice taken over at once, or back in the selection. A test changes the fixture's
// records first and then calls Start(), which returns the form. The counter ended, the messages
// shown and the link area handed over tell these outcomes apart. A splice into a record string
// puts in as many characters as it takes out, because fields are found by position.
class ContractStartTest : public ContractFixture {};

// The parameter carries more than the number, and only its first six characters reach the form.
// Contract, call-off and specification fill some of the same fields, so the expected values show
// which record wins.
TEST_F(ContractStartTest, ShowsTheHeadFromContractCallOffAndCustomer) {
  MASTER& m = Start("000200 rest of the parameter");
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
  EXPECT_EQ(m.RubText->text(), U(" Registrera KontraktFaktura!"));
  EXPECT_EQ(m.LblLsnmr->text(), "000200");
  EXPECT_EQ(m.LblDatum->text(), "2022-10-19");
  EXPECT_EQ(m.LblKtnmr->text(), "000300");
  EXPECT_EQ(m.LblArnmr->text(), "001");
  EXPECT_EQ(BackColor(m.LblArnmr), color::kWhite);
  EXPECT_EQ(m.LblKnamn->text().trimmed(), U("Trä AB"));
  // The form shows the contract's terms code; the call-off's text and days replace the contract's.
  EXPECT_EQ(m.LblBvkod->text(), "20");
  // The working terms code differs from the label, 10 against 20, so neither can stand in for the
  // other.
  EXPECT_EQ(m.Working().termsCode, "10");
  EXPECT_EQ(m.Working().termsText.trimmed(), "45 dagar avrop");
  EXPECT_EQ(m.Working().creditDays, "045");
  EXPECT_EQ(m.LblVkod->text(), "SEK");
  // Compared untrimmed: the rate is seven characters wide, so 1.0000 has a leading blank while
  // 10.5000 fills the field.
  EXPECT_EQ(m.LblKurs->text(), " 1.0000");
  EXPECT_EQ(m.Working().currencyFlag, "S");
  EXPECT_EQ(m.LblSkod->text(), "1");
  EXPECT_EQ(m.LblSats->text(), "25.00");
  // The specification's certification replaces the contract's and the call-off's.
  EXPECT_EQ(m.LblPfkod->text(), "F");
  EXPECT_EQ(m.LblCfkod->text(), "J");
  EXPECT_EQ(m.LblLkod->text(), "J");
  EXPECT_EQ(BackColor(m.LblLkod), color::kGreen);
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
  // focusWidget() gives the child last focused within the form, so this holds even when the window
  // is not active.
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
}

// Against the head test, the terms go from 45 days to 20, and SEK at 1.0000 becomes EUR at
// 10.5000.
TEST_F(ContractStartTest, AContractWithoutCallOffsTakesTermsAndRateFromTheContract) {
  // left() and mid() count from 0 but RecordText from 1, so index 927 is the field at position
  // 928.
  contract = contract.left(927) + "N" + contract.mid(928);
  // This key does not match contract 000300. A call-off lookup would end the start, as in the
  // failure cases below, so ended staying 0 shows that none is needed.
  callOff = RecordText(kCallOffHeadRecordLength, {{1, "001A999999999"}});
  MASTER& m = Start();
  EXPECT_EQ(ended, 0) << Texts().join("|").toStdString();
  EXPECT_EQ(BackColor(m.LblArnmr), entrycolor::kLightGrey);
  EXPECT_EQ(m.Working().termsText.trimmed(), "20 dagar kontrakt");
  EXPECT_EQ(m.Working().creditDays, "020");
  EXPECT_EQ(m.LblVkod->text(), "EUR");
  EXPECT_EQ(m.LblKurs->text(), "10.5000");
  EXPECT_EQ(m.Working().currencyFlag, "E");
}

// Each failure ends the start in the selection with a blank parameter, after its message.
TEST_F(ContractStartTest, StartFailuresGoBackToTheSelection) {
  struct Case {
    const char* name;
    // Takes the base fixture by reference, so the members changed must be public; a derived class
    // cannot reach protected ones that way.
    std::function<void(ContractFixture&)> change;
    QString message;  // a part of the last message
  };
  const Case cases[] = {
      {"OTK missing",
       [](ContractFixture& f) { f.records["\\MOF\\MOF-DATA.BTR"].removeFirst(); }, "OTK"},
      {"own currency missing",
       [](ContractFixture& f) { f.company = f.company.left(371) + "FI" + f.company.mid(373); }, "FI"},
      {"ISS code missing",
       [](ContractFixture& f) {
         f.company = f.company.left(470) + "J" + f.company.mid(471);
         // The index relies on the order in which the fixture adds these records: OTK at 0, ISS at
         // 1, IST at 2 and currency SE at 4.
         f.records["\\MOF\\MOF-DATA.BTR"].removeAt(1);
       },
       "ISS"},
      {"IST code missing",
       [](ContractFixture& f) {
         f.company = f.company.left(470) + "J" + f.company.mid(471);
         f.records["\\MOF\\MOF-DATA.BTR"].removeAt(2);
       },
       "IST"},
      {"currency exempt from statistics codes",
       [](ContractFixture& f) {
         f.company = f.company.left(470) + "J" + f.company.mid(471);
         // A reference, so the assignment below changes the stored record and not a copy.
         QString& se = f.records["\\MOF\\MOF-DATA.BTR"][4];
         se = se.left(14) + " N" + se.mid(16);
       },
       U("Angiven VALUTA-kod 'SE' saknar ISS-kod för statistiken!")},
      {"contract head missing",
       [](ContractFixture& f) { f.contract = RecordText(kContractHeadRecordLength, {{1, "001K000399"}}); }, "000300"},
      {"call-off head missing",
       [](ContractFixture& f) { f.callOff = RecordText(kCallOffHeadRecordLength, {{1, "001A000300009"}}); },
       U("Aktuellt AVROPS-nummer '000300'-'001' finns EJ för FAKTURA-underlaget!")},
      {"contract currency missing",
       [](ContractFixture& f) { f.contract = f.contract.left(655) + "US" + f.contract.mid(657); },
       U("Ändra KONTRAKT-nummer '000300' med ANNAN gällande VALUTA-kod!")},
      {"call-off currency missing",
       [](ContractFixture& f) { f.callOff = f.callOff.left(478) + "US" + f.callOff.mid(480); },
       U("Ändra AVROPS-nummer '000300'-'001' med ANNAN gällande VALUTA-kod!")},
      {"call-off currency without rate",
       [](ContractFixture& f) {
         // The currency must exist here, or the case would repeat the one before it; its rate
         // field is left blank.
         f.records["\\MOF\\MOF-DATA.BTR"] << RecordText(kShippingCodeRecordLength, {{1, "VKNO"}, {12, "NOK"}});
         f.callOff = f.callOff.left(478) + "NO" + f.callOff.mid(480);
       },
       ""},
      // Chosen: the goods value is converted at the contract's own rate; one that cannot
      // convert is refused when the contract is read.
      {"contract's own rate 0",
       [](ContractFixture& f) { f.contract = f.contract.left(718) + " 0.0000" + f.contract.mid(725); },
       "VkString:  0.0000"},
      {"contract's own rate blank",
       [](ContractFixture& f) { f.contract = f.contract.left(718) + "       " + f.contract.mid(725); }, "SYSOREVP"},
      {"no positions",
       [](ContractFixture& f) { f.records["\\QEM\\QEM-LSPD.BTR"].clear(); },
       U("Angivet SPECIFIKATIONS-nummer '000200' har EJ några SPECIFIKATIONS-positioner!")},
  };
  // The framework has already run SetUp() once, so each case tears that down, empties the records
  // and builds afresh, keeping one case's change out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    records.clear();
    SetUp();
    c.change(*this);
    // Compared as a difference, so the check does not depend on the counter being reset between
    // cases.
    const int before = ended;
    Start();
    EXPECT_EQ(ended, before + 1);
    // A failed ASSERT leaves the whole test, so the remaining cases would not run.
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Texts().join("|").contains(c.message)) << Texts().join("|").toStdString();
    EXPECT_TRUE(Ran("VEK00700"));
    const LinkAreaRecord r = HandedOver();
    EXPECT_EQ(r.programToStart.trimmed(), "VEK00700");
    EXPECT_TRUE(IsBlank(r.parameter));
  }
}

// Counterpart of the "no positions" case: one article line is enough to keep the start going when
// the positions are gone.
TEST_F(ContractStartTest, ArticleLinesAloneGoOn) {
  records["\\QEM\\QEM-LSPD.BTR"].clear();
  records["\\QEM\\QEM-LSAP.BTR"] << RecordText(kDeliverySpecArticleLength, {{1, "001S0002000101   "}});
  MASTER& m = Start();
  EXPECT_EQ(ended, 0) << Texts().join("|").toStdString();
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
}

TEST_F(ContractStartTest, AnInvoicedSpecificationTakesItsInvoiceAtOnce) {
  // Keeps the length: 444 characters, the flag J, seven characters whose last six become the
  // invoice number, and eight for the date make 460, where the rest resumes.
  spec = spec.left(444) + "J" + spec.left(452).mid(445).replace(1, 6, "000050") + "20221005" + spec.mid(460);
  records["\\QEM\\QEM-FTHD.BTR"] << ContractInvoiceHead("000050");
  MASTER& m = Start();
  EXPECT_EQ(ended, 0);
  // Must be an ASSERT, since both messages are indexed below.
  ASSERT_EQ(Shown().size(), 2) << Texts().join("|").toStdString();
  EXPECT_TRUE(Shown()[0].text.startsWith(U("Angivet SPECIFIKATIONS-nummer '000200' tillhör FAKTURA redan!")));
  EXPECT_TRUE(Shown()[1].text.contains("QEM-R07"));
  EXPECT_TRUE(Shown()[1].text.contains(U("000050 · 20221005")));
  EXPECT_EQ(m.InvoiceState(), 2);
  EXPECT_EQ(m.focusWidget(), m.CmdKlar);
}

// The button leaves by the same hand-over as a failed start: VEK00700 with a blank parameter.
TEST_F(ContractStartTest, ReturnGoesBackToTheSelection) {
  MASTER& m = Start();
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00700"));
  EXPECT_TRUE(IsBlank(HandedOver().parameter));
}

}  // namespace
