// The contract-delivery print's data set: specification 004050 delivered on call-off 001 of
// contract 004050 of the Qarex customer SE 200 000103, its delivery note 01 with four packages
// of two products in the finished store on two call-off positions (two call-off sort parts),
// an article line, a planed execution that weighs 450 kg a cubic metre, a dimension of its own
// weight and a moisture range with a deduction; the note writes its packing-specification file.
#include "frame/BTRCHANL.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

namespace {

// Builds one contract delivery as fixed-column records and loads it file by file: code tables
// first, then contract, call-off, specification, note, packages and sums. Code, contract and
// call-off records are written out literally, while heads, packages, positions and index records
// are filled field by field in shared record objects, packed into one shared buffer and copied out
// with Packed(). That buffer is reused throughout, so a record has to be copied out before the
// next one is prepared. The package table below ties the halves together: its sizes and call-off
// positions repeat keys used in the literal records.
struct ContractPackage {
  const char* number;
  // Five characters with a leading blank, as in the record columns: " 22.0" and "100.0" joined
  // give the " 22.0100.0" that ends the dimension key.
  const char* thickness;
  const char* width;
  const char* pieces;
  const char* length;
  // Last three digits of a call-off position key; the contract position is derived from it when
  // the specification position is filled.
  const char* callOffPosition;
};

}  // namespace

