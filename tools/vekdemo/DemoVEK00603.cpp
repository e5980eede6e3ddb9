// The invoice article programs' data set: the article buttons with their groups, articles and
// prices, the VAT codes, and two invoices with article lines (000631 in the company's own
// currency, 000632 in Norwegian crowns) with their specifications, specification sums and
// invoiced packages in the three stores.
#include <QMap>
#include <algorithm>
#include <cmath>

#include "frame/FrameState.h"
#include "frame/SYS_FRTG.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_GRPP.h"
#include "records/DUQ/DUQ_KNPP.h"
#include "records/DUQ/DUQ_PRIS.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageRecord.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUT_UFKD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {
namespace {

// Builds two finished invoices together with the specifications and packages they came from.
// WriteInvoiceArticles first makes the article registers from kArticles, then walks the invoices:
// each gets a head with totals, a specification head and a timber sum, then records for each
// package and each article line. Totals, sum and lines are computed from the same table figures,
// so they must use the same rate and VAT. Shared record structures are packed through one buffer
// and copied out at once, while specification sums are gathered in a map until the packages are
// done. Sorting and loading come last.
struct DemoArticle {
  const char* group;
  const char* groupName;
  const char* code;
  const char* name;
  // The figures in these comments are the column and width of the field in the article record.
  const char* type;      // 177:1
  const char* unit;      // 181:2
  const char* decimals;  // 202:1
  const char* goods;     // 92:1, "J": counts in the invoice's goods value
};

// DemoLine::article points into this table by position (0 the fee, 1 the cutting, 2 the freight),
// so a row added in front or between changes what the invoice lines sell.
const DemoArticle kArticles[] = {
    {"AVG", "Avgifter", "EXPEDITION", "Expeditionsavgift", "A", "ST", "0", "N"},
    {"EXTRA", "Extra", "KAPNING", "Kapning på längd", "E", "ST", "0", "J"},
    {"FRAKT", "Frakter", "LASTBIL", "Frakt med lastbil", "F", "M3", "1", "N"},
};

// Right-justified in the 14 columns of an amount field: 250 gives eight blanks and "250.00". A
// longer number is not cut and would overrun its field.
QString Amount(double value) { return QString::number(value, 'f', 2).rightJustified(14); }

// Works through the shared article record, so the result is copied out before the next article is
// made.
QByteArray ArticleRecordText(const DemoArticle& a) {
  DUQ_ATKL_Clear();
  ArticleRecord& r = DuqAtkl();
  r.companyCode = kDemoCompany;
  r.articleGroup = Fit(a.group, 5);
  r.articleCode = Fit(a.code, 20);
  r.name = Fit(U(a.name), 30);
  r.identityLength = "0";
  r.yesNo092 = a.goods;
  r.articleType = a.type;
  r.unitCode = a.unit;
  r.decimalCode = a.decimals;
  // Refers to the VAT record MVS1 at 25.00 %, which WriteInvoiceArticles writes further down.
  r.vatCode = "1";
  r.stockQuantity = QString("0").rightJustified(10);
  r.quantityFlag = "J";
  r.userSignature = kDemoSignature;
  r.changeDate = "20221001";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  DUQ_ATKL_Pack();
  return Packed(kArticleRecordLength);
}

// One invoiced package: its position and the package itself in its store.
struct DemoPosition {
  // Chooses the package file, the store letter and the way the dimensions are written.
  PackageStore store;
  const char* number;
};

// quantity is kept as text, nine characters wide, because it goes into the line as it stands; Val
// reads it where an amount is computed. kind repeats the type of the article that the line points
// to.
struct DemoLine {
  const char* position;
  const char* kind;  // A, E, F
  int article;       // index into kArticles
  const char* quantity;
  double ownPrice;
};

// Amounts are given in the company's own currency and divided by rate to reach the invoice's
// currency. specOwnNet stands by itself and is not derived from the packages.
struct DemoInvoice {
  const char* number;  // also its specification's number
  const char* country;
  const char* group;
  const char* identity;
  const char* name;
  const char* currency;  // "VK" code
  const char* rate;
  const char* currencyName;
  double specOwnNet;
  std::vector<DemoPosition> positions;
  std::vector<DemoLine> lines;
};

// Any store other than M and F comes out as H.
const char* StoreLetter(PackageStore store) { return store == kStoreM ? "M" : store == kStoreF ? "F" : "H"; }

}  // namespace

// Gives false at the first load that fails. No file is touched before all records are built.
bool WriteInvoiceArticles(QString* error) {
  const QString c = kDemoCompany;
  // The three buttons: [Avgift], [Extra] and [Frakt].
  const QList<QByteArray> buttons = {CodeRecord(kArticleButtonRecordLength,
                                                {{1, c},
                                                 {4, Fit("AVG", 5)},
                                                 {9, Fit("EXPEDITION", 20)},
                                                 {29, " "},
                                                 {30, Fit("EXTRA", 5)},
                                                 {35, Fit("KAPNING", 20)},
                                                 {55, " "},
                                                 {56, Fit("FRAKT", 5)},
                                                 {61, Fit("LASTBIL", 20)},
                                                 {81, " "},
                                                 {88, kDemoSignature},
                                                 {92, "20221001"}})};
  QList<QByteArray> groups, articles, prices;
  for (const DemoArticle& a : kArticles) {
    // The key is the company's three characters and the group's five, so the name starts at column
    // 9.
    groups << CodeRecord(kArticleGroupRecordLength,
                         {{1, c + Fit(a.group, 5)}, {9, Fit(U(a.groupName), 15)}, {241, QString(kDemoSignature) + "20221001"}});
    articles << ArticleRecordText(a);
    // Company, group and article code fill columns 1 to 28, the same key parts as in the article
    // record.
    prices << CodeRecord(kArticlePriceRecordLength,
                         {{1, c + Fit(a.group, 5) + Fit(a.code, 20)}, {477, "J"}, {495, QString(kDemoSignature) + "20221001"}});
  }
  // The records begin with their keys, so sorting by bytes is sorting by key, even if kArticles
  // gets a row out of order.
  std::sort(groups.begin(), groups.end());
  std::sort(articles.begin(), articles.end());
  std::sort(prices.begin(), prices.end());
  // Code 1 is the one that the articles and invoice lines use; code 0 is the tax-free alternative.
  const QList<QByteArray> vatRates = {CodeRecord(kShippingCodeRecordLength, {{1, "MVS0"}, {5, "   0.00"}, {17, "MOMSFRI"}}),
                                      CodeRecord(kShippingCodeRecordLength, {{1, "MVS1"}, {5, "  25.00"}, {17, "MOMS 25%"}})};
  // Species F with execution 00100, the combination that the packages and positions below carry.
  const QList<QByteArray> executions = {
      CodeRecord(kExecutionCodeRecordLength, {{1, c + "F00100"}, {85, U("SÅGAT")}, {450, "N"}})};

  const DemoInvoice invoices[] = {
      {"000631", "SE", "100", "000101", "Bygg & Trä i Umeå AB", "SE", " 1.0000", "SEK", 18450.00,
       {{kStoreF, "063101"}, {kStoreF, "063102"}, {kStoreM, "063103"}, {kStoreH, "063104"}},
       {{"001", "A", 0, "        1", 250.00}, {"002", "F", 2, "     12.5", 45.00}, {"003", "E", 1, "        4", 35.00}}},
      {"000632", "NO", "100", "000201", "Trelast Nord AS", "NO", " 0.9850", "NOK", 9200.00,
       {{kStoreF, "063201"}, {kStoreF, "063202"}},
       {{"001", "F", 2, "      8.0", 40.00}}},
  };
  // One list per target file; the packages are kept apart by store because each store has a file
  // of its own.
  QList<QByteArray> heads, specs, sums, positions, lines, indexes, specPositions, specIndex, specSumRecords;
  QList<QByteArray> packages[3];
  for (const DemoInvoice& inv : invoices) {
    QEM_FTHD_Clear();
    InvoiceHeadRecord& h = QemFthd();
    h.companyCode = c;
    h.recordKind = "F";
    h.invoiceNumber = inv.number;
    // Invoice and specification share one number, which the positions and the specification head
    // below rely on.
    h.specNumber = inv.number;
    h.countryCode = inv.country;
    h.customerGroup = inv.group;
    h.customerIdentity = Fit(inv.identity, 15);
    h.invoiceDate = "20221019";
    h.customerName = Fit(U(inv.name), 30);
    h.languageCode = "0";
    h.taxCode = "1";
    h.taxRate = "25.00";
    h.currencyCode = inv.currency;
    h.exchangeRate = inv.rate;
    h.currencyName = inv.currencyName;
    h.paymentTermsCode = "30";
    h.certificationCode = "N";
    h.certificationClaim = "N";
    h.computedAmount = Amount(0);
    // The totals its specification sum and article lines below add up to, VAT 25 % on each.
    InvoiceLineSums totals;
    // Own currency per unit of invoice currency, so amounts are divided by it: 9200.00 / 0.9850 =
    // 9340.10.
    const double headRate = Val(inv.rate);
    // Each amount as its line holds it, to the öre.
    auto cents = [](double value) { return std::round(value * 100) / 100; };
    // Rounds each part before adding, so that the head equals the sum of its rows. For 000632 the
    // currency VAT is 2335.03 + 81.22 = 2416.25; rounding once at the end would give 2416.24.
    auto add = [&](double ownNet) {
      totals.netOwn += cents(ownNet);
      totals.netCurrency += cents(ownNet / headRate);
      totals.vatOwn += cents(ownNet * 0.25);
      totals.vatCurrency += cents(ownNet / headRate * 0.25);
    };
    // The timber comes in as one row, matching the single specification sum written below. The own
    // net of 000631 is then 18450.00 + 250.00 + 562.50 + 140.00 = 19402.50.
    add(inv.specOwnNet);
    totals.specSums = 1;
    for (const DemoLine& l : inv.lines) {
      add(Val(l.quantity) * l.ownPrice);
      ++totals.articleLines;
    }
    // Has to follow the last add and precede the pack, or the head would lack its totals.
    SetInvoiceTotals(h, totals);
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_FTHD_Pack();
    heads << Packed(kInvoiceHeadRecordLength);

    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& s = QemLshd();
    s.companyCode = c;
    s.recordKind = "S";
    s.specNumber = inv.number;
    s.customerCountry = inv.country;
    s.customerGroup = inv.group;
    s.customerIdentity = Fit(inv.identity, 15);
    s.registrationDate = "20221017";
    s.deliveryDate = "20221017";
    s.customerName = Fit(U(inv.name), 30);
    s.printed = "J";
    s.truckLoaded = "J";
    // Marked as invoiced, with the number and date of the invoice head, so that the two records
    // point at each other.
    s.invoiced = "J";
    s.invoiceNumber = inv.number;
    s.invoiceDate = "20221019";
    s.currencyCountry = inv.currency;
    s.currencyCode = inv.currencyName;
    s.exchangeRate = inv.rate;
    s.deliveryCountryCode = inv.country;
    s.taxCode = "1";
    s.taxRate = "25.00";
    s.customerDelivery = "J";
    s.contractDelivery = "N";
    s.productionOrderDelivery = "N";
    s.severalNotes = "N";
    s.certification = "N";
    s.certificationActive = "N";
    // Called once the customer's country, group and identity are in place. This function writes no
    // customer records, so 000101 and 000201 have to come from elsewhere.
    FillSpecCustomer(s);
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSHD_Pack();
    specs << Packed(kDeliverySpecHeadLength);

    // One specification sum: the timber invoiced, in both currencies with its VAT.
    const double rate = Val(inv.rate);
    const double currencyNet = inv.specOwnNet / rate;
    // Built by column instead of through a record structure, so the text must be converted to code
    // page 1252 before it is stored.
    QString sum(kInvoiceSpecSumRecordLength, QChar(' '));
    // The parts add up to exactly 38 characters: 3 + 1 + 6 + 2 + 10 + 7 + 2 + 2 + 4 + 1. Changing
    // the width of one part would shift the others or lose the end.
    Put(sum, 1, 38, Fit(c + "F" + inv.number + "1F" + " 50.0100.0" + "0200100" + "18" + "M3" + "0000" + "1", 38));
    Put(sum, 39, 1, "F");
    // The number of packages on the invoice, "  4" for 000631.
    Put(sum, 40, 3, QString::number(int(inv.positions.size())).rightJustified(3));
    Put(sum, 58, 2, inv.currency);
    Put(sum, 60, 7, inv.rate);
    Put(sum, 67, 3, inv.currencyName);
    // Five amounts of 14 columns follow each other: net in the invoice currency, net in own
    // currency, zero, then VAT in the invoice currency and in own currency. For 000631 the rate is
    // 1, so both nets are 18450.00 and both VAT amounts 4612.50.
    Put(sum, 113, 14, Amount(currencyNet));
    Put(sum, 127, 14, Amount(inv.specOwnNet));
    Put(sum, 141, 14, Amount(0));
    Put(sum, 155, 14, Amount(currencyNet * 0.25));
    Put(sum, 169, 14, Amount(inv.specOwnNet * 0.25));
    Put(sum, 241, 12, QString(kDemoSignature) + "20221019");
    sums << ToCp1252(sum);

    // Counts the packages from 1 within each invoice; the invoice position and the specification
    // position take the same number.
    int n = 0;
    // Sums of the current specification by product key. Declared inside the invoice loop, so
    // nothing runs over into the next invoice.
    QMap<QString, DeliverySpecSumRecord> specSums;
    for (const DemoPosition& p : inv.positions) {
      ++n;
      QString pos(kInvoicePositionRecordLength, QChar(' '));
      // Fills all 31 columns: company, F, invoice number, specification number, note 01, a
      // two-digit position, store letter, package number and suffix 0001.
      Put(pos, 1, 31, c + "F" + inv.number + inv.number + "01" + QString("%1").arg(n, 2, 10, QChar('0')) +
                          StoreLetter(p.store) + p.number + "0001");
      Put(pos, 32, 1, "N");
      Put(pos, 49, 1, "F");
      Put(pos, 50, 2, "02");
      // Thickness and width, five characters each. They have a decimal here for store M too,
      // unlike in its package record.
      Put(pos, 52, 10, " 50.0100.0");
      Put(pos, 62, 5, "00100");
      Put(pos, 67, 2, "18");
      Put(pos, 71, 2, "M3");
      Put(pos, 150, 3, c);
      positions << ToCp1252(pos);

      const PackageStoreOps& ops = StoreOps(p.store);
      ops.clear();
      PackageRecord& r = ops.record();
      r.companyCode = c;
      r.packageNumber = p.number;
      r.packageSuffix = "0001";
      r.speciesCode = "F";
      r.qualityCode = "02";
      r.executionCode = "00100";
      // Store M is written without decimals, " 50  " and "100  ", the others as " 50.0" and
      // "100.0". The specification position copies these texts, so it follows its store.
      r.nominalThickness = p.store == kStoreM ? " 50  " : " 50.0";
      r.nominalWidth = p.store == kStoreM ? "100  " : "100.0";
      r.actualThickness = r.nominalThickness;
      r.actualWidth = r.nominalWidth;
      r.moistureCode = "18";
      r.packageStatus = "N";
      r.splitCode = "N";
      r.noRecount = "N";
      r.writeMode = "E";
      // The loop variable is a reference, so this blanks the store's own counts per length. The
      // package is described by its fixed length and total pieces instead.
      for (QString& count : ops.counts().count) count = "    ";
      r.fixedLength = "4500";
      // 40 pieces x 4.5 m x 0.050 m x 0.100 m = 0.900 m3, the quantity and volume written on the
      // specification position below.
      r.pieces = QString::number(40).rightJustified(6);
      r.freeCut = "N";
      r.lengthCut = "J";
      // Ties the package to its specification and note 01; both must match the position record.
      r.specificationNumber = inv.number;
      r.deliveryNoteNumber = "01";
      r.linkDate = "20221017";
      r.userSignature = kDemoSignature;
      r.changeDate = "20221017";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      ops.pack();
      // The store values start at 1 and the array at 0, so M goes to packages[0], F to [1] and H
      // to [2], the order in which the files are loaded at the end.
      packages[p.store - 1] << Packed(kPackageRecordLength);

      // The package on the specification's note 01, with its index entry and its share of
      // the sum of its product: what the invoice positions are built from again.
      QEM_LSPD_Clear();
      DeliverySpecPositionRecord& sp = QemLspd();
      sp.companyCode = c;
      sp.recordKind = "S";
      sp.specNumber = inv.number;
      sp.noteNumber = "01";
      sp.positionNumber = QString("%1").arg(n, 2, 10, QChar('0'));
      sp.storeCode = StoreLetter(p.store);
      sp.packageNumber = p.number;
      sp.packageSuffix = "0001";
      sp.contractKind = "N";
      sp.species = "F";
      sp.quality = "02";
      // r still refers to the package just packed, so its dimensions are taken over unchanged.
      sp.nominalThickness = r.nominalThickness;
      sp.nominalWidth = r.nominalWidth;
      sp.actualThickness = r.actualThickness;
      sp.actualWidth = r.actualWidth;
      sp.execution = "00100";
      sp.moisture = "18";
      sp.unitNumber = "3";
      sp.unit = "M3";
      sp.code82 = "M3";
      sp.length = "4500";
      sp.packageCompany = c;
      // Has to agree with pieces and length of the package above and with the 0.9 added to the sum
      // below.
      sp.quantity = "   0.900";
      sp.priceNumber = "0";
      sp.volume = "   0.900";
      sp.userSignature = kDemoSignature;
      sp.changeDate = "20221017";
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_LSPD_Pack();
      specPositions << Packed(kSpecPositionRecordLength);
      // Derives the index entry from the position record as it stands, so it belongs between that
      // record's pack and its next clear.
      QEM_LSPI_BuildFromPosition(QString(6, QChar(' ')), QString(6, QChar(' ')));
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_LSPI_Pack();
      specIndex << Packed(kSpecIndexRecordLength);
      QString sortPart;
      // Called while sp still holds this package, since no position is passed in; the key comes
      // back in sortPart.
      QEMNLSSP_BuildSortKey(sortPart);
      // The first package with a given key sets up the sum; later ones with the same key just add
      // their volume.
      if (!specSums.contains(sortPart)) {
        QEM_LSSP_Clear();
        DeliverySpecSumRecord& m = QemLssp();
        m.companyCode = c;
        m.recordKind = "S";
        m.specNumber = inv.number;
        m.sumKind = "N";
        m.species = sp.species;
        m.quality = sp.quality;
        m.nominalThickness = sp.nominalThickness;
        m.nominalWidth = sp.nominalWidth;
        m.execution = sp.execution;
        m.moisture = sp.moisture;
        m.sortUnit = sp.unit;
        // The demo customers' specifications are not split by length.
        m.lengthPart = "    ";
        m.priceNumber = sp.priceNumber;
        m.actualThickness = sp.actualThickness;
        m.actualWidth = sp.actualWidth;
        m.unitNumber = sp.unitNumber;
        m.storeCode = sp.storeCode;
        m.unit = sp.unit;
        m.unitPrice = "   4100.00";
        m.userSignature = kDemoSignature;
        m.changeDate = "20221017";
        // Stores a copy, because the shared record is cleared again for the next new sum.
        specSums[sortPart] = m;
      }
      DeliverySpecSumRecord& m = specSums[sortPart];
      // Adds one package at a time, so two packages of the same key end at 1.800. The value is
      // kept as text in the record and read back with Val each time.
      m.quantity = QString::number(Val(m.quantity) + 0.9, 'f', 3).rightJustified(8);
    }
    // Packed after the package loop, since only then are the quantities complete. Each sum is put
    // back into the shared record because the pack takes its values from there; as_const keeps the
    // loop from detaching the map.
    for (const DeliverySpecSumRecord& m : std::as_const(specSums)) {
      QemLssp() = m;
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_LSSP_Pack();
      specSumRecords << Packed(kSpecSumRecordLength);
    }

    for (const DemoLine& l : inv.lines) {
      const DemoArticle& a = kArticles[l.article];
      QEM_FTAP_Clear();
      InvoiceArticleLineRecord& r = QemFtap();
      r.companyCode = c;
      r.recordKind = "F";
      r.invoiceNumber = inv.number;
      // Blank, and the index key below has two blanks in the same place.
      r.noteNumber = "  ";
      r.lineNumber = l.position;
      r.subLineNumber = "000";
      r.articleGroup = Fit(a.group, 5);
      r.articleCode = Fit(a.code, 20);
      r.articleIdentity = "     ";
      r.articleName = Fit(U(a.name), 30);
      r.articleType = a.type;
      r.storeCode = "F";
      r.vatCode = "1";
      r.vatPercent = "25.00";
      r.decimalCode = a.decimals;
      // Stored as the table has it, blanks included; the computation further down reads the same
      // text.
      r.quantity = l.quantity;
      r.unitCode = a.unit;
      r.perQuantity = "     1";
      r.currencyCode = inv.currency;
      r.exchangeRate = inv.rate;
      r.currencyName = inv.currencyName;
      r.ownPrice = Amount(l.ownPrice);
      r.discountPercent = " 0.00";
      r.priceSource = "E";
      r.calculatedAmount = "J";
      r.digit348 = "0";
      // Sets the yes/no fields to an explicit N in place of whatever the clear leaves in them.
      for (QString* flag : {&r.flag349, &r.flag350, &r.flag351, &r.flag364, &r.flag387, &r.flag388, &r.flag389,
                            &r.flag424, &r.fromSpecification, &r.flag469, &r.flag470})
        *flag = "N";
      // Articles of type U or F get N and others an asterisk; here the freight gets N, the fee and
      // the cutting the asterisk.
      r.kindMark = QString(a.type) == "U" || QString(a.type) == "F" ? "N" : "*";
      r.goodsFlag = a.goods;
      r.lineKind = l.kind;
      r.userSignature = kDemoSignature;
      r.changeDate = "20221019";
      // The amounts as the program works them out: no discount, VAT 25 %.
      const double rate = Val(inv.rate);
      // For the freight on 000632, 8.0 x 40.00 = 320.00 in own currency and 320 / 0.985 = 324.87
      // in crowns, with VAT of 80.00 and 81.22. The head was built from the same products, so both
      // places must change together.
      const double net = Val(l.quantity) * l.ownPrice;
      r.currencyPrice = Amount(l.ownPrice / rate);
      r.netOwn = Amount(net);
      r.netCurrency = Amount(net / rate);
      r.vatOwn = Amount(net * 0.25);
      r.vatCurrency = Amount(net / rate * 0.25);
      // No discount and no rate difference, written as 0.00 so that the fields hold numbers and
      // not blanks.
      for (QString* zero : {&r.discountOwn, &r.discountCurrency, &r.rateDifference}) *zero = Amount(0);
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_FTAP_Pack();
      lines << Packed(kInvoiceArticleLineLength);

      QString index(kInvoiceArticleIndexLength, QChar(' '));
      // The key starts with the article and then names the invoice line, so the entries sort by
      // article. Its parts fill 3 + 5 + 20 + 5 + 1 + 6 + 2 + 3 + 3 = 48 columns; column 49 stays
      // blank.
      Put(index, 1, 48, c + r.articleGroup + r.articleCode + r.articleIdentity + "F" + inv.number + "  " +
                            l.position + "000");
      Put(index, 50, 12, QString(kDemoSignature) + "20221019");
      indexes << ToCp1252(index);
    }
  }
  // Needed above all for the index entries, which are made in invoice order but keyed by article.
  for (QList<QByteArray>* list :
       {&heads, &specs, &sums, &positions, &lines, &indexes, &specPositions, &specIndex, &specSumRecords})
    std::sort(list->begin(), list->end());
  for (QList<QByteArray>& list : packages) std::sort(list.begin(), list.end());
  // Registers that may hold other articles, VAT codes or executions, and the package files, go
  // through LoadMissing with a key length; the remaining files go through Load. The first failure
  // ends the chain, and files loaded before it keep their records.
  return Load("\\DUQ\\DUQ-KNPP.BTR", buttons, error) && Load("\\DUQ\\DUQ-GRPP.BTR", groups, error) &&
         LoadMissing("\\DUQ\\DUQ-ATKL.BTR", kArticleRecordKeyLength, articles, error) &&
         Load("\\DUQ\\DUQ-PRIS.BTR", prices, error) &&
         LoadMissing("\\MOF\\MOF-DATA.BTR", kShippingCodeKeyLength, vatRates, error) &&
         LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error) &&
         Load("\\QEM\\QEM-FTHD.BTR", heads, error) && Load("\\QEM\\QEM-LSHD.BTR", specs, error) &&
         Load("\\QEM\\QEM-FTSP.BTR", sums, error) && Load("\\QEM\\QEM-FTPD.BTR", positions, error) &&
         Load("\\QEM\\QEM-FTAP.BTR", lines, error) && Load("\\QEM\\QEM-FTAI.BTR", indexes, error) &&
         Load("\\QEM\\QEM-LSPD.BTR", specPositions, error) && Load("\\QEM\\QEM-LSPI.BTR", specIndex, error) &&
         Load("\\QEM\\QEM-LSSP.BTR", specSumRecords, error) &&
         LoadMissing("\\WUT\\WUT-PSML.BTR", kPackageKeyLength, packages[0], error) &&
         LoadMissing("\\WUT\\WUT-PSFL.BTR", kPackageKeyLength, packages[1], error) &&
         LoadMissing("\\WUT\\WUT-PSHL.BTR", kPackageKeyLength, packages[2], error);
}

}  // namespace vek::demo
