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
    DocumentTest::SetUp();
    LinkArea().companyCode = "ABC";
    CompanyRecord& company = SysFrtg();
    company.companyName = QString::fromUtf8("Norrskog Sågverk AB      ");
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
    code.codeSwitch1 = "N";        // logo
    code.codeSwitch2 = "N";        // bar code
    code.companyNameSwitch = "J";  // sender name
    HeadTexts& h = Head();
    h.HeadTitle = QString::fromUtf8("FÖLJESEDEL");
    h.HeadNumber = "000123-01";
    h.HeadDateLabel = "Datum";
    h.HeadDate = "2022-10-19";
    h.HeadPageLabel = "Sida";

    ws->CreateDataFile(Workstation::DataPath("\\MOF\\MOF-TEXT.BTR"), kMultilingualTextRecordLength, 3, Captions());
    short status = 1;
    MOF_TEXT_Open(kTextChannel, status);
    ASSERT_EQ(status, 0);
  }

  static QStringList Captions() {
    return {CaptionRecord("012", {"Kund"}),          CaptionRecord("018", {"Datum"}),
            CaptionRecord("022", {"Leveransvillkor"}), CaptionRecord("023", {QString::fromUtf8("Leveranssätt")}),
            CaptionRecord("024", {"Telefon"}),       CaptionRecord("025", {"Mobil"}),
            CaptionRecord("026", {"E-post"}),        CaptionRecord("028", {"Notering"}),
            CaptionRecord("079", {"Lev.datum"}),     CaptionRecord("094", {"ORIGINAL", "ORIGINAL"}),
            CaptionRecord("095", {"KOPIA", "COPY"}), CaptionRecord("105", {"Er referens"}),
            CaptionRecord("106", {"Ordernumr"}),     CaptionRecord("117", {"Lastningshamn"}),
            CaptionRecord("118", {"Lossningshamn"})};
  }

  // Captions taken out of or added to MOF-TEXT.
  void RemoveCaption(const QString& key) {
    short status = 9;
    BTRSUBIO_Delete(key, kTextChannel, 0, status);
    ASSERT_EQ(status, 0);
  }
  void InsertCaption(const QString& record) {
    Put(RecordBuffer(), 1, kMultilingualTextRecordLength, record);
    short status = 9;
    BTRSUBIO_Write(record.left(3), kTextChannel, 1, 0, status);
    ASSERT_EQ(status, 0);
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
