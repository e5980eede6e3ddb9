// The packing-specification file's writer and driver on their own: the party preparation,
// escaping and encoding, the line-item values, only a loading harbour, a write failure in the
// supplier block, and a file with an element left open.
#include <QDir>
#include <QFile>

#include "documents/QAREXFIL.h"
#include "documents/QEMQAREX.h"
#include "documents/QEMUSFSP.h"
#include "documents/XmlLines.h"
#include "frame/BTRCHANL.h"
#include "frame/LINKAREA.h"
#include "frame/OPENFILE.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/NOX/NOX_HAMN.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageStores.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Checks the XML packing file at two levels: single functions that prepare and escape values, and
// the driver functions that write whole blocks. The records and QarexFile() are shared state that
// a test fills before it writes. Open must come before any writing, and Close ends the file before
// reading it back as raw bytes, which are compared as written or as Latin-1 text. Failures are
// forced through a line limit in XmlLines or an element left open.
constexpr short kHarbourChannel = 28;

class PackingFileWriterTest : public FrameTest {
 protected:
  // The frame, the form and the settings come first; the company fields are set after them, so the
  // values given here are the ones that are written. Contract and call-off numbers are filled with
  // blanks, as for a delivery without them.
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    QDir().mkpath(ws->Host("D:\\VEKDATA\\SPECAR"));
    CompanyRecord& c = SysFrtg();
    c.companyName = QString::fromUtf8("Norrsågen AB");
    c.isoCountry = "SE";
    c.address1 = "Box 1";
    c.postalTown = "911 00 NORRBY";
    c.countryName = "SVERIGE";
    c.contactPerson = "Kalle";
    DeliverySpecHeadRecord& h = QemLshd();
    h.specNumber = "000123";
    h.contractNumber = "      ";
    h.callOffNumber = "   ";
    h.deliveryDate = "20221019";
    h.incotermsTerm = "FOB";
    YafKund().name = "Kunden AB";
    YafKund().vatPrefix = "SE";
  }
  void TearDown() override {
    // The limit is set through a static function and belongs to no test object, so it has to be
    // lifted here or it could break the writing in the next test.
    XmlLines::SetFailAfterLines(-1);
    // The file lies in the test's own folders, so it is closed before the base class clears up.
    // This also covers a test that stopped before its Close.
    OPENFILE_Close(1);
    FrameTest::TearDown();
  }
  void Open(const QString& name = "ABC-000123") {
    short status = 1;
    QAREXFIL_OpenFile(1, name, status);
    ASSERT_EQ(status, 0);
  }
  // The file must be closed before it is read, so that everything written is on disk. If it cannot
  // be opened the result is empty, which makes any check for contained text fail.
  QByteArray Close(const QString& name = "ABC-000123") {
    OPENFILE_Close(1);
    QFile f(ws->Host("D:\\VEKDATA\\SPECAR\\" + name + ".XML"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QString Latin1(const QByteArray& bytes) { return QString::fromLatin1(bytes); }
};

// In these rows the town is the word after the last space, and the postal code is the digits in
// front of it: "S-411 01 GÖTEBORG" gives 41101, and "LONDON W1 2AB" gives 1 and 2AB. The code SE,
// in either case, gives "Sverige" whatever country was passed in; other names are turned into
// mixed case.
TEST_F(PackingFileWriterTest, PartyPreparation) {
  struct Case {
    const char* line;
    const char* iso;
    const char* country;
    const char* postal;
    const char* town;
    const char* countryOut;
  } cases[] = {
      {"123 45 STOCKHOLM", "SE", "", "12345", "STOCKHOLM", "Sverige"},
      {"S-411 01 GÖTEBORG", "se", "NORGE", "41101", "GÖTEBORG", "Sverige"},
      {"LONDON W1 2AB", "GB", "ENGLAND", "1", "2AB", "England"},
      {"OSLO", "NO", "NORGE", "", "OSLO", "Norge"},
      {"1010 WIEN", "AT", "ÖSTERRIKE", "1010", "WIEN", "Österrike"},
      {"", "DE", "   ", "", "", "Saknas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    QarexValues& v = QarexFile();
    // Blanked again for every case, because the call overwrites these shared fields with SAKNAS
    // and a later case would otherwise find them filled.
    v.workName = "  ";
    v.workStreet = "";
    v.workPostalTown = QString::fromUtf8(c.line);
    v.workCountryName = QString::fromUtf8(c.country);
    // Preset to "x", so the empty results for "OSLO" and the blank line must come from the call.
    QString postal = "x", town = "x";
    QAREXFIL_FillMissingValues(postal, town, c.iso);
    EXPECT_EQ(postal, c.postal);
    EXPECT_EQ(town, QString::fromUtf8(c.town));
    EXPECT_EQ(v.workCountryName, QString::fromUtf8(c.countryOut));
    EXPECT_EQ(v.workName, "SAKNAS");
    EXPECT_EQ(v.workStreet, "SAKNAS");
  }
}

// Characters outside ISO-8859-1 become decimal references, such as € as &#8364;, while control
// characters, which XML 1.0 does not allow, become blanks.
TEST_F(PackingFileWriterTest, ValuesAreEscapedAndEncoded) {
  for (const auto& [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
           {"A & B <C> \"D\" 'E'", "A &amp; B &lt;C&gt; &quot;D&quot; &apos;E&apos;"},
           {"5 €", "5 &#8364;"},
           {"a—b", "a&#8212;b"},
           {"x\x01y\x1Fz", "x y z"},
           {"ÅÄÖåäö", "ÅÄÖåäö"}})
    EXPECT_EQ(XmlLines::Escape(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

  // In the file: the Swedish letters as single ISO-8859-1 bytes, every other character a reference.
  Open();
  QarexFile().lines.Element(0, "Name1", QString::fromUtf8("Ö & € — Å"), {{"Typ", QString::fromUtf8("\"ä\"")}});
  const QByteArray bytes = Close();
  // The file is compared byte by byte: Ö, ä and Å are the single bytes D6, E4 and C5, where UTF-8
  // would need two each. Each line ends with CR LF.
  EXPECT_EQ(bytes, QByteArray("<Name1 Typ=\"&quot;\xE4&quot;\">\xD6 &amp; &#8364; &#8212; \xC5</Name1>\r\n"));
}

TEST_F(PackingFileWriterTest, LineItemValues) {
  DeliverySpecPositionRecord& p = QemLspd();
  p.species = "F";
  p.quality = "A ";
  p.nominalThickness = " 22.0";
  p.nominalWidth = "100.0";
  p.actualThickness = " 21.0";
  p.actualWidth = " 98.0";
  p.execution = "00001";
  p.moisture = "18";
  p.packageNumber = "100001";
  PackageRecord& pk = StoreOps(kStoreF).record();
  pk.pieces = "   120";
  pk.nominalVolume = " 1.188";
  pk.actualVolume = " 1.100";
  pk.runningMetres = "  540.00";
  PrintLines().headingText = "Furu & Gran";
  // Chooses the store whose current record supplies pieces, volumes and running metres, so it has
  // to match the store filled above.
  QEMQAREX_SetPackageStore("F");
  Open();
  // All three items go into one file, so the running item number must reach 3. The moisture passed
  // in loses its decimals only when they are zero: 18.00 becomes 18, but 18.50 stays.
  for (const char* moisture : {"18.50", "18.00", "12.00"}) {
    short status = 1;
    QEMQAREX_WriteLineItem("Furu", "Utvald", moisture, status);
    ASSERT_EQ(status, 0);
  }
  const QString text = Latin1(Close());
  EXPECT_TRUE(text.contains("<DeliveryShipmentLineItemNumber>3</DeliveryShipmentLineItemNumber>"));
  EXPECT_TRUE(text.contains("<ProductIdentifier Agency=\"Supplier\" ProductIdentifierType=\"PartNumber\">Furu &amp; Gran</ProductIdentifier>"));
  // The description keeps the fixed-width fields as they are, blanks included: "A ", a separator
  // and " 22.0" give three blanks after the A.
  EXPECT_TRUE(text.contains("<ProductDescription>F A   22.0x100.0 21.0x 98.0 00001 18</ProductDescription>"));
  // The blank in the quality "A " is filled with a zero.
  EXPECT_TRUE(text.contains("<GradeCode>A0</GradeCode>"));
  EXPECT_TRUE(text.contains("<Value UOM=\"Millimeter\">100</Value>"));
  // Sizes lose their zero decimals but keep the leading blank, unlike the piece count below, which
  // is trimmed from "   120" to 120.
  EXPECT_TRUE(text.contains("<Value UOM=\"Millimeter\"> 22</Value>"));
  EXPECT_TRUE(text.contains("MoistureContentPercentage=\"18.50\""));
  EXPECT_TRUE(text.contains("MoistureContentPercentage=\"18\""));
  EXPECT_TRUE(text.contains("<Value UOM=\"Piece\">120</Value>"));
  EXPECT_TRUE(text.contains("<Value UOM=\"Meter\">540.00</Value>"));
}

TEST_F(PackingFileWriterTest, OnlyALoadingHarbour) {
  // The record begins with its key: company 001, country SE and location GOT, eight characters, so
  // the name starts at position 9. The company code and the loading port set below must form the
  // same key for the harbour to be found.
  ws->CreateDataFile(Workstation::DataPath("\\NOX\\NOX-HAMN.BTR"), kHarbourRecordLength, kHarbourRecordKeyLength,
                     {RecordText(kHarbourRecordLength, {{1, "001SEGOT"}, {9, QString::fromUtf8("Göteborg")}, {114, "Sverige"}})});
  short status = 1;
  NOX_HAMN_Open(kHarbourChannel, status);
  ASSERT_EQ(status, 0);
  LinkArea().companyCode = "001";
  QemLshd().loadingPortCountry = "SE";
  QemLshd().loadingPortLocation = "GOT";
  QemLshd().loadingDate = "20221020";
  QemLshd().arrivalDate = "        ";
  Open();
  QEMQAREX_WriteHeader(kHarbourChannel, "S", status);
  ASSERT_EQ(status, 0);
  const QString text = Latin1(Close());
  // A party without a harbour is still written, with empty elements, so the structure of the file
  // does not depend on which ports are known.
  EXPECT_TRUE(text.contains("<PartyIdentifier PartyIdentifierType=\"UN/ECE\">LOCODE  </PartyIdentifier>\r\n"
                            "      <NameAddress>\r\n        <Name1></Name1>\r\n"
                            "        <Country ISOCountryCode=\"\"></Country>"));
  EXPECT_TRUE(text.contains("<PartyIdentifier PartyIdentifierType=\"UN/ECE\">LOCODE </PartyIdentifier>"));
  EXPECT_TRUE(text.contains("<PartyIdentifier PartyIdentifierType=\"UN/ECE\">LOCODE SEGOT</PartyIdentifier>"));
  // The blank arrival date gives a year of four blanks; the element is not left out.
  EXPECT_TRUE(text.contains("<Year>    </Year>"));
  EXPECT_TRUE(text.contains("<IncotermsLocation Incoterms=\"FOB\" IncotermsVersion = \"2000\"></IncotermsLocation>"));
}

TEST_F(PackingFileWriterTest, WriteFailureInTheSupplierBlockStopsTheHeader) {
  // The header start is 34 lines here; the supplier block fails on its second.
  XmlLines::SetFailAfterLines(35);
  Open();
  short status = 0;
  QEMQAREX_WriteHeader(kHarbourChannel, "S", status);
  EXPECT_EQ(status, 1);
  const QString text = Latin1(Close());
  // Shows that the file was read and the supplier block was reached; on an empty text the two
  // absence checks below would prove nothing.
  EXPECT_TRUE(text.contains("<SupplierParty>"));
  EXPECT_FALSE(text.contains("SenderParty"));
  EXPECT_FALSE(text.contains("ShipmentID"));
  // An assertion and not an expectation, because last() must not be called on an empty list.
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().last().text.startsWith("Filen 'D:\\VEKDATA\\SPECAR\\ABC-000123.XML' kan EJ skrivas!"));
  EXPECT_EQ(Shown().last().level, 3);
}

TEST_F(PackingFileWriterTest, FileWithAnOpenElementIsNotEnded) {
  Open();
  XmlLines& x = QarexFile().lines;
  ASSERT_TRUE(x.Start(0, "DeliveryMessageWood"));
  ASSERT_TRUE(x.Start(2, "DeliveryMessageShipment"));
  ASSERT_TRUE(x.Start(4, "DeliveryMessageProductGroup"));
  // Elements close in reverse order of opening. The refused call closes nothing, so the document
  // is still incomplete when the end is written, and WriteEnd must report 1.
  EXPECT_FALSE(x.End(2, "DeliveryMessageShipment"));  // not the innermost
  short status = 0;
  QAREXFIL_WriteEnd(1, status);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(x.Complete());
}

}  // namespace
