// The head of the printed invoice's pages: the date by the print code, references, the left
// address column, the FAS line, the first page of a copy and later pages, read back from the
// PDF; and the join of the payment terms.
#include "tests/documents/InvoicePrintFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

class InvoicePageHeadTest : public InvoicePrintTest {};

TEST_F(InvoicePageHeadTest, TheFirstPageOfACopy) {
  YafKund().associatedCountry = "NO";
  YafKund().associatedGroup = "200";
  YafKund().associatedIdentity = "77";
  QemFthd().fasAmount = "1234.50";
  ASSERT_EQ(Head(), 0);
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  PageFrameTexts& t = PageFrame();
  EXPECT_EQ(t.DateText, "2022-10-19");  // "R": the invoice date
  EXPECT_EQ(t.ReferenceText, "004711");  // no buyer's reference: the invoice number
  EXPECT_EQ(t.ContactText, "ANNA");      // no seller contact: the signature
  EXPECT_TRUE(InvoiceBody().headingKey.isEmpty());
  EXPECT_TRUE(ThePrinter().FontBold());
  const QList<PdfWord> words = PdfWords(EndDocument());
  EXPECT_FALSE(FindWord(words, "Leveransmottagare").text.isEmpty());
  EXPECT_FALSE(FindWord(words, "Leveransadress").text.isEmpty());
  // The FAS line beside the copy marker.
  const QList<PdfWord> fas = LineOf(words, "FAS:");
  EXPECT_EQ(Joined(fas), "FAS: 1.234:50 SEK ORIGINAL");
  EXPECT_NEAR(fas.first().left, 5 * 96, 1);
  // The payment terms: the doubled blank made one, the associated customer after a dot.
  // The terms' text does not hold the days between blanks: the days are put in front.
  EXPECT_EQ(Joined(LineOf(words, "Betalningsvillkor.....:")),
            QString::fromUtf8("Betalningsvillkor.....: 30 30 dagar netto · NO20077 Förfallodag: 2022-11-18"));
  EXPECT_EQ(Joined(LineOf(words, "Kund..................:")),
            QString::fromUtf8("Kund..................: SE·100·4711 · 7312345 · Kundträ AB Telefon: 0611-12345"));
  EXPECT_FALSE(FindWord(words, "Antal").text.isEmpty());
  EXPECT_FALSE(FindWord(words, "Belopp").text.isEmpty());
}

TEST_F(InvoicePageHeadTest, DateReferencesAndColumnsByTheSettings) {
  struct Case { const char *choice, *printed, *date; };
  const Case cases[] = {{"R", "J", "2022-10-19"}, {"U", "N", "2022-11-24"}, {"U", "J", "2022-11-01"}};
  for (const Case& c : cases) {
    SysData().ruCode = c.choice;
    QemFthd().printedFlag = c.printed;
    ASSERT_EQ(Head(), 0);
    EXPECT_EQ(PageFrame().DateText, c.date) << c.choice << c.printed;
  }
  QemFthd().buyerReference = "KÖPARE";
  QemFthd().sellerContactCode = "SÄLJ";
  SysData().deliveryAddressSwitch = "N";
  ASSERT_EQ(Head(), 0);
  EXPECT_EQ(PageFrame().ReferenceText, QString::fromUtf8("KÖPARE"));
  EXPECT_EQ(PageFrame().ContactText, QString::fromUtf8("SÄLJ"));
  const QList<PdfWord> words = PdfWords(EndDocument());
  // The fourth page: no left column, the invoice address as usual; no FAS: the marker alone.
  EXPECT_TRUE(FindWord(words, "Leveransmottagare", 4).text.isEmpty());
  EXPECT_TRUE(FindWord(words, "Leveransadress", 4).text.isEmpty());
  EXPECT_FALSE(FindWord(words, "Fakturamottagare", 4).text.isEmpty());
  EXPECT_EQ(Joined(LineOf(words, "ORIGINAL", 4)), "ORIGINAL");
}

TEST_F(InvoicePageHeadTest, ALaterPageOfACopyHasTheTopOnly) {
  ASSERT_EQ(Head(1), 0);
  InvoiceBody().headingKey = "kvar";
  ASSERT_EQ(Head(1), 0);
  EXPECT_TRUE(InvoiceBody().headingKey.isEmpty());
  EXPECT_TRUE(Shown().isEmpty()) << LastText().toStdString();
  const QList<PdfWord> words = PdfWords(EndDocument());
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    EXPECT_FALSE(FindWord(words, "Fakturamottagare", page).text.isEmpty());
    EXPECT_FALSE(FindWord(words, "KOPIA:", page).text.isEmpty());
    EXPECT_FALSE(FindWord(words, "Belopp", page).text.isEmpty());
  }
  EXPECT_FALSE(FindWord(words, "Betalningsvillkor.....:", 1).text.isEmpty());
  EXPECT_TRUE(FindWord(words, "Betalningsvillkor.....:", 2).text.isEmpty());
  EXPECT_TRUE(FindWord(words, "ORD1", 2).text.isEmpty());
  EXPECT_FALSE(FindWord(words, "ORD1", 1).text.isEmpty());
}

TEST_F(InvoicePageHeadTest, AMissingLabelStopsTheHead) {
  RemoveLabel("063");
  EXPECT_EQ(Head(), 1);
  EXPECT_FALSE(Shown().isEmpty());
}

}  // namespace
