// The customer-delivery print's data set: specification 004010 of customer SE 100 000101 with
// delivery note 00, five packages of two products in the finished store with their positions,
// sums and index records, an article line, the print codes, the document titles, the printed
// captions and marking texts, and the printer slots 1, 3 and 5 on the PDF printer; and
// specification 004020 of the Qarex customer SE 200 000103 with harbours, whose delivery note 01
// gets a packing-specification file in the folder SPECAR.
#include <QImage>

#include "frame/BTRCHANL.h"
#include "frame/SYS_DATA.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/MOF_TEXT.h"
#include "records/NOX/NOX_HAMN.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageStores.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

// The printed texts of every document in Swedish and English. The delivery and the invoice
// prints read the same numbers in the customer's language, so each number has one text that
// reads right wherever a print puts it (011 the document date, 018 the goods marking or
// delivery identity, 033 the seller contact of either head, 105 the customer's reference and
// the certificate codes under a delivery, 106 the note reference beside a note and the
// description column of the invoice). The invoice body's headings stand over: 055 the count of
// positions at the left and, followed by 113, the quantity and its unit; 106 the description;
// 043 the length; 101 the share; 061 the unit price; 062 "/" 065 the discount; 063 the amount.
// 039 is the receiver's signature under a delivery note and stands in for the amounts of an
// invoice page that goes on: the demo invoices fit on one page.
QList<QByteArray> PrintedTexts() {
  const char* const table[][3] = {
      {"005", "FAKTURA", "INVOICE"},        {"011", "Datum", "Date"},
      {"012", "Kund", "Customer"},          {"014", "Leveransadress", "Delivery address"},
      {"015", "Kundadress", "Customer address"}, {"017", "Vår referens", "Our reference"},
      {"018", "Godsmärke", "Marking"},      {"021", "Betalningsvillkor", "Payment terms"},
      {"022", "Leveransvillkor", "Terms"},  {"023", "Leveranssätt", "Mode"},
      {"024", "Telefon", "Phone"},          {"025", "Mobil", "Mobile"},
      {"026", "E-post", "E-mail"},          {"027", "Valuta", "Currency"},
      {"028", "Notering", "Note"},          {"033", "Vår kontakt", "Our contact"},
      {"035", "Netto", "Net"},              {"036", "Moms", "VAT"},
      {"037", "Öresavrundning", "Rounding"}, {"038", "Att betala", "To pay"},
      {"039", "Mottagarens underskrift", "Signature"}, {"043", "Längd", "Length"},
      {"046", "Valutabelopp", "Currency amount"}, {"051", "Sida", "Page"},
      {"052", "Förfallodag", "Due date"},   {"053", "Referens", "Reference"},
      {"055", "Antal", "Qty"},         {"061", "Pris", "Price"},
      {"062", "Rabatt", "Discount"},               {"063", "Belopp", "Amount"},
      {"065", "%", "%"},             {"079", "Lev.datum", "Delivered"},
      {"084", "att överföra", "to carry"},  {"088", "FÖLJESEDEL", "DELIVERY NOTE"},
      {"091", "Momsreg.nr", "VAT"},         {"092", "Bankgiro", "Bankgiro"},
      {"093", "Plusgiro", "Plusgiro"},      {"094", "ORIGINAL", "ORIGINAL"},
      {"095", "KOPIA", "COPY"},             {"097", "SPECIFIKATION", "SPECIFICATION"},
      {"099", "FAS", "FAS"},                {"101", "Andel", "Share"},
      {"102", "Tredjepris", "Third price"}, {"103", "Org.nr", "Reg.no"},
      {"104", "Vikt", "Weight"},            {"105", "Ref.nr", "Ref. no"},
      {"106", "Avser", "Regarding"},      {"107", "Antal positioner", "Positions"},
      {"108", "Antal paket", "Packages"},   {"109", "Varav med position", "With position"},
      {"113", "och enhet", "and unit"},         {"115", "Antal bitar", "Pieces"},
      {"117", "Lastningshamn", "Loading"},  {"118", "Lossningshamn", "Discharge"},
  };
  QList<QByteArray> records;
  for (const auto& row : table)
    records << CodeRecord(kMultilingualTextRecordLength, {{1, row[0]}, {4, U(row[1])}, {28, U(row[2])}});
  return records;
}

namespace {

const QString kPrintSpec = "004010";

struct DemoPackage {
  const char* number;
  const char* thickness;
  const char* width;
  const char* pieces;
  const char* length;
};

}  // namespace

bool WriteDeliveryPrintFiles(QString* error) {
  if (!WriteText(kSystemFolder + "SKRIVARE.DAT", {"01PDF-skrivare", "03PDF-skrivare", "05PDF-skrivare"}, error))
    return false;
  QDir().mkpath(HostPath(kDataFolder + "\\SPECAR"));
  // The heat-treatment marks a note's logo choice prints: KD5630 ([1]), ISPM15 ([2]), both ([3]).
  for (const char* mark : {"KD5630", "ISPM15"}) {
    const QString path = HostPath(kDataFolder + "\\BILDER\\" + mark + ".BMP");
    QDir().mkpath(QFileInfo(path).path());
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x)
        if (x < 4 || x > 115 || y < 4 || y > 55 || (y > 26 && y < 34)) image.setPixel(x, y, qRgb(0, 0, 0));
    if (!image.save(path, "BMP")) return Fail(error, path + ": cannot be written");
  }
  return true;
}

