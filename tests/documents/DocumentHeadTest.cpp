// The head of the delivery note and the delivery specification: titles, numbers, dates and
// references, the address columns by language, the head lines of the first page, the
// associated customer, the harbours, and the landscape head; printed and read back.
#include <QDir>

#include "documents/PRINTPIC.h"
#include "documents/QEMUSFSH.h"
#include "frame/BTRSUBIO.h"
#include "records/NOX/NOX_HAMN.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/documents/A4Fixture.h"
#include "tests/records/RecordText.h"

using namespace vek;
using namespace vek::test;

namespace {

// Prints the head of a delivery note (type F) or a specification (type S) with
// QEMUSFSH_PrintDocumentHead and checks both the texts left in memory and the words read back from
// the PDF. SetUp writes two data files and fills the shared record areas; a test then changes a
// few fields, calls PrintHead once or more and ends the document before reading it. Heads printed
// one after another in a test land on successive pages of the same PDF, so the page argument of a
// lookup tells which call is meant. The specification's customer has to be unpacked in YafKund()
// before a head is printed.
constexpr short kCustomerChannel = 8;
constexpr short kHarbourChannel = 28;
// Company, country, group and a customer number padded to 15 make 8 + 15 = 23 characters, so the
// customer name starts at position 24. The head prints the key without the company, as
// SE·100·4711.
const QString kOwnKey = "ABCSE100" + Fit("4711", 15);
const QString kAssociatedKey = "ABCSE200" + Fit("9000", 15);
// The portrait rule comes back from the PDF as one word of 111 dashes; the landscape rule is 219
// long.
const QString kRule = QString(111, QChar(0x2014));

// The specification's customer: customer name and address, terms text 189, mode text 209,
// e-mail 229 + 259 + 423, its code 279 and customer code 302, reference person 363.
QString OwnCustomer(const Puts& changes = {}) {
  Puts puts = {{1, kOwnKey},          {24, QString::fromUtf8("Kundträ AB")},
               {54, QString::fromUtf8("Avd. Inköp")},
               {104, "Hamngatan 2"},  {129, QString::fromUtf8("456 78 Söderby")},
               {154, "Norge"},        {174, "SE556 12345601"},
               {188, "N"},            {189, "031-123456"},
               {229, "info"},         {259, "kund tra"},
               {279, "KTR"},          {302, "S001"},
               {308, "0"},            {314, "N"},
               {363, "Anna Berg"},    {423, "se"}};
  // The changes go in after the defaults, so a change at the same position wins. It overwrites
  // just its own length: clearing "info" takes four blanks.
  puts.insert(puts.end(), changes.begin(), changes.end());
  return RecordText(kCustomerRecordLength, puts);
}

QString AssociatedCustomer() {
  // Unlike the specification's customer this one has a text at 209, so a "Mobil:" part on the
  // delivery mode line shows that the associated record was used.
  return RecordText(kCustomerRecordLength,
                    {{1, kAssociatedKey}, {24, "Moderbolaget AB"}, {54, QString::fromUtf8("Koncernvägen 1")},
                     {104, "Box 99"}, {129, "111 22 Stockholm"}, {154, "Sverige"}, {188, "N"}, {189, "08-999"},
                     {209, "070-555"}, {229, "ekonomi"}, {259, "moder"}, {308, "0"}, {314, "N"},
                     {363, "Per Moder"}, {423, "se"}});
}

// The words of the line from the word with this text on.
QString From(const QList<PdfWord>& words, const QString& first, int page = 1) {
  // LineOf gives the whole printed line, which on the first page also holds address or title words
  // to the left. Those are dropped, and the result is empty when the word is not found.
  const QList<PdfWord> line = LineOf(words, first, page);
  QStringList texts;
  bool on = false;
  for (const PdfWord& w : line) {
    on = on || w.text == first;
    if (on) texts << w.text;
  }
  return texts.join(' ');
}

int Count(const QList<PdfWord>& words, const QString& text, int page = 1) {
  return int(std::count_if(words.begin(), words.end(),
                           [&](const PdfWord& w) { return w.page == page && w.text == text; }));
}

class DocumentHeadTest : public A4Test {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the workstation used below belongs to it.
    A4Test::SetUp();
    // The one harbour on file has the key company + country + place, ABC + SE + GOT. Any other
    // code is a miss.
    ws->CreateDataFile(Workstation::DataPath("\\NOX\\NOX-HAMN.BTR"), kHarbourRecordLength, kHarbourRecordKeyLength,
                       {RecordText(kHarbourRecordLength, {{1, "ABCSEGOT"},
                                                          {9, QString::fromUtf8("Göteborg")},
                                                          {114, "Sverige"},
                                                          {134, "031-7"}})});
    // Starts at 1 so that an open that leaves the status untouched fails the assertion.
    short status = 1;
    NOX_HAMN_Open(kHarbourChannel, status);
    ASSERT_EQ(status, 0);
    Customers({OwnCustomer(), AssociatedCustomer()});
    // With U the head shows the print date, or today's date when the document has not been
    // printed; with R it shows the registration date.
    SysData().ruCode = "U";

    DeliverySpecHeadRecord& s = QemLshd();
    s.companyCode = "ABC";
    s.recordKind = "S";
    s.specNumber = "000123";
    s.contractNumber = "123456";
    s.callOffNumber = "000";
    s.registrationDate = "20221001";
    s.printed = "J";
    s.printDate = "20221015";
    // Differs from the name in the customer file on purpose: a specification head replaces it with
    // "Kundträ AB", a delivery note head leaves it alone.
    s.customerName = Fit("Gammalt namn", 30);
    s.deliveryName = Fit("Lager Syd", 30);
    s.deliveryLine1 = Fit("Port 3", 25);
    s.deliveryLine2 = QString(25, QChar(' '));
    s.deliveryLine3 = Fit(QString::fromUtf8("Industrivägen 5"), 25);
    s.deliveryLine4 = Fit(QString::fromUtf8("702 10 Örebro"), 25);
    s.deliveryCountry = Fit("Sverige", 20);
    s.deliveryTermsText = Fit("FRITT KUNDENS LAGER", 20);
    s.deliveryModeText = Fit("BIL", 20);
    s.documentText1 = Fit("Spec notering", 50);
    s.documentText2 = Fit(QString::fromUtf8("Spec rad två"), 50);
    s.deliveryCountryCode = "NO";
    s.reference12 = Fit("REF-12", 12);
    s.reference10 = Fit("ORD-1", 10);
    s.reference15 = Fit("ABC", 15);
    s.deliveryIdentity = QString(25, QChar(' '));
    // Harbours are off by default; a test that wants them sets J.
    s.packingExport = "N";
    s.incotermsTerm = "FOB";
    s.loadingPortCountry = "SE";
    s.loadingPortLocation = "GOT";
    // A blank country means no harbour of discharge, so no line for it is expected in these tests.
    s.destinationPortCountry = "  ";
    s.loadingDate = "20221025";

    // Wherever both heads have a field, the values differ (print date 17th against 15th, ORD-9
    // against ORD-1), so the printed text shows which record was used.
    DeliveryNoteHeadRecord& n = QemFshd();
    n.specNumber = "000123";
    n.noteNumber = "01";
    n.deliveryName = Fit("Bygg AB", 30);
    n.deliveryLine1 = Fit("Lastkaj 2", 25);
    n.deliveryLine2 = QString(25, QChar(' '));
    n.deliveryLine3 = Fit(QString::fromUtf8("Hamnvägen 1"), 25);
    n.deliveryLine4 = Fit("451 50 Uddevalla", 25);
    n.deliveryCountry = Fit("Sverige", 20);
    n.printed = "J";
    n.printDate = "20221017";
    n.documentText1 = Fit("Ring innan", 50);
    // Blank, so a second note in print can only be the specification's.
    n.documentText2 = QString(50, QChar(' '));
    n.deliveryIdentity = Fit(QString::fromUtf8("MÄRKE 7"), 25);
    n.reference10 = Fit("ORD-9", 10);
    n.reference15 = Fit("XYZ", 15);
    // Both certification flags are off, which keeps the logo out of the tests that are not about
    // it.
    n.certificationActive = "N";
    QemLska().certificationActive = "N";

    CustomerExtraRecord& x = YafXtra();
    // The parts join to the 13 digits 73 + 50012 + 34567 + 8 = 7350012345678 on the customer line.
    x.gln1 = "73";
    x.gln2 = "50012";
    x.gln3 = "34567";
    x.glnCheck = "8";
    DocumentHead().deliveryDate = "20221021";
  }

  // The customer file with the records; the specification's customer read as the print run
  // reads it.
  void Customers(const QStringList& records) {
    // The list must hold the record with kOwnKey, because the read at the end asserts that it is
    // found.
    ws->CreateDataFile(Workstation::DataPath("\\YAF\\YAF-KUND.BTR"), kCustomerRecordLength,
                       kCustomerRecordKeyLength, records);
    short status = 1;
    YAF_KUND_Open(kCustomerChannel, status);
    ASSERT_EQ(status, 0);
    ReadOwnCustomer();
  }
  // The read fills the shared record buffer and the unpack splits that buffer into YafKund(), so
  // nothing may use the buffer between the two.
  void ReadOwnCustomer() {
    short status = 1;
    BTRSUBIO_Read(kOwnKey, kCustomerChannel, 0, 1, status);
    ASSERT_EQ(status, 0);
    YAF_KUND_Unpack();
  }
  // The specification's customer on file becomes the record.
  void ChangeOwnCustomer(const QString& record) {
    // The change goes to the file and not just to YafKund(), because a head with an associated
    // customer reads the own record back from file. The new record must keep kOwnKey, under which
    // it is written and read again.
    short status = 1;
    BTRSUBIO_Read(kOwnKey, kCustomerChannel, 1, 1, status);
    ASSERT_EQ(status, 0);
    Put(RecordBuffer(), 1, kCustomerRecordLength, record);
    BTRSUBIO_Write(kOwnKey, kCustomerChannel, 2, 1, status);
    ASSERT_EQ(status, 0);
    ReadOwnCustomer();
  }

  // The head of a new pass: the page number of the pass starts again.
  short PrintHead(const QString& orientation, const QString& type, short language, short copy = 0) {
    // Only the page number of the pass is reset; the PDF goes on, so a second call is found on
    // page 2.
    Printing().documentPage = 0;
    // Neither 0 nor 1, the results the tests expect, so a call that never sets its status is
    // noticed. The status is returned rather than asserted here, as ASSERT_EQ needs a function
    // without a return value.
    short status = 9;
    QEMUSFSH_PrintDocumentHead(kCustomerChannel, kHarbourChannel, kTextChannel, orientation, type, language, copy,
                               status);
    return status;
  }
};

TEST_F(DocumentHeadTest, DeliveryNoteInLanguage0) {
  // Turns the harbour block on; SEGOT is on file, so the line for the loading harbour must appear
  // below.
  QemLshd().packingExport = "J";
  ASSERT_EQ(PrintHead("S", "F", 0), 0);
  EXPECT_TRUE(Shown().isEmpty());
  // The printer's font and the texts in memory are checked before the document is ended.
  EXPECT_EQ(ThePrinter().FontSize(), 6);
  EXPECT_EQ(TrimRightBlanks(QemLshd().customerName), "Gammalt namn");
  // The number is the specification number and the note number with a hyphen, 000123 + 01. The
  // labels are kept here without the colon they get in print.
  const std::array<QString, 5> pageTexts = {QString::fromUtf8("FÖLJESEDEL"), "000123-01", "Datum", "2022-10-17", "Sida"};
  EXPECT_EQ(DocumentHead().HeadPageTexts, pageTexts);
  const QList<PdfWord> words = PdfWords(EndDocument());

  EXPECT_NEAR(FindWord(words, QString::fromUtf8("FÖLJESEDEL")).left, 5880, 1);
  EXPECT_NEAR(FindWord(words, "000123-01").left, 9600, 1);
  EXPECT_EQ(From(words, "Datum:"), "Datum: 2022-10-17");  // the first print's date
  // A call-off number of 000 adds nothing to the contract number. NO is the delivery country code,
  // KTR and S001 come from the customer record.
  EXPECT_EQ(From(words, "Referens:"), QString::fromUtf8("Referens: 123456 · NO · KTR Kundnr: S001"));
  // Language 0: the customer left under text 015, the delivery address right under 014.
  EXPECT_EQ(Joined(LineOf(words, "Kundadress")), "Kundadress Leveransadress");
  EXPECT_NEAR(FindWord(words, "Leveransadress").left, 6240, 1);
  EXPECT_EQ(Joined(LineOf(words, QString::fromUtf8("Kundträ"))), QString::fromUtf8("Kundträ AB Bygg AB"));
  EXPECT_NEAR(FindWord(words, "Bygg").left, 6240, 1);
  EXPECT_EQ(Joined(LineOf(words, "Avd.")), QString::fromUtf8("Avd. Inköp Lastkaj 2"));
  EXPECT_EQ(Joined(LineOf(words, "Norge")), "Norge Sverige");
  EXPECT_FALSE(FindWord(words, "ORIGINAL").text.isEmpty());
  EXPECT_EQ(Count(words, kRule), 2);
  EXPECT_EQ(Joined(LineOf(words, "Leveransvillkor.......:")),
            "Leveransvillkor.......: FRITT KUNDENS LAGER Telefon: 031-123456");
  EXPECT_EQ(Joined(LineOf(words, QString::fromUtf8("Leveranssätt..........:"))),
            QString::fromUtf8("Leveranssätt..........: BIL"));
  // The parts are the loading date, the harbour's name and country, its code in brackets, the
  // delivery term from the specification, and the telephone from the register.
  EXPECT_EQ(Joined(LineOf(words, "Lastningshamn.........:")),
            QString::fromUtf8("Lastningshamn.........: 2022-10-25 Göteborg - Sverige [SEGOT] FOB Telefon: 031-7"));
  EXPECT_EQ(Joined(LineOf(words, "Datum.................:")),
            QString::fromUtf8("Datum.................: MÄRKE 7 Lev.datum: 2022-10-21"));
  // The delivery note's own first note and identity; the specification's second note.
  EXPECT_EQ(Joined(LineOf(words, "Notering..............:")), "Notering..............: Ring innan Ordernumr: REF-12");
  // "Spec" is a usable search word here because the delivery note's own text has taken the place
  // of the specification's first note.
  EXPECT_EQ(Joined(LineOf(words, "Spec")), QString::fromUtf8("Spec rad två MÄRKE 7"));
  // Lego code N: the customer line even with an e-mail address.
  EXPECT_EQ(Joined(LineOf(words, "Kund..................:")),
            QString::fromUtf8("Kund..................: SE·100·4711 · 7350012345678 · Kundträ AB Er referens: ORD-9XYZ"));
  // The customer line and the e-mail line share one place in the head, so exactly one of them may
  // appear.
  EXPECT_TRUE(FindWord(words, "E-post................:").text.isEmpty());
}

TEST_F(DocumentHeadTest, SpecificationInLanguage2) {
  // A call-off number other than 000 is appended to the contract: 123456-005.
  QemLshd().callOffNumber = "005";
  QemLshd().printed = "N";
  ASSERT_EQ(PrintHead("S", "S", 2, 1), 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(TrimRightBlanks(QemLshd().customerName), QString::fromUtf8("Kundträ AB"));  // kept for the write-back
  const QList<PdfWord> words = PdfWords(EndDocument());

  EXPECT_NEAR(FindWord(words, "SPEZIFIKATION").left, 5880, 1);
  // A specification has no note number, so its number is printed without a suffix and starts
  // further right than 000123-01.
  EXPECT_NEAR(FindWord(words, "000123").left, 10080, 1);
  EXPECT_EQ(From(words, "Datum:"), "Datum: 2022-10-19");  // never printed: today
  EXPECT_EQ(From(words, "Referenz:"), QString::fromUtf8("Referenz: 123456-005 · NO · KTR Kundennr: S001"));
  // Any language but 0: the delivery address left under text 014.
  EXPECT_EQ(Joined(LineOf(words, "Lieferadresse")), "Lieferadresse Kundenadresse");
  EXPECT_NEAR(FindWord(words, "Lieferadresse").left, 480, 1);
  EXPECT_NEAR(FindWord(words, "Kundenadresse").left, 6240, 1);
  EXPECT_EQ(Joined(LineOf(words, "Lager")), QString::fromUtf8("Lager Syd Kundträ AB"));
  EXPECT_NEAR(FindWord(words, QString::fromUtf8("Kundträ")).left, 6240, 1);
  EXPECT_EQ(Joined(LineOf(words, QString::fromUtf8("Industrivägen"))), QString::fromUtf8("Industrivägen 5 Hamngatan 2"));
  // Copy number 1 replaces the word for the original with the copy caption and the number.
  EXPECT_EQ(Joined(LineOf(words, "KOPIE:")), "KOPIE: 1");
  EXPECT_EQ(Joined(LineOf(words, "Lieferbedingungen.....:")),
            "Lieferbedingungen.....: FRITT KUNDENS LAGER Telefon: 031-123456");
  // No identity on the specification: the customer's reference person.
  EXPECT_EQ(Joined(LineOf(words, "Datum.................:")), "Datum.................: Anna Berg Lieferdatum: 2022-10-21");
  EXPECT_EQ(Joined(LineOf(words, "Notiz.................:")), "Notiz.................: Spec notering Auftrag: REF-12");
  // Searched by "rad", since "Spec" also begins the first note on this document. Nothing stands to
  // the right, as the specification's identity is blank.
  EXPECT_EQ(Joined(LineOf(words, "rad")), QString::fromUtf8("Spec rad två"));
  EXPECT_EQ(Joined(LineOf(words, "Kunde.................:")),
            QString::fromUtf8("Kunde.................: SE·100·4711 · 7350012345678 · Kundträ AB Ihre Referenz: ORD-1ABC"));
}

TEST_F(DocumentHeadTest, DateRuleAndContractReference) {
  // Rule R gives the registration date, 2022-10-01, whatever the type and the printed flag. Rule U
  // gives the print date of the document's own head when printed is J, the 17th for F and the 15th
  // for S, and otherwise today, the 19th. A call-off of blanks or 000 leaves the contract bare,
  // while 012 gives 654321-012; a blank contract stays six blanks.
  struct Case {
    QString rule, type, printed, contract, callOff;
    QString date, reference;
  } cases[] = {
      {"R", "F", "J", "123456", "000", "2022-10-01", "123456"},
      {"R", "S", "N", "123456", "005", "2022-10-01", "123456-005"},
      {"U", "F", "J", "123456", "   ", "2022-10-17", "123456"},
      {"U", "F", "N", "      ", "   ", "2022-10-19", "      "},
      {"U", "S", "J", "654321", "012", "2022-10-15", "654321-012"},
      {"U", "S", "N", "654321", "000", "2022-10-19", "654321"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.rule + c.type + c.printed + c.callOff).toStdString());
    SysData().ruCode = c.rule;
    // Both heads get the same flag, so the differing print dates alone show which head the type
    // selected.
    QemFshd().printed = c.printed;
    QemLshd().printed = c.printed;
    QemLshd().contractNumber = c.contract;
    QemLshd().callOffNumber = c.callOff;
    ASSERT_EQ(PrintHead("L", c.type, 0), 0);
    // The results are taken from memory; the date must be the same in the head texts and in the
    // kept page texts, where index 3 is the date.
    EXPECT_EQ(Head().HeadDate, c.date);
    EXPECT_EQ(DocumentHead().HeadPageTexts[3], c.date);
    EXPECT_EQ(Head().HeadContract, c.reference);
  }
  EndDocument();
}

TEST_F(DocumentHeadTest, OwnNamePrintingShowsTheVatNumberAndTheEmailLine) {
  // J at position 188 turns on printing under the customer's own name.
  ChangeOwnCustomer(OwnCustomer({{188, "J"}}));
  ASSERT_EQ(PrintHead("S", "F", 0), 0);
  // Without an e-mail address the customer line comes back.
  ChangeOwnCustomer(OwnCustomer({{188, "J"}, {229, "    "}, {302, "    "}}));
  // This head lands on page 2, now with the first part of the e-mail address and the customer code
  // blank.
  ASSERT_EQ(PrintHead("S", "F", 0), 0);
  EXPECT_TRUE(Shown().isEmpty());
  const QList<PdfWord> words = PdfWords(EndDocument());

  // The VAT number, with its blank removed, stands where country code and customer's code stood in
  // the ordinary reference line.
  EXPECT_EQ(From(words, "Referens:"), QString::fromUtf8("Referens: 123456 · SE55612345601 Kundnr: S001"));
  // The customer column: caption 033, the reference person on line 2, the e-mail name on 6.
  EXPECT_EQ(Joined(LineOf(words, "Kundnr")), "Kundnr Leveransadress");
  // The reference person takes the line that otherwise shows "Avd. Inköp".
  EXPECT_EQ(Joined(LineOf(words, "Anna")), "Anna Berg Lastkaj 2");
  EXPECT_EQ(Joined(LineOf(words, "info")), "info Sverige");
  EXPECT_EQ(Joined(LineOf(words, "E-post................:")),
            "E-post................: info@kundtra.se Er referens: ORD-9XYZ");
  EXPECT_TRUE(FindWord(words, "Kund..................:").text.isEmpty());

  // With the customer code blank, the "Kundnr:" label goes too.
  EXPECT_EQ(From(words, "Referens:", 2), "Referens: 123456 · SE55612345601");
  EXPECT_EQ(Joined(LineOf(words, "Leveransadress", 2)), "Leveransadress");  // no customer code: no caption
  EXPECT_FALSE(FindWord(words, "Kund..................:", 2).text.isEmpty());
}

TEST_F(DocumentHeadTest, AssociatedCustomerForAddressesTermsModeAndIdentity) {
  // R at 314 points to an associated customer whose key is the company with the fields at 428 and
  // 433: ABC + SE200 + 9000, which is kAssociatedKey.
  ChangeOwnCustomer(OwnCustomer({{314, "R"}, {428, "SE200"}, {433, "9000"}}));
  ASSERT_EQ(PrintHead("S", "S", 0), 0);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(TrimRightBlanks(YafKund().name), QString::fromUtf8("Kundträ AB"));  // read back after the head
  // The name kept in the specification is the own customer's, although the address column prints
  // Moderbolaget AB.
  EXPECT_EQ(TrimRightBlanks(QemLshd().customerName), QString::fromUtf8("Kundträ AB"));
  EXPECT_TRUE(DocumentHead().associatedCustomer);
  // Own-name printing with an e-mail address: the e-mail line of the own customer; the
  // address column goes by the associated customer's record.
  ChangeOwnCustomer(OwnCustomer({{188, "J"}, {314, "R"}, {428, "SE200"}, {433, "9000"}}));
  ASSERT_EQ(PrintHead("S", "S", 0), 0);
  EXPECT_TRUE(Shown().isEmpty());

  // An associated customer that is missing stops the head after the address box.
  ChangeOwnCustomer(OwnCustomer({{314, "R"}, {428, "SE200"}, {433, "9999"}}));
  // No record has number 9999, so the status is 1 and the dialog names the key without the
  // company.
  EXPECT_EQ(PrintHead("S", "S", 0), 1);
  EXPECT_EQ(LastText(), QString::fromUtf8("Tillhörande KUND-identitet 'SE2009999 finns EJ registrerad!\r\n\r\n"
                                          "Skall REGISTRERAS via YAF-V02 programmet!"));
  const QList<PdfWord> words = PdfWords(EndDocument());

  EXPECT_EQ(Joined(LineOf(words, "Moderbolaget")), "Moderbolaget AB Lager Syd");
  EXPECT_EQ(Joined(LineOf(words, "Box")), "Box 99 Industrivägen 5");
  EXPECT_EQ(Joined(LineOf(words, "Leveransvillkor.......:")), "Leveransvillkor.......: FRITT KUNDENS LAGER Telefon: 08-999");
  // The 070-555 can only come from the associated record, as the specification's customer has no
  // text at 209.
  EXPECT_EQ(Joined(LineOf(words, QString::fromUtf8("Leveranssätt..........:"))),
            QString::fromUtf8("Leveranssätt..........: BIL Mobil: 070-555"));
  EXPECT_EQ(Joined(LineOf(words, "Datum.................:")), "Datum.................: Per Moder Lev.datum: 2022-10-21");
  // The customer line is the specification's own customer's.
  EXPECT_EQ(Joined(LineOf(words, "Kund..................:")),
            QString::fromUtf8("Kund..................: SE·100·4711 · 7350012345678 · Kundträ AB Er referens: ORD-1ABC"));
  EXPECT_EQ(Joined(LineOf(words, "Moderbolaget", 2)), "Moderbolaget AB Lager Syd");
  EXPECT_EQ(Joined(LineOf(words, QString::fromUtf8("Koncernvägen"), 2)), QString::fromUtf8("Koncernvägen 1 Port 3"));
  EXPECT_EQ(Joined(LineOf(words, "E-post................:", 2)),
            "E-post................: info@kundtra.se Er referens: ORD-1ABC");
  // The third page was begun by the address box, but neither address lines nor the copy mark
  // follow the failed read.
  EXPECT_TRUE(FindWord(words, "Moderbolaget", 3).text.isEmpty());
  EXPECT_TRUE(FindWord(words, "ORIGINAL", 3).text.isEmpty());
}

TEST_F(DocumentHeadTest, HarbourBlockOnlyWithTheXmlFlagAndAHarbourFound) {
  ASSERT_EQ(PrintHead("S", "F", 0), 0);  // flag N: the harbours are not looked up
  EXPECT_TRUE(Shown().isEmpty());
  QemLshd().packingExport = "J";
  // FI + HEL is not in the register, so the flag alone is not enough to print the block.
  QemLshd().loadingPortCountry = "FI";
  QemLshd().loadingPortLocation = "HEL";
  // A text left over from earlier work, which must not slip into the head when the harbour block
  // is skipped.
  Head().HeadLeftText = "kvar";
  ASSERT_EQ(PrintHead("S", "F", 0), 0);
  ASSERT_EQ(Shown().size(), 1);  // the register's not-found message; the head goes on
  EXPECT_EQ(Shown()[0].level, 2);
  const QList<PdfWord> words = PdfWords(EndDocument());

  // The date line comes after the harbour block, so its presence shows that both heads went on
  // past it.
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(FindWord(words, "Lastningshamn.........:", page).text.isEmpty());
    EXPECT_TRUE(FindWord(words, "kvar", page).text.isEmpty());
    EXPECT_FALSE(FindWord(words, "Datum.................:", page).text.isEmpty());
  }
}

TEST_F(DocumentHeadTest, LandscapeCopiesAndTheirTwoLines) {
  ASSERT_EQ(PrintHead("L", "F", 0, 0), 0);
  // Without this reference the customer line must end after the name, with no "Er referens:"
  // label.
  QemLshd().reference10 = QString(10, QChar(' '));
  ASSERT_EQ(PrintHead("L", "F", 0, 2), 0);
  EXPECT_TRUE(ThePrinter().FontBold());
  EXPECT_EQ(ThePrinter().FontSize(), 10);
  // A missing text 105: the first line up to the customer line, the message, status 1.
  RemoveCaption("105");
  // The third page; its head breaks off inside the first line.
  EXPECT_EQ(PrintHead("L", "F", 0, 0), 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("För LÄSNING finns EJ avsett TEXT-nummer 5 registrerat!")));
  const QList<PdfWord> words = PdfWords(EndDocument());

  const QString rule(219, QChar(0x2014));
  // A finished landscape head has two rules; the one that breaks off on page 3 has just the first.
  EXPECT_EQ(Count(words, rule), 2);
  EXPECT_NEAR(FindWord(words, rule).left, 360, 1);
  const QList<PdfWord> first = LineOf(words, "Kund:");
  // The landscape head takes reference and note from the specification even for a delivery note:
  // ORD-1 and not ORD-9, "Spec notering" and not "Ring innan".
  EXPECT_EQ(Joined(first),
            QString::fromUtf8("Kund: SE·100·4711 · 7350012345678 · Kundträ AB · Er referens: ORD-1 Original"));
  EXPECT_NEAR(first[0].left, 240, 1);
  // The copy mark ends in column 135 at 120 units a column: "Original" has 8 characters and starts
  // after column 127, "Kopia 2" has 7 and starts after 128.
  EXPECT_NEAR(first.last().left, 127 * 120, 1);
  const QList<PdfWord> third = LineOf(words, "Notering:");
  EXPECT_EQ(Joined(third), "Notering: Spec notering Lev.datum: 2022-10-21");
  // The caption of 9 characters and its colon fill columns 114 to 123, so the left edge is 113
  // columns in.
  EXPECT_NEAR(FindWord(words, "Lev.datum:").left, (123 - 9 - 1) * 120, 1);
  EXPECT_GT(third[0].top, first[0].bottom + 150);  // an empty line between them

  EXPECT_EQ(From(words, "Kopia", 2), "Kopia 2");
  EXPECT_NEAR(FindWord(words, "Kopia", 2).left, 128 * 120, 1);
  EXPECT_EQ(Joined(LineOf(words, "Kund:", 2)), QString::fromUtf8("Kund: SE·100·4711 · 7350012345678 · Kundträ AB Kopia 2"));

  EXPECT_EQ(Joined(LineOf(words, "Kund:", 3)), QString::fromUtf8("Kund: SE·100·4711 · 7350012345678 · Kundträ AB"));
  EXPECT_EQ(Count(words, rule, 3), 1);
}

TEST_F(DocumentHeadTest, CertificationLogoOfTheDocumentsOwnFlag) {
  // Saving an image does not create folders, so the picture folder must exist first.
  QDir().mkpath(ws->Host("D:\\VEKDATA\\BILDER\\"));
  QImage image(20, 30, QImage::Format_RGB32);
  image.fill(Qt::black);
  ASSERT_TRUE(image.save(ws->Host("D:\\VEKDATA\\BILDER\\PEFC.BMP"), "BMP"));
  // These two values stay the same for all cases; the flags, the type and the orientation are what
  // vary.
  SysFrtg().certification = "B";
  QemLshd().certification = "P";
  struct Case {
    QString orientation, type, noteFlag, linkFlag;
    bool logo;
  } cases[] = {
      {"S", "F", "J", "N", true},
      // A specification goes by its contract link, never by a delivery-note head in memory.
      {"S", "S", "J", "N", false},
      {"S", "S", "N", "J", true},
      {"L", "S", "N", "J", true},
      {"L", "F", "N", "J", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.orientation + c.type + c.noteFlag + c.linkFlag).toStdString());
    QemFshd().certificationActive = c.noteFlag;
    QemLska().certificationActive = c.linkFlag;
    // The path outlives a call, so it is cleared for each case; otherwise a logo from the case
    // before would pass for a new one.
    PRINTPIC_CurrentPath().clear();
    ASSERT_EQ(PrintHead(c.orientation, c.type, 0), 0);
    EXPECT_EQ(PRINTPIC_CurrentPath(), c.logo ? "D:\\VEKDATA\\BILDER\\PEFC.BMP" : "");
  }
  EndDocument();
}

TEST_F(DocumentHeadTest, AMissingTitleStopsBeforeAnythingIsPrinted) {
  RemoveCaption("088");
  EXPECT_EQ(PrintHead("S", "F", 0), 1);
  EXPECT_TRUE(LastText().startsWith(QString::fromUtf8("För LÄSNING finns EJ avsett TEXT-nummer 8 registrerat!")));
  // The title is read before the document is begun, so there is no PDF to end or read in this
  // test.
  EXPECT_EQ(Printing().documentStarted, 0);
}

}  // namespace