bool WriteContractDeliveryPrint(QString* error) {
  const QString c = kDemoCompany;
  const QString contract = kContractPrintSpec;  // the contract has the specification's number
  // One number under two names: the letter after the company code keeps the keys apart, K for the
  // contract, A for the call-off and S for the specification.
  const QString spec = kContractPrintSpec;

  // Codes: a planed execution weighing 450 kg/m3, moisture 8-12 % with a 10 % deduction, and
  // the 22 x 100 dimension of its own weight (the 45 x 145 one weighs by the execution).
  const QList<QByteArray> species = {CodeRecord(kSpeciesCodeRecordLength, {{1, c + "F"}, {5, "FURU"}, {85, "J"}})};
  const QList<QByteArray> qualities = {CodeRecord(kQualityCodeRecordLength, {{1, c + "02"}, {6, "KVINTA"}})};
  // The key is company, species F and execution 00200. Packages and positions carry the same two
  // codes, so a change here has to be made there too.
  const QList<QByteArray> executions = {CodeRecord(
      kExecutionCodeRecordLength, {{1, c + "F00200"}, {85, "HYVLAT"}, {342, "0450"}, {450, "N"}})};
  // Column 6 holds three five-character values side by side, 08.00, 12.00 and 10.00, which end at
  // column 20, just before the text at 21.
  const QList<QByteArray> moistures = {CodeRecord(
      kMoistureCodeRecordLength, {{1, c + "10"}, {6, "08.0012.0010.00"}, {21, "TORKAT 10%"}, {34, "10"}})};
  // The key runs species, quality, execution, thickness, width. A changed panel size in the
  // package table no longer matches this record and its own weight, 0480.
  const QList<QByteArray> dimensions = {
      CodeRecord(kDimensionRecordLength, {{1, c + "F02" + "00200" + " 22.0100.0"}, {76, "0480"}})};

  // Contract, call-off and their positions.
  const QList<QByteArray> contracts = {CodeRecord(
      kContractHeadRecordLength, {{1, c + "K" + contract}, {15, "SE200"}, {20, Fit("000103", 15)}, {35, "20220901"},
                                  {43, Fit("AVTAL 4050", 15)}, {600, "20231231"}, {717, ContractCurrency("SE")},
                                  {910, "L"}, {928, "J"}})};
  // The key ends in call-off 001, the number that the specification head, the note head and the
  // positions repeat.
  const QList<QByteArray> callOffs = {CodeRecord(
      kCallOffHeadRecordLength, {{1, c + "A" + contract + "001"}, {14, "SE200"}, {19, Fit("000103", 15)},
                                 {34, "20221001"}, {478, "N"}, {745, "N"}})};
  // Two contract positions, 001 for the 22 x 100 panel and 002 for the 45 x 145 batten. Both
  // literal position lists are written in ascending key order and are not sorted later.
  const QList<QByteArray> contractPositions = {
      CodeRecord(kContractPositionRecordLength,
                 {{1, c + "K" + contract + "001"}, {14, "F"}, {15, "02"}, {17, " 22.0"}, {22, "100.0"},
                  {27, "00200"}, {32, "10"}, {66, Fit("Hyvlad panel", 25)}, {208, "M3"}, {215, "M3"},
                  {214, "3"}, {446, "S"}, {447, Fit("Sorterat", 12)}}),
      CodeRecord(kContractPositionRecordLength,
                 {{1, c + "K" + contract + "002"}, {14, "F"}, {15, "02"}, {17, " 45.0"}, {22, "145.0"},
                  {27, "00200"}, {32, "10"}, {66, Fit("Hyvlad regel", 25)}, {208, "M3"}, {215, "M3"},
                  {214, "3"}, {446, "S"}, {447, Fit("Sorterat", 12)}})};
  // After the contract number the key holds contract position, call-off and call-off position, in
  // that order: 002001003 is position 003 of call-off 001, drawn on contract position 002.
  // Call-off positions 001 and 002 both draw on contract position 001 and differ in their texts
  // and in columns 339 and 345.
  const QList<QByteArray> callOffPositions = {
      CodeRecord(kCallOffPositionRecordLength,
                 {{1, c + "A" + contract + "001001001"}, {20, "F"}, {21, "02"}, {23, " 22.0"}, {28, "100.0"},
                  {33, "00200"}, {38, "10"}, {72, Fit("Panel etapp 1", 25)}, {214, "M3"}, {216, "4200"},
                  {220, "3"}, {221, "M3"}, {339, "HUS01A"}, {345, "000001"}, {451, "S"},
                  {452, Fit("Etapp 1", 12)}}),
      CodeRecord(kCallOffPositionRecordLength,
                 {{1, c + "A" + contract + "001001002"}, {20, "F"}, {21, "02"}, {23, " 22.0"}, {28, "100.0"},
                  {33, "00200"}, {38, "10"}, {72, Fit("Panel etapp 2", 25)}, {214, "M3"}, {216, "4200"},
                  {220, "3"}, {221, "M3"}, {339, "HUS02A"}, {345, "000002"}, {451, "S"},
                  {452, Fit("Etapp 2", 12)}}),
      CodeRecord(kCallOffPositionRecordLength,
                 {{1, c + "A" + contract + "002001003"}, {20, "F"}, {21, "02"}, {23, " 45.0"}, {28, "145.0"},
                  {33, "00200"}, {38, "10"}, {72, Fit("Regel etapp 2", 25)}, {214, "M3"}, {216, "4800"},
                  {220, "3"}, {221, "M3"}, {339, "HUS02A"}, {345, "000002"}, {451, "S"},
                  {452, Fit("Etapp 2", 12)}})};

  // The specification and its note 01.
  QEM_LSHD_Clear();
  // Blanks the shared buffer so that columns the pack leaves alone cannot carry bytes of an
  // earlier record.
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  DeliverySpecHeadRecord& h = QemLshd();
  h.companyCode = c;
  h.recordKind = "S";
  h.specNumber = spec;
  h.contractNumber = contract;
  h.callOffNumber = "001";
  h.customerCountry = "SE";
  h.customerGroup = "200";
  h.customerIdentity = "000103";
  h.registrationDate = "20221019";
  h.deliveryDate = "20221019";
  h.customerDelivery = "N";
  h.certificationActive = "N";
  h.printed = "N";
  // Goes with note number 01 below; a specification with a single note uses note 00 and N here.
  h.severalNotes = "J";
  h.invoiced = "N";
  h.posted = "N";
  h.packingExport = "N";
  // The one J among the customer, contract and production order delivery flags.
  h.contractDelivery = "J";
  h.productionOrderDelivery = "N";
  h.logoCode = "0";
  h.certification = "N";
  h.taxCode = "1";
  h.exchangeRate = "1.0000";
  // Needs the customer's country, group and identity set above, and has to run before the pack so
  // that what it fills in reaches the record.
  FillSpecCustomer(h);
  QEM_LSHD_Pack();
  // Packed() is given a length and no record, so it has to follow its own pack directly.
  const QList<QByteArray> specs = {Packed(kDeliverySpecHeadLength)};
  QEM_FSHD_Clear();
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  DeliveryNoteHeadRecord& n = QemFshd();
  n.companyCode = c;
  n.recordKind = "S";
  n.specNumber = spec;
  n.noteNumber = "01";
  n.contractNumber = contract;
  n.callOffNumber = "001";
  n.contractDelivery = "J";
  n.printed = "N";
  // J on the note although the specification head has N: the packing file is asked for on this
  // note.
  n.packingExport = "J";
  n.deliveryDate = "20221019";
  // Reads the specification head through h, which still holds its values because packing it did
  // not clear it.
  FillNoteDelivery(n, h);
  QEM_FSHD_Pack();
  const QList<QByteArray> notes = {Packed(kDeliveryNoteHeadLength)};

  // Two products on two call-off sort parts: the 22 x 100 panel of both stages prints as two
  // groups.
  const ContractPackage demoPackages[] = {{"405001", " 22.0", "100.0", "000120", "4200", "001"},
                                          {"405002", " 22.0", "100.0", "000110", "4200", "001"},
                                          {"405003", " 22.0", "100.0", "000100", "4200", "002"},
                                          {"405004", " 45.0", "145.0", "000036", "4800", "003"}};
  QList<QByteArray> packages, positions, index, sums;
  QStringList sumKeys;
  int position = 0;
  for (const ContractPackage& pk : demoPackages) {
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
    p.executionCode = "00200";
    p.moistureCode = "10";
    p.pieces = pk.pieces;
    p.fixedLength = pk.length;
    // One fixed length per package, so the 180 digits of length counts are all zero. They are set
    // before unpackCounts() runs, and the pack comes after it.
    p.lengthCountBlock = QString(180, QChar('0'));
    p.printedPackageId = pk.number;
    p.specificationNumber = spec;
    p.deliveryNoteNumber = "01";
    p.packageKind = "P";
    p.flag492 = "N";
    ops.unpackCounts();
    ops.pack();
    packages << Packed(kPackageRecordLength);

    // The package bytes are already copied out, so the buffer is free for the position record.
    QEM_LSPD_Clear();
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    DeliverySpecPositionRecord& s = QemLspd();
    s.companyCode = c;
    s.recordKind = "S";
    s.specNumber = spec;
    s.noteNumber = "01";
    // Incremented before use, so the four packages get 01 to 04. Two digits are a minimum width: a
    // hundredth position would take three and overrun the field.
    s.positionNumber = QString::number(++position).rightJustified(2, '0');
    s.storeCode = "F";
    s.packageNumber = pk.number;
    s.packageSuffix = "    ";
    s.contractKind = "A";
    s.contractNumber = contract;
    // Has to agree with the call-off position keys above: 405004 with 003 gives contract position
    // 002, the other three packages give 001.
    s.contractPosition = QString(pk.callOffPosition) == "003" ? "002" : "001";
    s.calloffNumber = "001";
    s.calloffPosition = pk.callOffPosition;
    s.species = "F";
    s.quality = "02";
    s.nominalThickness = pk.thickness;
    s.nominalWidth = pk.width;
    s.actualThickness = pk.thickness;
    s.actualWidth = pk.width;
    s.execution = "00200";
    s.moisture = "10";
    s.unitNumber = "3";
    s.unit = "M3";
    s.packageCompany = c;
    s.priceNumber = "0";
    QString sortPart;
    // Takes nothing but the result string, so the position's fields have to be in the shared
    // record before the call.
    QEMNLSSP_BuildSortKey(sortPart);
    QEM_LSPD_Pack();
    positions << Packed(kSpecPositionRecordLength);
    // Works from the position record just filled, so it must come before the next package clears
    // that record.
    QEM_LSPI_BuildFromPosition("      ", "      ");
    QEM_LSPI_Pack();
    index << Packed(kSpecIndexRecordLength);
    // Fit pads the sort part to 26 characters, which makes the key 3 + 1 + 6 + 1 + 26 + 1 = 38
    // long, well short of the unit at column 54.
    const QString sumKey = c + "S" + spec + "N" + Fit(sortPart, 26) + "0";
    // Packages with the same sort part share one sum record; without the check the same key would
    // be loaded twice.
    if (!sumKeys.contains(sumKey)) {
      sumKeys << sumKey;
      sums << CodeRecord(kSpecSumRecordLength, {{1, sumKey}, {54, "M3"}});
    }
  }
  // Compares whole records byte by byte; as the key stands first, this gives key order.
  std::sort(packages.begin(), packages.end());
  std::sort(positions.begin(), positions.end());
  std::sort(index.begin(), index.end());
  std::sort(sums.begin(), sums.end());

  // Four pallets of 1 kg 250 g.
  const QList<QByteArray> articles = {CodeRecord(kArticleRecordLength, {{1, c + "EMB  " + Fit("LAST", 20)},
                                                                        {49, "Lastpall kontrakt"}, {59, "0"},
                                                                        {203, "00001"}, {208, "250"}})};
  // The key's tail 01001001 starts with note number 01. The quantity is right-aligned in nine
  // columns, 188 to 196, directly before the unit.
  const QList<QByteArray> lines = {CodeRecord(
      kDeliverySpecArticleLength, {{1, c + "S" + spec + "01001001"}, {19, "EMB  "}, {24, Fit("LAST", 20)},
                                   {49, "Lastpall"}, {79, U("Pallar för lastning")}, {188, "        4"},
                                   {197, "ST"}, {205, "          0.00"}, {231, "          0.00"}})};

  // The chain stops at the first load that returns false, so later files are left untouched and
  // the caller gets false.
  return LoadMissing("\\WUT\\WUT-TSKD.BTR", kSpeciesCodeKeyLength, species, error) &&
         LoadMissing("\\WUT\\WUT-KTKD.BTR", kQualityCodeKeyLength, qualities, error) &&
         LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error) &&
         LoadMissing("\\WUT\\WUT-FTKD.BTR", kMoistureCodeKeyLength, moistures, error) &&
         LoadMissing("\\WUT\\WUT-DSNA.BTR", kDimensionKeyLength, dimensions, error) &&
         LoadMissing("\\DUQ\\DUQ-ATKL.BTR", kArticleRecordKeyLength, articles, error) &&
         Load("\\QEM\\QEM-KTHD.BTR", contracts, error) && Load("\\QEM\\QEM-ARHD.BTR", callOffs, error) &&
         Load("\\QEM\\QEM-KTPD.BTR", contractPositions, error) &&
         Load("\\QEM\\QEM-ARPD.BTR", callOffPositions, error) && Load("\\QEM\\QEM-LSHD.BTR", specs, error) &&
         Load("\\QEM\\QEM-FSHD.BTR", notes, error) && Load("\\WUT\\WUT-PSFL.BTR", packages, error) &&
         Load("\\QEM\\QEM-LSPD.BTR", positions, error) && Load("\\QEM\\QEM-LSPI.BTR", index, error) &&
         Load("\\QEM\\QEM-LSSP.BTR", sums, error) && Load("\\QEM\\QEM-LSAP.BTR", lines, error);
}

}  // namespace vek::demo
