/*
 * Gives document tests a ready state for printing an A4 page head: records and head texts filled
 * in memory, and a caption file created and opened on a fixed channel. Tests adjust the records or
 * swap captions through the helpers, then call PageHead and judge the status it returns.
 */
#pragma once
// The A4 head blocks on a test workstation: company, customer and print code loaded as the
// print run leaves them, the head texts of a delivery note, and the captions in MOF-TEXT.
#include "documents/PHXA4LFS.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_DATA.h"
#include "frame/SYS_FRTG.h"
#include "records/MOF/MOF_TEXT.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/documents/DocumentFixture.h"

namespace vek::test {

constexpr short kTextChannel = 7;

class A4Test : public DocumentTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, since the workstation object used below comes with it.
    DocumentTest::SetUp();
    LinkArea().companyCode = "ABC";
    CompanyRecord& company = SysFrtg();
    company.companyName = QString::fromUtf8("Testskog Sågverk AB      ");
    company.postalTown = "123 45 Norrby";
    company.countryName = "Sverige";
    CustomerRecord& customer = YafKund();
    customer.name = QString::fromUtf8("Kundträ AB");
    customer.streetAddress = "Hamngatan 2";
    customer.postalTown = QString::fromUtf8("456 78 Söderby");
    customer.countryName = "Norge";
    customer.ownNamePrinting = "N";
    customer.logoCode = "   ";
    PrintCodeRecord& code = SysData();
    code.formText = QString::fromUtf8("Sågat virke sedan 1901");
    // Logo and bar code start switched off and the sender name on; a test of another head changes
    // these fields before it calls PageHead.
    code.codeSwitch1 = "N";        // logo
    code.codeSwitch2 = "N";        // bar code
    code.companyNameSwitch = "J";  // sender name
    HeadTexts& h = Head();
    h.HeadTitle = QString::fromUtf8("FÖLJESEDEL");
    h.HeadNumber = "000123-01";
    h.HeadDateLabel = "Datum";
    h.HeadDate = "2022-10-19";
    h.HeadPageLabel = "Sida";

    // The file must exist before the open below can succeed.
    ws->CreateDataFile(Workstation::DataPath("\\MOF\\MOF-TEXT.BTR"), kMultilingualTextRecordLength, 3, Captions());
    // Starts at a failure value, as in the helpers below, so a call that never sets the status
    // fails the check.
    short status = 1;
    MOF_TEXT_Open(kTextChannel, status);
    // A fatal failure in SetUp keeps the test body from running, so no test prints without
    // captions.
    ASSERT_EQ(status, 0);
  }

  // Captions in languages 0, 1 and 2.
  static QStringList Captions() {
    // The first column is the key the caption helpers take; the others are Swedish, English and
    // German, for languages 0, 1 and 2.
    const char* const table[][4] = {
        {"011", "Datum", "Date", "Datum"},
        {"012", "Kund", "Customer", "Kunde"},
        {"014", "Leveransadress", "Delivery", "Lieferadresse"},
        {"015", "Kundadress", "Address", "Kundenadresse"},
        {"018", "Datum", "Date", "Datum"},
        {"022", "Leveransvillkor", "Terms", "Lieferbedingungen"},
        {"023", "Leveranssätt", "Mode", "Versandart"},
        {"024", "Telefon", "Phone", "Telefon"},
        {"025", "Mobil", "Mobile", "Handy"},
        {"026", "E-post", "E-mail", "E-Mail"},
        {"028", "Notering", "Note", "Notiz"},
        {"033", "Kundnr", "Customer", "Kundennr"},
        {"051", "Sida", "Page", "Seite"},
        {"053", "Referens", "Reference", "Referenz"},
        {"079", "Lev.datum", "Delivered", "Lieferdatum"},
        {"088", "FÖLJESEDEL", "DELIVERY", "LIEFERSCHEIN"},
        {"091", "Momsreg.nr", "VAT", "USt-IdNr"},
        {"092", "Bankgiro", "Bankgiro", "Bankgiro"},
        {"093", "Plusgiro", "Plusgiro", "Postgiro"},
        {"094", "ORIGINAL", "ORIGINAL", "ORIGINAL"},
        {"095", "KOPIA", "COPY", "KOPIE"},
        {"097", "SPECIFIKATION", "SPECIFICATION", "SPEZIFIKATION"},
        {"103", "Org.nr", "Reg.no", "HR-Nr"},
        {"105", "Er referens", "Reference", "Ihre Referenz"},
        {"106", "Ordernumr", "Order", "Auftrag"},
        {"117", "Lastningshamn", "Loading", "Ladehafen"},
        {"118", "Lossningshamn", "Discharge", "Löschhafen"},
    };
    QStringList records;
    // The table holds UTF-8 bytes, so the texts must be decoded: "Löschhafen" is 11 bytes but 10
    // characters, and undecoded text would shift the fields of the record.
    for (const auto& row : table)
      records << CaptionRecord(row[0], {QString::fromUtf8(row[1]), QString::fromUtf8(row[2]), QString::fromUtf8(row[3])});
    return records;
  }

  void RemoveCaption(const QString& key) {
    short status = 9;
    BTRSUBIO_Delete(key, kTextChannel, 0, status);
    // The assertion leaves only this helper; the calling test goes on unless it checks for a fatal
    // failure itself.
    ASSERT_EQ(status, 0);
  }
  void InsertCaption(const QString& record) {
    // The write call is given just the key, the record's first three characters, so the record
    // itself has to be in the shared buffer beforehand.
    Put(RecordBuffer(), 1, kMultilingualTextRecordLength, record);
    short status = 9;
    BTRSUBIO_Write(record.left(3), kTextChannel, 1, 0, status);
    ASSERT_EQ(status, 0);
  }
  // The caption of the key in language 0 becomes the text.
  void ReplaceCaption(const QString& key, const QString& text) {
    RemoveCaption(key);
    // Built from the key and one text alone, so the old record's texts in languages 1 and 2 are
    // not carried over.
    InsertCaption(CaptionRecord(key, {text}));
  }

  short PageHead(const QString& orientation = "S") {
    short status = 9;
    PHXA4LFS_PrintPageHead(orientation, status);
    return status;
  }
};

// Twips of column n at the size (Courier New: 12 x size a column).
constexpr double Col(int column, double size) { return (column - 1) * 12 * size; }

}  // namespace vek::test
