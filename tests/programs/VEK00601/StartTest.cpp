// The customer invoice registration's start driven headless: the files it opens, the hand-over
// from the invoice selection, the head it shows from the specification and its customer, the
// walks over the specification, and [ÅTER] back to the selection.
#include "tests/programs/VEK00601/InvoiceFixture.h"

#include "frame/Colors.h"

using namespace vek;
using namespace vek::test;
using vek::VEK00601::MASTER;

namespace {

class InvoiceStartTest : public InvoiceFixture {};

// Runs on the fixture's untouched records, so these values are the baseline that the other tests
// change one by one: terms 30, SEK at 1.0000 and no production order.
TEST_F(InvoiceStartTest, OpensItsFilesShowsTheHeadAndWaitsForAnInvoiceNumber) {
  // The first six characters are the specification number; the rest of the parameter must not
  // disturb the start.
  MASTER& m = Start("000100 rest of the parameter");
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
  EXPECT_EQ(m.RubText->text(), U(" Registrera KundFaktura!"));
  EXPECT_EQ(m.LblFnamn->text().trimmed(), U("NORRSÅGEN AB"));
  EXPECT_EQ(m.SpecificationNumber(), "000100");
  EXPECT_EQ(m.LblLsnmr->text(), "000100");
  EXPECT_EQ(m.LblDatum->text(), "2022-10-19");
  // The last number used is shown. Nothing is reserved yet, and the label moves to 000124 only
  // when a new number has been accepted.
  EXPECT_EQ(m.LblVisas->text(), "000123");
  EXPECT_EQ(m.LblKnamn->text().trimmed(), U("Trä AB"));
  EXPECT_EQ(m.LblKdtid->text(), "030");
  EXPECT_EQ(m.LblBvkod->text(), "30");
  EXPECT_EQ(m.LblVkod->text(), "SEK");
  EXPECT_EQ(m.LblKurs->text(), " 1.0000");
  EXPECT_EQ(m.LblSkod->text(), "1");
  EXPECT_EQ(m.LblSats->text(), "25.00");
  EXPECT_EQ(m.LblKod[1]->text(), "N");
  // N is shown on dark red and J on green; the test with the associated customer covers the other
  // colour.
  EXPECT_EQ(BackColor(m.LblKod[1]), color::kDarkRed);
  // Without production order: no order head is read.
  EXPECT_EQ(m.LblPonmr->text(), "SAKNAS");
  EXPECT_EQ(BackColor(m.LblPonmr), invoicecolor::kPaleGrey);
  EXPECT_EQ(m.LblAntal->text(), "1");
  EXPECT_EQ(m.LblVolym[1]->text(), "    10.2");
  EXPECT_EQ(m.LblBlpp[1]->text(), "        250.00");
  // Equal to the amount above because the rate is 1.0000. With a foreign currency the two labels
  // differ by the rate.
  EXPECT_EQ(m.LblKblp[1]->text(), "        250.00");
  EXPECT_TRUE(m.TxtNmmr->isEnabled());
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
  EXPECT_EQ(StatusText(), U("Tryck [ENTER] för TILLDELNING av FAKTURA-nummer!"));
  EXPECT_TRUE(m.CmdExit->isEnabled());
  EXPECT_TRUE(m.CmdNmr[0]->isEnabled());
  // The casts give the list one element type. Buttons and line edits have different pointer types,
  // and the loop could not deduce a common one. All of these wait for an accepted invoice number.
  for (QWidget* w : {static_cast<QWidget*>(m.CmdKlar), static_cast<QWidget*>(m.CmdBryt),
                     static_cast<QWidget*>(m.CmdBort), static_cast<QWidget*>(m.CmdDot),
                     static_cast<QWidget*>(m.TxtEdfas), static_cast<QWidget*>(m.TxtFblpp)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(InvoiceStartTest, ReturnGoesBackToTheSelectionWithABlankParameter) {
  MASTER& m = Start();
  QTest::mouseClick(m.CmdExit, Qt::LeftButton);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00600"));
  const LinkAreaRecord r = HandedOver();
  EXPECT_EQ(r.programToStart.trimmed(), "VEK00600");
  EXPECT_EQ(r.systemCode, "VEK");
  // The parameter is blanked on the way back, so the selection does not receive the specification
  // number that this program was started with.
  EXPECT_EQ(r.parameter.trimmed(), "");
  EXPECT_EQ(r.extraParameter.trimmed(), "");
}

TEST_F(InvoiceStartTest, AFileThatCannotBeOpenedEndsTheStartBackInTheSelection) {
  // The last of the files, so every open before it has run.
  missing << "\\QEM\\QEM-FTKI.BTR";
  // The form is still returned although the start has failed, so its state can be examined: the
  // number box was never opened for entry.
  MASTER& m = Start();
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(HandedOver().programToStart.trimmed(), "VEK00600");
  EXPECT_FALSE(m.TxtNmmr->isEnabled());
}

// Three records decide together: kind R and the reference on the customer, the associated customer
// it leads to, and terms read with a key made from both.
TEST_F(InvoiceStartTest, CustomerOfKindRTakesItsCodesFromTheAssociatedCustomer) {
  Put(customer, 314, 1, "R");
  Put(customer, 427, 1, "J");
  // Twenty characters, five blanks and a padded identity. Put after the company number 001 they
  // give exactly the key of the record added below.
  Put(customer, 428, 20, "     " + Fit("000202", 15));
  records["\\YAF\\YAF-KUND.BTR"] << RecordText(kCustomerRecordLength, {{1, "001     " + Fit("000202", 15)},
                                                                       {24, "Moderbolaget AB"},
                                                                       {289, "DE"},
                                                                       {297, "2"},
                                                                       {308, "1"},
                                                                       {314, "N"},
                                                                       {359, "07"},
                                                                       {394, "10"},
                                                                       {422, "J"}});
  // The key is company 001, language 1 and terms code 30: the language comes from the associated
  // customer, the code from the invoiced one. Hence the 045 credit days expected below.
  records["\\YAF\\YAF-BTVK.BTR"] << RecordText(kPaymentTermsRecordLength, {{1, "001130"}, {7, "045"}});
  // The associated customer's language and price list price this product.
  records["\\WUT\\WUT-PRIS.BTR"] << RecordText(kWoodPriceRecordLength,
                                               {{1, "00107FN3HYV  A 45   95   "}, {34, "   90.00"}});
  MASTER& m = Start();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
  const auto& w = m.Working();
  EXPECT_EQ(w.language, "1");
  EXPECT_EQ(w.priceClass, "2");
  EXPECT_EQ(w.priceList, "07");
  EXPECT_EQ(w.lpCode, "J");
  EXPECT_EQ(m.LblKod[1]->text(), "J");
  EXPECT_EQ(BackColor(m.LblKod[1]), color::kGreen);
  EXPECT_EQ(m.LblKod[2]->text(), "2");
  EXPECT_EQ(m.LblSpkod->text(), "1");
  // Name, terms code and currency stay the invoiced customer's.
  EXPECT_EQ(m.LblKnamn->text().trimmed(), U("Trä AB"));
  // The associated customer has terms 10 and the code DE, so 30 here and SEK below show that these
  // two were not taken from it.
  EXPECT_EQ(m.LblBvkod->text(), "30");
  EXPECT_EQ(m.LblKdtid->text(), "045");
  EXPECT_EQ(m.LblVkod->text(), "SEK");
}

TEST_F(InvoiceStartTest, BlockedCustomerIsReportedAndTheStartGoesOn) {
  Put(customer, 314, 1, "S");
  // The date belonging to the block is what the message quotes. The block is reported, but the
  // number entry opens all the same.
  Put(customer, 316, 8, "20221001");
  MASTER& m = Start();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angiven KUND-identitet '000101' spärrad!\r\n\r\nSPÄRR-datum: 20221001"));
  EXPECT_EQ(Shown()[0].level, 2);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(m.focusWidget(), m.TxtNmmr);
}

TEST_F(InvoiceStartTest, ProductionOrderIsShownAndMustExist) {
  Put(spec, 738, 1, "J");
  Put(spec, 739, 6, "000777");
  // The key is company, kind P and the order number from the specification. Without this record
  // the start ends, as the next test shows.
  records["\\WUT\\WUT-POHD.BTR"] << RecordText(kProductionOrderHeadRecordLength, {{1, "001P000777"}});
  records["\\QEM\\QEM-KIPN.BTR"] << CustomerPackage("100001");
  MASTER& m = Start();
  EXPECT_TRUE(Shown().isEmpty()) << Texts().join("|").toStdString();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(m.LblPonmr->text(), "000777");
  EXPECT_EQ(BackColor(m.LblPonmr), color::kWhite);
  EXPECT_EQ(m.Working().orderNumber, "000777");
}

TEST_F(InvoiceStartTest, AMissingOrderHeadEndsTheStart) {
  Put(spec, 738, 1, "J");
  Put(spec, 739, 6, "000777");
  // The order is named on the specification, but no order head is stored. The form is not needed,
  // since only the way back is checked.
  Start();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Ran("VEK00600"));
}

TEST_F(InvoiceStartTest, SpecificationWithoutPositionsAndArticleLinesGoesBack) {
  // The specification head stays in place, so it is found and shown to be empty; one message is
  // given before the program goes back.
  records["\\QEM\\QEM-LSPD.BTR"].clear();
  records["\\QEM\\QEM-LSSP.BTR"].clear();
  Start();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_EQ(Shown()[0].text, U("Angivet SPECIFIKATIONS-nummer '000100' har EJ några SPECIFIKATIONS-positioner!"));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00600"));
  EXPECT_EQ(HandedOver().parameter.trimmed(), "");
}

TEST_F(InvoiceStartTest, CurrencyWithoutRateIsRefusedAtStart) {
  // Replaces the second record the fixture stores, so it depends on their order there. The rate,
  // seven characters from position 5, is left blank.
  records["\\MOF\\MOF-DATA.BTR"][1] =
      RecordText(kShippingCodeRecordLength, {{1, "VKSE"}, {5, "       "}, {12, "SEK"}, {37, "S"}});
  Start();
  EXPECT_FALSE(Shown().isEmpty());
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Ran("VEK00600"));
}

// The walks over the specification, one case a row.
struct WalkCase {
  const char* name;
  // Runs before Start, since the walks read the files during the start. It gets the fixture itself
  // and so can change any record.
  std::function<void(InvoiceFixture&)> data;
  // Runs after Start and gets the fixture too, because some cases check how the program ended or
  // what is stored.
  std::function<void(InvoiceFixture&, MASTER&)> check;
};

class InvoiceWalkTest : public InvoiceFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(InvoiceWalkTest, Walks) {
  GetParam().data(*this);
  MASTER& m = Start();
  GetParam().check(*this, m);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceWalkTest,
    ::testing::Values(
        WalkCase{"PackageGoneRemovesItsPosition",
                 [](InvoiceFixture& f) {
                   // The second position names package 100002, which has no package record. The
                   // walk is expected to drop it from the positions and from the index.
                   f.records["\\QEM\\QEM-LSPD.BTR"] << SpecPosition("02", "100002");
                   f.records["\\QEM\\QEM-LSPI.BTR"]
                       << SpecIndex("100002") << SpecIndex("100001");
                 },
                 [](InvoiceFixture& f, MASTER& m) {
                   EXPECT_EQ(f.Ended(), 0);
                   // Both positions walked are counted, although one of them is removed on the
                   // way. The volume below is still that of the one package that exists.
                   EXPECT_EQ(m.LblAntal->text(), "2");
                   EXPECT_EQ(m.LblVolym[1]->text(), "    10.2");
                   const QStringList positions = StoredRecords(InvoiceFixture::Path("\\QEM\\QEM-LSPD.BTR"));
                   ASSERT_EQ(positions.size(), 1);
                   EXPECT_TRUE(positions[0].startsWith("001S0001000101M100001"));
                   const QStringList index = StoredRecords(InvoiceFixture::Path("\\QEM\\QEM-LSPI.BTR"));
                   ASSERT_EQ(index.size(), 1);
                   EXPECT_EQ(Cut(index[0], 34, 6), "100001");
                 }},
        WalkCase{"DiscountComesOffTheWoodAmount",
                 [](InvoiceFixture& f) {
                   // The wood amount is 100.000 x 25.00 = 2500.00, and 10.00 per cent off leaves
                   // 2250.00. The sum is assigned, not appended, so it is the only one.
                   Put(f.customer, 325, 5, "10.00");
                   f.records["\\QEM\\QEM-LSSP.BTR"] = {SpecSum("HYV", " 100.000", "     25.00")};
                 },
                 [](InvoiceFixture&, MASTER& m) {
                   EXPECT_EQ(m.LblBlpp[1]->text(), "       2250.00");
                   EXPECT_EQ(m.LblBlpp[0]->text(), "       2250.00");
                 }},
        WalkCase{"ArticleLineByLengthAddsItsVolume",
                 [](InvoiceFixture& f) {
                   f.records["\\QEM\\QEM-LSAP.BTR"] << SpecArticle("001", "LIST45", "   120.00", "LM",
                                                                   "        999.00");
                   // With these measures the line's volume is 120 x 0.045 x 0.095 = 0.513, shown
                   // as 0.5.
                   f.records["\\DUQ\\DUQ-ATKL.BTR"] << Article("LIST45", "0045", "0095");
                 },
                 [](InvoiceFixture& f, MASTER& m) {
                   EXPECT_EQ(f.Ended(), 0);
                   EXPECT_EQ(m.LblTrans->text(), "1");
                   EXPECT_EQ(m.LblVolym[2]->text(), "    0.5");
                   // The stored amount is shown; the line itself is computed anew.
                   EXPECT_EQ(m.LblBlpp[2]->text(), "        999.00");
                   const QString line = InvoiceFixture::Stored("\\QEM\\QEM-LSAP.BTR", "001S000100");
                   // The stored line changes from 999.00 to 1200.00 during the start, while the
                   // label above still shows the amount read before.
                   EXPECT_EQ(Cut(line, 264, 14), "       1200.00");
                 }},
        WalkCase{"ProductSumWithoutPriceGoesBack",
                 [](InvoiceFixture& f) {
                   // Appended to the fixture's priced sum, so a single product without a price is
                   // enough to send the program back.
                   f.records["\\QEM\\QEM-LSSP.BTR"] << SpecSum("SÅG", "   5.000", "      0.00");
                 },
                 [](InvoiceFixture& f, MASTER&) {
                   // A failing assertion returns from this lambda only, which is possible because
                   // it returns void. It keeps the indexing below within the list.
                   ASSERT_EQ(dialogs::Shown().size(), 1);
                   EXPECT_EQ(dialogs::Shown()[0].text,
                             U("Någon LEVERANS-position SAKNAR gällande PRIS från PRIS-lista!\r\n\r\n"
                               "Registrera PRISET innan FAKTURAN kan ÅTER-skapas!\r\n\r\n"
                               "Kundens FÖRSÄLJNINGS-pris: 0 med PRIS-enhet: M3\r\n\r\n"
                               "Kan REGISTRERAS via WUT-V10-01 programmat!"));
                   EXPECT_EQ(f.Ended(), 1);
                   EXPECT_TRUE(f.Ran("VEK00600"));
                 }},
        WalkCase{"PositionWithoutWoodPriceIsWarnedAbout",
                 [](InvoiceFixture& f) { f.records["\\WUT\\WUT-PRIS.BTR"].clear(); },
                 [](InvoiceFixture& f, MASTER&) {
                   ASSERT_EQ(dialogs::Shown().size(), 1);
                   EXPECT_EQ(dialogs::Shown()[0].text,
                             U("Angivet SPECIFIKATIONS-nummer '000100' har EJ alla VIRKES-priser!\r\n\r\n"
                               "Gör KONTROLL av POSITIONERNA till PRIS-sättning!\r\n\r\n"
                               "Anropa YAF-002 eller WUT-V10 programmen!"));
                   // Unlike a product sum without a price, an unpriced position is only warned
                   // about, and the registration goes on.
                   EXPECT_EQ(f.Ended(), 0);
                 }}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace
