// The invoice print program's data: print code "FT", the printed labels in language 0, the
// company logo, the marking and form texts, the printer of slot 5, and invoice 000601 of
// customer 000101 ready to print.
#include <QImage>
#include <cmath>

#include "frame/BTRCHANL.h"
#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"
#include "platform/Clock.h"
#include "records/MOF/MOF_TEXT.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_TEXT.h"
#include "frame/SYS_DATA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/MOF/MOF_DATA.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

namespace {

// Right-aligns with two decimals, so Amount(1500) gives 1500.00 behind seven spaces, 14 characters
// in all. The width is a minimum: a longer number is not cut and would make the field too wide.
QString Amount(double value, int width = 14) { return QString("%1").arg(value, width, 'f', 2); }

// Three digits with leading zeros, so 7 becomes 007. A count above 999 keeps its extra digit,
// since the padding does not truncate.
QString Counted(int count) { return QString::number(count).rightJustified(3, QChar('0')); }

// Written as the invoice programs write them: 10 integer digits (2 for a rounding), 2 decimals.
QString Formatted(double value, short integerDigits) {
  // The text is both the input and what is returned, so the formatting has to take place in this
  // variable.
  QString text = NumText(value);
  short signCode = 3;
  SPARHTDM_FormatNumber(text, integerDigits, 2, signCode);
  return text;
}

// To whole units, half away from zero, as the invoice programs round the amount to pay.
double RoundingOf(double amount) { return std::round(std::round(amount) * 100 - amount * 100) / 100; }

}  // namespace

// Turns the line sums collected by WritePrintableInvoice into the head's text fields. The head's
// exchange rate must already be filled in, because it decides below how the rounding is made; the
// other fields the caller has set are left alone.
void SetInvoiceTotals(InvoiceHeadRecord& h, const InvoiceLineSums& sums) {
  h.netCurrency = Formatted(sums.netCurrency, 10);
  h.netOwn = Formatted(sums.netOwn, 10);
  h.taxCurrency = Formatted(sums.vatCurrency, 10);
  h.taxOwn = Formatted(sums.vatOwn, 10);
  const double currencyTotal = sums.netCurrency + sums.vatCurrency;
  const double ownTotal = sums.netOwn + sums.vatOwn;
  // The own currency rounds its own total; another rounds the invoice's, and the own total
  // takes the rounding of that difference at the rate.
  double currencyRounding = 0, ownRounding = 0;
  // The rate is compared as text after trimming, so " 1.0000" matches, while the same rate written
  // with fewer decimals would take the other branch.
  if (h.exchangeRate.trimmed() == "1.0000") {
    // A total of 1234.56 rounds to 1235, which gives a rounding of 0.44; 1000.30 gives -0.30. Both
    // currencies get the same figure.
    ownRounding = currencyRounding = RoundingOf(ownTotal);
  } else {
    currencyRounding = RoundingOf(currencyTotal);
    // What is rounded here is the converted difference: at rate 10.0000 a currency rounding of
    // 0.44 becomes 4.40, and bringing that to 4 gives -0.40.
    ownRounding = RoundingOf(Val(h.exchangeRate) * currencyRounding);
  }
  // Two integer digits are enough, since a rounding to whole units is at most 0.50 either way.
  h.roundingCurrency = Formatted(currencyRounding, 2);
  h.roundingOwn = Formatted(ownRounding, 2);
  // The rounding is added to the unrounded total, so 1234.56 with 0.44 is stored as 1235.00 and
  // the net, tax and rounding fields still add up to it.
  h.totalCurrency = Formatted(currencyTotal + currencyRounding, 10);
  h.totalOwn = Formatted(ownTotal + ownRounding, 10);
  // The line sums have no figures for these five, so they get a zero in the same format as the
  // other amounts instead of staying blank.
  for (QString* zero : {&h.deductionOwn, &h.deductionCurrency, &h.sum5Own, &h.sum8, &h.sum9})
    *zero = Formatted(0, 10);
  // No lines gives three spaces and not 000; either way the field keeps its three characters.
  h.specSumCount = sums.specSums > 0 ? Counted(sums.specSums) : QString(3, QChar(' '));
  h.articleLineCount = sums.articleLines > 0 ? Counted(sums.articleLines) : QString(3, QChar(' '));
}