bool WriteDeliveryPrint(QString* error) {
  const QString c = kDemoCompany;
  if (!WriteDeliveryPrintFiles(error)) return false;

  const QList<QByteArray> printCodes = {
      CodeRecord(kPrintCodeRecordLength, {{1, c + "FS"}, {6, U("Sågat och hyvlat virke")}, {54, "NJNJUNN"},
                                          {61, "1"}, {62, "0"}, {63, "0"}, {64, "N"}}),
      CodeRecord(kPrintCodeRecordLength, {{1, c + "SS"}, {6, U("Sågat och hyvlat virke")}, {54, "NNNJUNN"},
                                          {61, "0"}, {62, "0"}, {63, "0"}, {64, "N"}})};
  const QList<QByteArray> titles = {
      CodeRecord(kShippingCodeRecordLength, {{1, "KTKS"}, {17, "SPECIFIKATION"}}),
      CodeRecord(kShippingCodeRecordLength, {{1, "KTKZ"}, {17, U("FÖLJESEDEL")}})};
  const QList<QByteArray> marking = {CodeRecord(kMarkingTextRecordLength, {{1, c + "0"}}),
                                     CodeRecord(kMarkingTextRecordLength, {{1, c + "1"}})};
  const QList<QByteArray> formTexts = {CodeRecord(
      kFormTextRecordLength, {{1, c + "0S"}, {6, U("Virket levereras fritt kund enligt avtal.")},
                              {72, U("Reklamation inom 8 dagar efter mottagandet.")}})};

  QList<QByteArray> specs, notes, packages, positions, index, sums;
  // Specification 004010 of customer 000101, its note 00: two products, five packages.
  const DemoPackage printDemo[] = {{"401001", " 22.0", "100.0", "000120", "4200"},
                                   {"401002", " 50.0", "150.0", "000040", "4800"},
                                   {"401003", " 22.0", "100.0", "000110", "4500"},
                                   {"401004", " 50.0", "150.0", "000036", "5100"},
                                   {"401005", " 22.0", "100.0", "000095", "3900"}};
  // Specification 004020 of the Qarex customer 000103, its note 01, shipped from Göteborg to
  // Hamburg: its print writes the packing-specification file into SPECAR.
  const DemoPackage qarexDemo[] = {{"402001", " 25.0", "125.0", "000100", "4500"},
                                   {"402002", " 25.0", "125.0", "000090", "4800"}};
  struct DemoSpec {
    QString number, note, group, identity, qarex;
    const DemoPackage* first;
    int count;
  } demoSpecs[] = {{kPrintSpec, "00", "100", "000101", "N", printDemo, 5},
                   {"004020", "01", "200", "000103", "J", qarexDemo, 2}};
  for (const DemoSpec& d : demoSpecs) {
    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& h = QemLshd();
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    h.companyCode = c;
    h.recordKind = "S";
    h.specNumber = d.number;
    h.customerCountry = "SE";
    h.customerGroup = d.group;
    h.customerIdentity = d.identity;
    h.registrationDate = "20221019";
    h.deliveryDate = "20221019";
    h.customerDelivery = "J";
    h.certificationActive = "N";
    h.printed = "N";
    h.severalNotes = d.note == "00" ? "N" : "J";
    h.invoiced = "N";
    h.posted = "N";
    h.packingExport = d.qarex;
    h.contractDelivery = "N";
    h.productionOrderDelivery = "N";
    h.logoCode = "0";
    h.certification = "N";
    if (d.qarex == "J") {
      h.loadingPortCountry = "SE";
      h.loadingPortLocation = "GOT";
      h.destinationPortCountry = "DE";
      h.destinationPortLocation = "HAM";
      h.loadingDate = "20221020";
      h.arrivalDate = "20221024";
      h.incotermsTerm = "FOB";
    }
    FillSpecCustomer(h);
    QEM_LSHD_Pack();
    specs << Packed(kDeliverySpecHeadLength);
    QEM_FSHD_Clear();
    DeliveryNoteHeadRecord& n = QemFshd();
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    n.companyCode = c;
    n.recordKind = "S";
    n.specNumber = d.number;
    n.noteNumber = d.note;
    n.printed = "N";
    n.packingExport = d.qarex;
    n.deliveryDate = "20221019";
    FillNoteDelivery(n, h);
    QEM_FSHD_Pack();
    notes << Packed(kDeliveryNoteHeadLength);

    QStringList sumKeys;
    int position = 0;
    for (int i = 0; i < d.count; ++i) {
      const DemoPackage& pk = d.first[i];
      const PackageStoreOps& ops = StoreOps(kStoreF);
      ops.clear();
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      PackageRecord& p = ops.record();
      p.companyCode = c;
      p.packageNumber = pk.number;
      p.packageSuffix = "    ";
      p.speciesCode = "F";
      p.qualityCode = "02";
      p.nominalThickness = pk.thickness;
      p.nominalWidth = pk.width;
      p.actualThickness = pk.thickness;
      p.actualWidth = pk.width;
      p.executionCode = "00100";
      p.moistureCode = "18";
      p.pieces = pk.pieces;
      p.fixedLength = pk.length;
      p.lengthCountBlock = QString(180, QChar('0'));
      p.printedPackageId = pk.number;
      p.specificationNumber = d.number;
      p.deliveryNoteNumber = d.note;
      p.packageKind = "P";
      p.flag492 = "N";
      ops.unpackCounts();
      ops.pack();
      packages << Packed(kPackageRecordLength);

      QEM_LSPD_Clear();
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      DeliverySpecPositionRecord& s = QemLspd();
      s.companyCode = c;
      s.recordKind = "S";
      s.specNumber = d.number;
      s.noteNumber = d.note;
      s.positionNumber = QString::number(++position).rightJustified(2, '0');
      s.storeCode = "F";
      s.packageNumber = pk.number;
      s.packageSuffix = "    ";
      s.contractKind = "N";
      s.species = "F";
      s.quality = "02";
      s.nominalThickness = pk.thickness;
      s.nominalWidth = pk.width;
      s.actualThickness = pk.thickness;
      s.actualWidth = pk.width;
      s.execution = "00100";
      s.moisture = "18";
      s.unitNumber = "3";
      s.unit = "M3";
      s.packageCompany = c;
      s.priceNumber = "0";
      QString sortPart;
      QEMNLSSP_BuildSortKey(sortPart);
      QEM_LSPD_Pack();
      positions << Packed(kSpecPositionRecordLength);
      QEM_LSPI_BuildFromPosition("      ", "      ");
      QEM_LSPI_Pack();
      index << Packed(kSpecIndexRecordLength);
      const QString sumKey = c + "S" + d.number + "N" + Fit(sortPart, 26) + "0";
      if (!sumKeys.contains(sumKey)) {
        sumKeys << sumKey;
        sums << CodeRecord(kSpecSumRecordLength, {{1, sumKey}, {54, "M3"}});
      }
    }
  }
  std::sort(specs.begin(), specs.end());
  std::sort(notes.begin(), notes.end());
  std::sort(packages.begin(), packages.end());
  std::sort(positions.begin(), positions.end());
  std::sort(index.begin(), index.end());
  std::sort(sums.begin(), sums.end());
  const QList<QByteArray> harbours = {
      CodeRecord(kHarbourRecordLength, {{1, c + "DEHAM"}, {9, "Hamburg"}, {114, "Tyskland"}}),
      CodeRecord(kHarbourRecordLength, {{1, c + "SEGOT"}, {9, U("Göteborg")}, {114, "Sverige"}})};

  // One article line: two pallets at 12.5 kg.
  const QList<QByteArray> articles = {CodeRecord(kArticleRecordLength, {{1, c + "EMB  " + Fit("PALL", 20)},
                                                                        {49, "Lastpall"}, {59, "0"},
                                                                        {203, "00012"}, {208, "500"}})};
  const QList<QByteArray> lines = {CodeRecord(
      kDeliverySpecArticleLength, {{1, c + "S" + kPrintSpec + "00001001"}, {19, "EMB  "}, {24, Fit("PALL", 20)},
                                   {49, "Lastpall"}, {79, U("Pallar för lastning")}, {188, "        2"},
                                   {197, "ST"}, {205, "          0.00"}, {231, "          0.00"}})};

  return LoadMissing("\\SYS\\SYS-DATA.BTR", 5, printCodes, error) &&
         LoadMissing("\\MOF\\MOF-DATA.BTR", kShippingCodeKeyLength, titles, error) &&
         LoadMissing("\\MOF\\MOF-TEXT.BTR", 3, PrintedTexts(), error) &&
         LoadMissing("\\QEM\\QEM-DATA.BTR", 4, marking, error) &&
         LoadMissing("\\QEM\\QEM-TEXT.BTR", 5, formTexts, error) &&
         LoadMissing("\\DUQ\\DUQ-ATKL.BTR", kArticleRecordKeyLength, articles, error) &&
         LoadMissing("\\NOX\\NOX-HAMN.BTR", kHarbourRecordKeyLength, harbours, error) &&
         Load("\\QEM\\QEM-LSHD.BTR", specs, error) && Load("\\QEM\\QEM-FSHD.BTR", notes, error) &&
         Load("\\WUT\\WUT-PSFL.BTR", packages, error) && Load("\\QEM\\QEM-LSPD.BTR", positions, error) &&
         Load("\\QEM\\QEM-LSPI.BTR", index, error) && Load("\\QEM\\QEM-LSSP.BTR", sums, error) &&
         Load("\\QEM\\QEM-LSAP.BTR", lines, error);
}

}  // namespace vek::demo