// Prepares the two plain files that lie outside the record files. The printer table is extended
// and keeps what it has, while the logo is drawn and saved again on each call.
bool WriteInvoicePrintFiles(QString* error) {
  const QString c = kDemoCompany;
  // The invoice prints on slot 5 of the printer table.
  QStringList printers = {"01PDF-skrivare"};
  // The default list with slot 01 counts only when this table cannot be opened. Once it opens, its
  // own lines take over, and an empty table ends up with slot 05 alone.
  const QString table = HostPath(kSystemFolder + "SKRIVARE.DAT");
  QFile existing(table);
  if (existing.open(QIODevice::ReadOnly)) {
    printers.clear();
    // Splitting at the line feed leaves a carriage return on lines with Windows endings; trimming
    // removes it, together with leading blanks that would hide the slot number from the test
    // below.
    for (const QByteArray& line : existing.readAll().split('\n'))
      if (!line.trimmed().isEmpty()) printers << FromCp1252(line.trimmed());
    // Closed before WriteText writes the same table again.
    existing.close();
  }
  // The slot is the first two characters of a line. A printer already on 05 is kept whatever its
  // name, and a new one is added after the rest.
  bool slot5 = false;
  for (const QString& line : printers) slot5 = slot5 || line.startsWith("05");
  if (!slot5) printers << "05PDF-skrivare";
  if (!WriteText(kSystemFolder + "SKRIVARE.DAT", printers, error)) return false;
  // The company logo: a dark band with a lighter square, as a BMP of the picture folder.
  const QString logo = HostPath(kDataFolder + "\\BILDER\\" + c + "LOGGA.BMP");
  // Saving an image does not create folders, so the folder must exist first. If it cannot be made,
  // the failed save below reports it.
  QDir().mkpath(QFileInfo(logo).path());
  QImage image(200, 40, QImage::Format_RGB32);
  image.fill(QColor(20, 60, 30));
  // Pixels 8 to 31 both ways make a square of 24, which leaves 8 free rows above and below it in
  // the 40 high band.
  for (int y = 8; y < 32; ++y)
    for (int x = 8; x < 32; ++x) image.setPixel(x, y, qRgb(200, 170, 90));
  if (!image.save(logo, "BMP")) return Fail(error, logo + ": cannot be written");
  return true;
}

// Writes the files first, then the code and text records, and last the invoice that refers to
// them. The first step that fails ends the work, with its message in error.
bool WriteInvoicePrint(QString* error) {
  const QString c = kDemoCompany;
  if (!WriteInvoicePrintFiles(error)) return false;

  // Print code "FT": logo (no bar code over it), delivery address, company details; no copies.
  const QList<QByteArray> printCode = {CodeRecord(kPrintCodeRecordLength,
                                                  {{1, c + "FT"},
                                                   {6, U("Sågat och hyvlat virke sedan 1901")},
                                                   {54, "J"}, {55, "N"}, {56, "0"}, {57, "N"}, {58, "R"},
                                                   {59, "J"}, {60, "J"}, {61, "0"}, {62, "0"}, {63, "0"},
                                                   {64, "N"}})};
  // Each pair is a position, counted from 1, and the text that starts there. The company code
  // takes three characters, so the key with its language digit ends at 4 and the first text starts
  // at 5.
  const QList<QByteArray> marking = {CodeRecord(kMarkingTextRecordLength,
                                                {{1, c + "0"},
                                                 {5, U("Virket är märkt enligt avtal")},
                                                 {55, "FSC-C001"},
                                                 {63, "PEFC-0001"},
                                                 {212, U("FSC Mix 70% – certifierat virke")},
                                                 {272, U("Ej certifierat virke")},
                                                 {332, "Certifiering"},
                                                 {480, "Certifiering"}})};
  // The three lines start 66 positions apart, so a longer text would run into the next one.
  const QList<QByteArray> formText = {CodeRecord(kFormTextRecordLength,
                                                 {{1, c + "0F"},
                                                  {6, U("Betalning till bankgiro 123-4567 senast förfallodagen.")},
                                                  {72, U("Vid försenad betalning debiteras ränta med 8 %.")},
                                                  {138, U("Äganderätten övergår när full betalning skett.")}})};
  const QList<QByteArray> shipping = {CodeRecord(kShippingCodeRecordLength, {{1, "OTKF"}, {12, "FAK"}})};
  // This quality, the execution 00100 for species F and the moisture 18 below are the codes that
  // WritePrintableInvoice puts in its specification lines. Change them in both places.
  const QList<QByteArray> qualities = {CodeRecord(kQualityCodeRecordLength, {{1, c + "02"}, {6, "KVINTA"}})};
  const QList<QByteArray> executions = {
      CodeRecord(kExecutionCodeRecordLength, {{1, c + "F00100"}, {85, U("SÅGAT")}, {450, "N"}})};
  const QList<QByteArray> moistures = {
      CodeRecord(kMoistureCodeRecordLength, {{1, c + "18"}, {6, "16.0020.0018.00"}, {21, "TORKAT 18%"}})};
  // The number after a file name is the length of the key at the front of its records: 5 is the
  // company code plus FT, 4 the company code plus one digit. The chain stops at the first load
  // that fails.
  if (!(LoadMissing("\\SYS\\SYS-DATA.BTR", 5, printCode, error) &&
        LoadMissing("\\MOF\\MOF-TEXT.BTR", 3, PrintedTexts(), error) &&
        LoadMissing("\\QEM\\QEM-DATA.BTR", 4, marking, error) &&
        LoadMissing("\\QEM\\QEM-TEXT.BTR", 5, formText, error) &&
        LoadMissing("\\MOF\\MOF-DATA.BTR", kShippingCodeKeyLength, shipping, error) &&
        LoadMissing("\\WUT\\WUT-KTKD.BTR", kQualityCodeKeyLength, qualities, error) &&
        LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error) &&
        LoadMissing("\\WUT\\WUT-FTKD.BTR", kMoistureCodeKeyLength, moistures, error)))
    return false;
  // Six rows come to 32,850.00 net and the freight line adds 1,500.00. With 8,587.50 in tax the
  // total is 42,937.50, which lies on the half and rounds up by 0.50 to 42,938.00.
  return WritePrintableInvoice("000601", 6, 1, error);
}

// Makes the invoice folder and installs the upload script from the program's Qt resources,
// replacing the copy of an earlier run.
bool WriteEInvoiceFiles(QString* error) {
  QDir().mkpath(HostPath(kDataFolder + "\\FAKTUROR"));
  const QString script = HostPath("C:\\WINNOLT\\PYCODES\\UPLOAD\\FTP-UL-GOMEX.PY");
  QDir().mkpath(QFileInfo(script).path());
  // QFile::copy refuses to overwrite, so an older script has to go first. When there is none the
  // removal just returns false, which does not matter here.
  QFile::remove(script);
  // A file copied out of Qt resources is read-only, so write access is set in a second step, along
  // with the owner's right to execute it.
  if (!QFile::copy(":/pycodes/UPLOAD/FTP-UL-GOMEX.PY", script) ||
      !QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    return Fail(error, script + ": cannot be written");
  return true;
}

// Builds three records by way of shared record objects and one shared buffer, so each must be
// packed and taken out before the next is begun. They are loaded ahead of the invoice that names
// this customer.
bool WriteEInvoice(QString* error) {
  const QString c = kDemoCompany;
  if (!WriteEInvoiceFiles(error)) return false;
  // The customer takes e-invoices: file type H, article numbers by the dimension ("A"), the
  // buyer named by its organisation number.
  CustomerRecord& k = YafKund();
  // The reference points at the shared record that YAF_KUND_Pack reads. Assigning a new one drops
  // values left there by earlier use.
  k = CustomerRecord();
  k.companyCode = c;
  k.countryCode = "SE";
  k.customerGroup = "100";
  // The extra record and the invoice head pad the identity to the same 15 characters and use the
  // same country and group; these parts have to agree for the records to belong together.
  k.customerIdentity = Fit(kEInvoiceCustomer, 15);
  k.name = U("Trä & Bygg E-handel AB");
  k.streetAddress = U("Box 17");
  k.postalTown = U("931 21 SKELLEFTEÅ");
  k.countryName = "SVERIGE";
  k.vatPrefix = "SE";
  k.orgNumber1 = "556012";
  k.orgNumber2 = "3456";
  k.vatSuffix = "01";
  k.telephone = "0910-123 45";
  k.contactName = "Eva Ek";
  k.currencyCountry = "SE";
  k.taxCode = "1";
  k.languageCode = "0";
  k.priceClass = "0";
  k.status = "N";
  k.workNameRequired = "N";
  k.deliveryAddresses = "0";
  k.ownNamePrinting = "N";
  k.packingExport = "N";
  k.eInvoice = "J";
  k.eInvoiceFileType = "H";
  k.eInvoiceCode = "A";
  k.eInvoiceIdKind = "O";
  // The buffer is shared by the pack routines, so it is blanked first; otherwise text of an
  // earlier record could remain in columns this one does not fill.
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_KUND_Pack();
  const QByteArray customer = Packed(kCustomerRecordLength);
  // Only the identifying fields are set; the rest stay as the clear routine leaves them.
  YAF_XTRA_Clear();
  CustomerExtraRecord& x = YafXtra();
  x.companyCode = c;
  x.countryCode = "SE";
  x.customerGroup = "100";
  x.customerIdentity = Fit(kEInvoiceCustomer, 15);
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_XTRA_Pack();
  const QByteArray extra = Packed(kCustomerExtraRecordLength);

  // The company's e-invoice settings: its GS1 prefix and the receiver's FTP server. The
  // password is the demo server's, kept here like any company's.
  SYS_EDIH_Clear();
  EdiSettingsRecord& e = SysEdih();
  e.companyCode = c;
  e.gs1Prefix1 = "73";
  e.gs1Prefix2 = "51234";
  e.lengthInArticleNumber = "N";
  e.ftpServer = "127.0.0.1";
  e.ftpPort = "2121";
  e.ftpUser = "demo";
  e.ftpPassword = "demo";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  SYS_EDIH_Pack();
  const QByteArray settings = Packed(kEdiSettingsRecordLength);
  // Two rows and one article line give 9,475.00 net and 2,368.75 in tax; the total of 11,843.75 is
  // rounded by 0.25 to 11,844.00.
  return LoadMissing("\\YAF\\YAF-KUND.BTR", kCustomerRecordKeyLength, {customer}, error) &&
         LoadMissing("\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordKeyLength, {extra}, error) &&
         LoadMissing("\\SYS\\SYS-EDIH.BTR", kEdiSettingsKeyLength, {settings}, error) &&
         WritePrintableInvoice(kEInvoiceNumber, 2, 1, error, kEInvoiceCustomer);
}

// Builds the lines first, because the head needs their sums, and then loads the head and its
// lines. The invoice number must be six characters, since the fields after it stand at fixed
// positions.
bool WritePrintableInvoice(const QString& invoiceNumber, int rows, int articleLines, QString* error,
                           const QString& customerIdentity) {
  const QString c = kDemoCompany;
  // Both demo invoices use this specification. A row's values depend on its index alone, so the
  // two rows of the shorter invoice match the first two of the longer.
  const QString spec = "000105";
  QList<QByteArray> sums;
  QList<QByteArray> deliverySums;
  QList<QByteArray> dimensions;  // the dimension of each delivery sum, read for the e-invoice rows
  InvoiceLineSums totals;
  for (int i = 0; i < rows; ++i) {
    // The width runs from 60 to 255 in steps of 5, and the thickness grows by one after 40 rows:
    // row 0 is 016.0 by 060.0, row 41 is 017.0 by 065.0. The leading zeros make text order the
    // same as number order.
    const QString thickness = QString("%1.0").arg(16 + i / 40, 3, 10, QChar('0'));
    const QString width = QString("%1.0").arg(60 + (i % 40) * 5, 3, 10, QChar('0'));
    // Quantity repeats after seven rows and price after five, so the amounts vary: row 5 is 2.75
    // at 2,400, which is 6,600.00.
    const double quantity = 1.5 + (i % 7) * 0.25;
    const double price = 2400 + (i % 5) * 100;
    const double amount = quantity * price;
    // Own and invoice currency get equal sums because the rate is 1.0000. Quantities in quarters
    // and prices in hundreds give amounts and tax that fit two decimals exactly, so the printed
    // rows add up to the totals.
    totals.netOwn += amount;
    totals.netCurrency += amount;
    totals.vatOwn += amount * 0.25;
    totals.vatCurrency += amount * 0.25;
    ++totals.specSums;
    QEM_FTSP_Clear();
    InvoiceSpecSumRecord& s = QemFtsp();
    s.companyCode = c;
    s.recordKind = "F";
    s.invoiceNumber = invoiceNumber;
    s.lineKind = "N";
    s.species = "F";
    s.nominalThickness = thickness;
    s.nominalWidth = width;
    s.quality = "02";
    s.execution = "00100";
    s.moisture = "18";
    s.priceUnit = "M3";
    s.lengthPart = "    ";
    s.priceNumber = "1";
    s.storeCode = "F";
    s.positionCount = QString("%1").arg(1 + i % 4, 3);
    s.limitPercent = "100";
    s.unitNumber = "3";
    s.currencyPrice = Amount(price, 10);
    s.currencyFlag = "N";
    s.currencyCode = "SE";
    s.exchangeRate = " 1.0000";
    s.currencyName = "SEK";
    s.ownPrice = Amount(price, 10);
    s.discountPercent = " 0.00";
    s.ownDeduction = Amount(0);
    s.currencyDeduction = Amount(0);
    s.currencyNet = Amount(amount);
    s.ownNet = Amount(amount);
    s.rateDifference = Amount(0);
    s.currencyVat = Amount(amount * 0.25);
    s.ownVat = Amount(amount * 0.25);
    s.currencyDiscount = Amount(0);
    s.ownDiscount = Amount(0);
    s.digit211 = "0";
    s.quantity = QString("%1").arg(quantity, 8, 'f', 3);
    s.secondQuantity = QString("%1").arg(0.0, 8, 'f', 3);
    s.unitCode = "M3";
    s.flag232 = s.flag233 = s.flag234 = s.flag235 = s.flag236 = "N";
    s.priceEntryCode = "E";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_FTSP_Pack();
    // Taken out before the delivery sum below uses the same buffer.
    sums << Packed(kInvoiceSpecSumRecordLength);

    QEM_LSSP_Clear();
    DeliverySpecSumRecord& d = QemLssp();
    d.companyCode = c;
    d.recordKind = "S";
    d.specNumber = spec;
    d.sumKind = "N";
    d.species = "F";
    d.quality = "02";
    d.nominalThickness = thickness;
    d.nominalWidth = width;
    d.execution = "00100";
    d.moisture = "18";
    d.sortUnit = "M3";
    d.lengthPart = "    ";
    d.priceNumber = "1";
    d.actualThickness = thickness;
    d.actualWidth = width;
    d.unitNumber = "3";
    d.storeCode = "F";
    // The invoice row's record still holds its values here, so count and quantities are copied
    // from it and the delivery agrees with what is invoiced.
    d.packageCount = s.positionCount;
    d.unit = "M3";
    d.sharePercent = "100";
    d.quantity = s.quantity;
    d.secondQuantity = s.secondQuantity;
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSSP_Pack();
    deliverySums << Packed(kSpecSumRecordLength);
    // The key joins company, species F, quality 02, execution 00100, thickness and width, and must
    // follow the codes set in the two records above. Both measures are repeated at 42 and 47, five
    // characters each.
    const QByteArray dimension = CodeRecord(
        kDimensionRecordLength, {{1, c + "F0200100" + thickness + width}, {42, thickness}, {47, width}});
    if (!dimensions.contains(dimension)) dimensions << dimension;
  }

  QList<QByteArray> articles;
  // Counts from 1 because the index is also the line number, 001 for the first.
  for (int i = 1; i <= articleLines; ++i) {
    QEM_FTAP_Clear();
    InvoiceArticleLineRecord& a = QemFtap();
    a.companyCode = c;
    a.recordKind = "F";
    a.invoiceNumber = invoiceNumber;
    a.noteNumber = "  ";
    a.lineNumber = QString("%1").arg(i, 3, 10, QChar('0'));
    a.subLineNumber = "   ";
    a.articleGroup = "FRAKT";
    a.articleCode = "FRAKT";
    a.articleName = U("Frakt till kund");
    a.articleType = "F";
    a.storeCode = "N";
    a.vatCode = "1";
    a.vatPercent = "25.00";
    a.decimalCode = "0";
    a.quantity = "        1";
    a.unitCode = "ST";
    a.perQuantity = "     1";
    a.currencyPrice = Amount(0);
    a.currencyCode = "SE";
    a.exchangeRate = " 1.0000";
    a.currencyName = "SEK";
    a.ownPrice = Amount(1500);  // the own price given: the currency price follows at print
    a.discountPercent = " 0.00";
    a.netCurrency = Amount(1500);
    a.netOwn = Amount(1500);
    a.rateDifference = Amount(0);
    a.vatCurrency = Amount(375);
    a.vatOwn = Amount(375);
    a.discountCurrency = Amount(0);
    a.discountOwn = Amount(0);
    a.digit348 = "0";
    a.priceSource = " ";
    a.lineKind = "F";
    // The same 1,500 and its 25 percent tax of 375 as in the fields above; a change to one must be
    // made to the other, or the head no longer matches its lines.
    totals.netOwn += 1500;
    totals.netCurrency += 1500;
    totals.vatOwn += 375;
    totals.vatCurrency += 375;
    ++totals.articleLines;
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_FTAP_Pack();
    articles << Packed(kInvoiceArticleLineLength);
  }

  // Company code, F and the six-digit number fill positions 1 to 10, so the first text starts at
  // 11.
  const QByteArray freeText =
      CodeRecord(kInvoiceFreeTextRecordLength, {{1, c + "F" + invoiceNumber},
                                                {11, U("Tack för ordern!")},
                                                {109, U("Leveransen avser avrop vecka 42.")}});

  const QString invoiceDate = Now().date().addDays(-1).toString("yyyyMMdd");
  QEM_FTHD_Clear();
  InvoiceHeadRecord& h = QemFthd();
  h.companyCode = c;
  h.recordKind = "F";
  h.invoiceNumber = invoiceNumber;
  h.specNumber = spec;
  h.orderNumber = "      ";
  h.countryCode = "SE";
  h.customerGroup = "100";
  h.customerIdentity = Fit(customerIdentity, 15);
  h.invoiceDate = invoiceDate;
  h.buyerReference = "Anna Andersson";
  h.customerName = U("Bygg & Trä i Umeå AB");
  h.sellerContactCode = "    ";
  h.deliveryName = U("Bygg & Trä i Umeå AB");
  h.deliveryGoodsAddress = "Hamngatan 4";
  h.deliveryPostTown = U("903 21 UMEÅ");
  h.deliveryCountry = "SVERIGE";
  h.languageCode = "0";
  h.paymentTermsCode = "30";
  h.paymentTermsText = "30 dagar netto";
  h.paymentTermsDays = "30 ";
  h.taxCode = "1";
  h.taxRate = "25.00";
  h.currencyCode = "SE";
  h.exchangeRate = " 1.0000";
  h.currencyName = "SEK";
  // Has to come after the exchange rate is set and after both loops have added their lines to the
  // totals.
  SetInvoiceTotals(h, totals);
  h.fasAmount = Amount(0);
  h.printCodeDigit = "0";
  h.changedAfterPrint = "N";
  h.printedFlag = "N";
  h.postedFlag = "N";
  h.bookedFlag = "N";
  h.contractFlag = "N";
  h.orderFlag = "N";
  h.specFlag = "J";
  h.certificationCode = "F";
  h.certificationClaim = "J";
  h.userSignature = kDemoSignature;
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_FTHD_Pack();
  const QByteArray invoice = Packed(kInvoiceHeadRecordLength);

  // Invoices of one specification share its delivery sums.
  std::sort(sums.begin(), sums.end());
  // Compares whole records byte by byte, so the columns at the front decide the order.
  std::sort(deliverySums.begin(), deliverySums.end());
  // Records that belong to this invoice go through Load; the delivery sums and dimensions, which
  // another invoice may already have brought in, go through LoadMissing by key. A failure stops
  // the chain, but files loaded before it are not restored.
  return Load("\\QEM\\QEM-FTHD.BTR", {invoice}, error) && Load("\\QEM\\QEM-FTSP.BTR", sums, error) &&
         LoadMissing("\\QEM\\QEM-LSSP.BTR", kSpecSumKeyLength, deliverySums, error) &&
         LoadMissing("\\WUT\\WUT-DSNA.BTR", kDimensionKeyLength, dimensions, error) && Load("\\QEM\\QEM-FTAP.BTR", articles, error) &&
         Load("\\QEM\\QEM-FKFT.BTR", {freeText}, error);
}

}  // namespace vek::demo
