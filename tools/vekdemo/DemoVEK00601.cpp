// The customer invoice registration's demo data: three specifications to invoice, one each in
// the own currency for a customer priced by its associated customer's own list, in a foreign
// currency priced by the wood price list, and against a production order.
#include <algorithm>

#include "frame/SYS_FRTG.h"
#include "platform/Clock.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {
namespace {

// Builds specifications that are ready to invoice, and the registers needed to price them.
// WriteInvoiceRegistration first packs and loads the customers, because FillSpecCustomer later
// completes each specification head from them. It then prepares payment terms, product codes and
// price lists, and walks kSpecs to make a head, a note, one or two packages with position and
// index records, and one sum per specification. An article line and a production order head
// follow, and the prepared lists are loaded in one chain. The record structures and RecordBuffer
// are shared, so each record is copied out before the next is filled.
struct InvoiceCustomer {
  const char* country;
  const char* identity;
  const char* name;
  const char* status;      // "R": represented by its associated customer
  const char* currency;    // country of the "VK" code
  const char* terms;
  const char* priceList;
  const char* priceClass;
  const char* lpCode;      // "J": priced from its own price list
};

// 000601 is represented by 000603, whose own prices it pays.
const InvoiceCustomer kCustomers[] = {
    {"SE", "000601", "Brädgården Väst AB", "R", "SE", "30", "01", "0", "N"},
    {"NO", "000602", "Trelast Vest AS", "N", "NO", "10", "01", "2", "N"},
    {"SE", "000603", "Brädgården Koncern AB", "N", "SE", "30", "02", "1", "J"},
};

// packages, volumes and pieces run in parallel: index i is the same package in all three. Fill
// them from the front, since the position loop stops at the first empty package number.
struct InvoiceSpec {
  const char* number;
  const char* country;
  const char* customer;
  const char* currency;
  const char* order;     // "" none
  const char* packages[2];
  // Written six characters wide with a leading blank where needed (" 8.400"), because the text
  // goes into the package as it stands.
  const char* volumes[2];  // the volume of each package at its nominal 50 x 100 mm
  int length;              // the packages' fixed length in mm
  const char* lengthSlot;  // the slot of that length in the demo's length table
  int pieces[2];
};

// Each package's pieces at its fixed length make its volume: 425 x 4.8 m x 0.005 m2 = 10.200.
const InvoiceSpec kSpecs[] = {
    {"000611", "SE", "000601", "SE", "", {"160101", "160102"}, {"10.200", " 8.400"}, 4800, "22", {425, 350}},
    {"000612", "NO", "000602", "NO", "", {"160103", ""}, {" 6.300", ""}, 4500, "19", {280, 0}},
    {"000613", "SE", "000603", "SE", "004712", {"160104", ""}, {"12.600", ""}, 4500, "19", {560, 0}},
};

const QString kExecution = "HYV01";
// Padded to two characters: the register keys below are joined from these strings, and a shorter
// one would shift every column after it.
const QString kQuality = "A ";
// The planed size, five characters each for thickness and width. The dimension and price registers
// are keyed on it, while the packages carry 050 x 100 as their nominal size and this as their
// actual size.
const QString kThickness = "045  ";
const QString kWidth = "095  ";

// Resets the shared record by assigning a fresh one, so that an associated customer set for one
// row cannot stay behind in the next.
QByteArray Customer(const InvoiceCustomer& c) {
  CustomerRecord& k = YafKund();
  k = CustomerRecord();
  k.companyCode = kDemoCompany;
  k.countryCode = c.country;
  k.customerGroup = "100";
  k.customerIdentity = c.identity;
  k.name = U(c.name);
  k.streetAddress = "Virkesgatan 3";
  // Any country other than NO gets the Swedish town and country name, so a row for a third country
  // needs its own case here.
  k.postalTown = QString(c.country) == "NO" ? "5003 BERGEN" : U("451 50 UDDEVALLA");
  k.countryName = QString(c.country) == "NO" ? "NORGE" : "SVERIGE";
  k.currencyCountry = c.currency;
  k.languageCode = "0";
  k.priceClass = c.priceClass;
  k.priceListCode = c.priceList;
  k.priceSwitch = c.lpCode;
  k.paymentTermsCode = c.terms;
  k.status = c.status;
  k.discount = " 0.00";
  k.deliveryAddresses = "0";
  // The associated key is fixed to SE, 100, 000603, so that row must stay in kCustomers. With the
  // present table this applies to 000601 alone.
  if (k.status == "R") {
    k.associatedPresent = "J";
    k.associatedCountry = "SE";
    k.associatedGroup = "100";
    k.associatedIdentity = Fit("000603", 15);
  } else {
    k.associatedPresent = "N";
  }
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_KUND_Pack();
  return Packed(kCustomerRecordLength);
}

// Carries the same country, group and identity as the record from Customer, since the two belong
// to one customer.
QByteArray Extra(const InvoiceCustomer& c) {
  YAF_XTRA_Clear();
  CustomerExtraRecord& x = YafXtra();
  x.companyCode = kDemoCompany;
  x.countryCode = c.country;
  x.customerGroup = "100";
  x.customerIdentity = c.identity;
  x.quantityUnit = "3";  // M3
  x.priceUnit = "3";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_XTRA_Pack();
  return Packed(kCustomerExtraRecordLength);
}

// Columns count from 1. For code 30 the key fills columns 1 to 6 (three for the company, "0",
// "30"), the days 7 to 9 ("030"), and the text starts at 10.
QByteArray Terms(const char* code, const char* days, const char* text) {
  return CodeRecord(kPaymentTermsRecordLength,
                    {{1, QString(kDemoCompany) + "0" + code}, {7, days}, {10, text}, {65, kDemoSignature}});
}

}  // namespace

// Gives false at the first load that fails. The customer files are then possibly written already,
// as they are loaded well before the rest.
bool WriteInvoiceRegistration(QString* error) {
  const QString c = kDemoCompany;
  const QDate today = Now().date();
  // Specifications are dated two days before the day of the run, so the dates differ from run to
  // run; a run on the 21st gives the 19th. The price records below keep a fixed change date.
  const QString registered = today.addDays(-2).toString("yyyyMMdd");

  QList<QByteArray> customers, extras;
  for (const InvoiceCustomer& k : kCustomers) {
    customers << Customer(k);
    extras << Extra(k);
  }
  // The customers first: their specifications take their names and addresses from them.
  std::sort(customers.begin(), customers.end());
  // QByteArray compares byte by byte, so the records end up ordered by their leading columns,
  // whatever the order of the rows in kCustomers.
  std::sort(extras.begin(), extras.end());
  if (!LoadMissing("\\YAF\\YAF-KUND.BTR", kCustomerRecordKeyLength, customers, error) ||
      !LoadMissing("\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordKeyLength, extras, error))
    return false;
  // The two codes that kCustomers uses: 10 for the Norwegian customer, 30 for the Swedish ones. A
  // new code in that table needs a record here.
  const QList<QByteArray> terms = {Terms("10", "010", "10 dagar netto"), Terms("30", "030", "30 dagar netto")};
  // Planed pine whose customer prices are allowed (variant 3 of the customer price list).
  const QList<QByteArray> executions = {CodeRecord(
      kExecutionCodeRecordLength,
      {{1, c + "F" + kExecution}, {85, "HYVLAT 45X95"}, {339, "M3"}, {450, "N"}, {451, "J"}, {486, "3"}})};
  // The quality the invoice print names.
  const QList<QByteArray> qualities = {CodeRecord(kQualityCodeRecordLength, {{1, c + kQuality}, {6, "A-KVALITET"}})};
  // The dimension of the planed battens in the dimension register.
  const QList<QByteArray> dimensions = {
      CodeRecord(kDimensionRecordLength, {{1, c + "F" + kQuality + kExecution + kThickness + kWidth}, {76, "0480"}})};
  // The wood price lists 01 and 02, per m3: base price and price classes 1 to 3.
  QList<QByteArray> woodPrices;
  // Both lists hold the same prices, each eight characters wide: the base price at column 34, then
  // class 1 at 42, class 2 at 50 and class 3 at 58. Customer 000602 has list 01 and class 2, hence
  // 2550.00.
  for (const char* list : {"01", "02"})
    woodPrices << CodeRecord(kWoodPriceRecordLength,
                             {{1, c + list + "FN3" + kExecution + kQuality + kThickness + kWidth},
                              {34, " 2450.00"}, {42, " 2500.00"}, {50, " 2550.00"}, {58, " 2600.00"},
                              {132, kDemoSignature}, {136, "20221019"}});
  // The associated customer's own list 02: length classes 5 to 8 (3.9 m to 4.8 m).
  QString classes(120, QChar(' '));
  // Fifteen slots of eight characters, of which four are filled. Class 5 lands at column 33 with
  // 2600 + 100 = 2700.00, and class 8 at column 57 with 2760.00. The block is then placed from
  // column 53 of the price record.
  for (int k = 5; k <= 8; ++k) Put(classes, 8 * (k - 1) + 1, 8, QString(" %1.00").arg(2600 + 20 * k));
  const QList<QByteArray> customerPrices = {CodeRecord(
      kCustomerPriceRecordLength, {{1, c + "SE100" + Fit("000603", 15) + "02F3" + kExecution + kQuality +
                                           kThickness + kWidth},
                                   {45, " 2580.00"}, {53, classes}, {190, kDemoSignature}, {194, "20221019"}})};

  QList<QByteArray> heads, notes, positions, index, sums, packages, packageNumbers;
  // All packages of this data set lie in store M; the store letter in the positions and the file
  // name in the final load are written out and must agree with it.
  const PackageStoreOps& store = StoreOps(kStoreM);
  for (const InvoiceSpec& s : kSpecs) {
    // True for 000613 alone; it switches on the order flag here and the customer package record
    // further down.
    const bool order = QString(s.order).size() > 0;
    QEM_LSHD_Clear();
    DeliverySpecHeadRecord& h = QemLshd();
    h.companyCode = c;
    h.recordKind = "S";
    h.specNumber = s.number;
    h.customerCountry = s.country;
    h.customerGroup = "100";
    h.customerIdentity = Fit(s.customer, 15);
    h.registrationDate = registered;
    h.deliveryDate = registered;
    h.certificationActive = "J";
    h.deliveryName = U("Brädgårdens lager");
    // Printed and loaded but neither invoiced nor posted: the state in which a specification waits
    // for its invoice.
    h.printed = "J";
    h.severalNotes = "N";
    h.invoiced = "N";
    h.truckLoaded = "J";
    h.deliveryCountryCode = s.country;
    // Tax follows the customer's country, while currency code and rate below follow the currency.
    // 000612 thus gets code 0, 0.00 %, NOK and 0.9850, and the Swedish ones code 1, 25.00 %, SEK
    // and 1.0000.
    h.taxCode = QString(s.country) == "SE" ? "1" : "0";
    h.taxRate = QString(s.country) == "SE" ? "25.00" : " 0.00";
    h.currencyCountry = s.currency;
    h.currencyCode = QString(s.currency) == "NO" ? "NOK" : "SEK";
    h.exchangeRate = QString(s.currency) == "NO" ? " 0.9850" : " 1.0000";
    h.posted = "N";
    h.invoiceState2 = "N";
    h.contractDelivery = "N";
    h.productionOrderDelivery = order ? "J" : "N";
    h.productionOrderNumber = Fit(s.order, 6);
    h.logoCode = "0";
    h.customerDelivery = "J";
    h.certification = "F";
    // Must come after the customer's country, group and identity are set and before the pack, or
    // the completed fields would miss the record.
    FillSpecCustomer(h);
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSHD_Pack();
    heads << Packed(kDeliverySpecHeadLength);

    QEM_FSHD_Clear();
    DeliveryNoteHeadRecord& d = QemFshd();
    d.companyCode = c;
    d.recordKind = "S";
    d.specNumber = s.number;
    // The positions below are written on note 01 as well; the two numbers must stay equal.
    d.noteNumber = "01";
    d.deliveryDate = registered;
    d.printed = "J";
    d.contractDelivery = "N";
    // Read from the head, which h still refers to after its packing, so that head and note cannot
    // disagree.
    d.productionOrderDelivery = h.productionOrderDelivery;
    d.customerDelivery = "J";
    d.truckLoaded = "J";
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_FSHD_Pack();
    notes << Packed(kDeliveryNoteHeadLength);

    // Gathers the volumes of the specification's packages for its sum record; for 000611 that is
    // 10.200 + 8.400 = 18.600.
    double quantity = 0;
    // The bound is tested before the array is read, and an empty number ends the loop, so 000612
    // and 000613 get one package each.
    for (int i = 0; i < 2 && QString(s.packages[i]).size() > 0; ++i) {
      store.clear();
      PackageRecord& p = store.record();
      p.companyCode = c;
      p.packageNumber = s.packages[i];
      p.packageSuffix = "    ";
      p.orderNumber = Fit(s.order, 6);
      p.speciesCode = "F";
      p.qualityCode = kQuality;
      p.nominalThickness = "050  ";
      p.nominalWidth = "100  ";
      p.actualThickness = kThickness;
      p.actualWidth = kWidth;
      p.executionCode = kExecution;
      p.moistureCode = "18";
      const QString length = QString::number(s.length);
      const QString pieces = QString::number(s.pieces[i]).rightJustified(6);
      // The product is a whole number of millimetres, turned into metres by the division: 425 x
      // 4800 / 1000 = 2040.00. The position takes the same text.
      const QString metres = QString::number(s.pieces[i] * s.length / 1000.0, 'f', 2).rightJustified(8);
      p.nominalVolume = s.volumes[i];
      p.fixedLength = length;
      p.pieces = pieces;
      p.runningMetres = metres;
      p.lastSlot = s.lengthSlot;
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      store.pack();
      packages << Packed(kPackageRecordLength);
      quantity += s.volumes[i] ? QString(s.volumes[i]).toDouble() : 0;

      QEM_LSPD_Clear();
      DeliverySpecPositionRecord& r = QemLspd();
      r.companyCode = c;
      r.recordKind = "S";
      r.specNumber = s.number;
      r.noteNumber = "01";
      // Numbered from 01 within each specification.
      r.positionNumber = QString("%1").arg(i + 1, 2, 10, QChar('0'));
      r.storeCode = "M";
      r.packageNumber = s.packages[i];
      r.packageSuffix = "    ";
      r.contractKind = "N";
      r.species = "F";
      r.quality = kQuality;
      r.nominalThickness = "050  ";
      r.nominalWidth = "100  ";
      r.actualThickness = kThickness;
      r.actualWidth = kWidth;
      r.execution = kExecution;
      r.moisture = "18";
      r.unitNumber = "3";
      r.unit = "M3";
      r.code82 = "M3";
      r.length = length;
      r.packageCompany = c;
      // The same volume as the package's, formatted anew for eight columns: "10.200" becomes "
      // 10.200".
      r.quantity = Fit(QString::number(QString(s.volumes[i]).toDouble(), 'f', 3).rightJustified(8), 8);
      r.priceNumber = "0";
      r.pieces = pieces;
      r.runningMetres = metres;
      r.volume = s.volumes[i];
      r.userSignature = kDemoSignature;
      r.changeDate = registered;
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_LSPD_Pack();
      positions << Packed(kSpecPositionRecordLength);
      // Takes no position as an argument: it works from the position record just filled, so it
      // must run before the next QEM_LSPD_Clear. The buffer is blanked after it, right before the
      // pack.
      QEM_LSPI_BuildFromPosition(QString(6, QChar(' ')), QString(6, QChar(' ')));
      RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
      QEM_LSPI_Pack();
      index << Packed(kSpecIndexRecordLength);

      // A package made for an order also gets a record that ties its number to the customer, the
      // order and the specification. Here that is 160104 alone.
      if (order) {
        QEM_KIPN_Clear();
        CustomerPackageNumberRecord& k = QemKipn();
        k.packageCompany = c;
        k.customerCountry = s.country;
        k.customerGroup = "100";
        k.customerIdentity = Fit(s.customer, 15);
        k.storeCode = "M";
        k.packageSuffix = "    ";
        k.packageNumber = s.packages[i];
        k.orderNumber = s.order;
        k.specNumber = s.number;
        k.userSignature = kDemoSignature;
        k.createdDate = registered;
        RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
        QEM_KIPN_Pack();
        packageNumbers << Packed(kCustomerPackageRecordLength);
      }
    }

    // One sum per specification is enough because its packages are all the same product from the
    // same store. Packages of another size or quality would need a sum of their own.
    QEM_LSSP_Clear();
    DeliverySpecSumRecord& m = QemLssp();
    m.companyCode = c;
    m.recordKind = "S";
    m.specNumber = s.number;
    m.sumKind = "N";
    m.species = "F";
    m.quality = kQuality;
    m.nominalThickness = "050  ";
    m.nominalWidth = "100  ";
    m.execution = kExecution;
    m.moisture = "18";  // dried to 18 %, as the invoice print names it
    m.sortUnit = "M3";
    m.lengthPart = "    ";  // the customers' specifications are not split by length
    m.priceNumber = "0";
    m.actualThickness = kThickness;
    m.actualWidth = kWidth;
    m.unitNumber = "3";
    m.storeCode = "M";
    m.unit = "M3";
    // The total over the packages, so it has to be written after the position loop.
    m.quantity = QString::number(quantity, 'f', 3).rightJustified(8);
    // 2550.00 is price class 2 of the wood price list, which is what customer 000602 pays. The
    // text is ten characters wide.
    m.unitPrice = QString(s.customer) == "000602" ? "   2550.00" : "   2720.00";
    m.userSignature = kDemoSignature;
    m.changeDate = registered;
    RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
    QEM_LSSP_Pack();
    sums << Packed(kSpecSumRecordLength);
  }

  // Battens sold by the running metre on the first specification: their volume takes FAS.
  DeliverySpecArticleRecord& a = QemLsap();
  a = DeliverySpecArticleRecord();
  a.companyCode = c;
  a.recordKind = "S";
  a.specNumber = "000611";
  a.noteNumber = "01";
  a.lineNumber1 = "001";
  a.lineNumber2 = "   ";
  a.articleGroup = "LIST ";
  a.articleCode = Fit(U("LÄKT45"), 20);
  a.articleName = Fit(U("Läkt 45x95"), 30);
  // The amounts are worked out by hand: 120.00 x 12.50 = 1500.00, and 25 % of that is 375.00. A
  // new quantity or price means new amounts too, in both the own and the invoice currency.
  a.quantity = "   120.00";
  a.quantityUnit = "LM";
  a.priceQuantity = "     1";
  // Sold in the own currency and paying VAT at 25 %, as every line of a Swedish invoice does:
  // the invoice takes its amounts over as they stand.
  a.carried181 = "1";
  a.percentage = "25.00";
  a.unitPrice = "         12.50";
  a.unitPriceOwn = "         12.50";
  a.netAmount = "       1500.00";
  a.netAmountOwn = "       1500.00";
  a.amount292 = "        375.00";
  a.amount306 = "        375.00";
  a.priceCode = "N";
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  QEM_LSAP_Pack();
  const QList<QByteArray> articleLines = {Packed(kDeliverySpecArticleLength)};
  // The key takes 3 + 5 + 20 = 28 columns, so the name starts at 29. Group, code and unit repeat
  // those of the article line above, and 0045 and 0095 are the batten's 45 x 95.
  const QList<QByteArray> articles = {CodeRecord(kArticleRecordLength, {{1, c + "LIST " + Fit(U("LÄKT45"), 20)},
                                                                        {29, Fit(U("Läkt 45x95"), 30)},
                                                                        {59, "0"},
                                                                        {181, "LM"},
                                                                        {202, "2"},
                                                                        {211, "0045"},
                                                                        {215, "0095"},
                                                                        {221, "1"},
                                                                        {317, "   2000.00"}})};

  WUT_POHD_Clear();
  ProductionOrderHeadRecord& o = WutPohd();
  o.companyCode = c;
  o.recordKind = "P";
  // The order that 000613 and its package refer to; the number must match the one in kSpecs.
  o.orderNumber = "004712";
  o.orderDate = registered;
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  WUT_POHD_Pack();
  const QList<QByteArray> orders = {Packed(kProductionOrderHeadRecordLength)};

  // The list holds pointers, so the lists themselves are sorted and not copies of them.
  for (QList<QByteArray>* list : {&heads, &notes, &positions, &index, &sums, &packages, &packageNumbers})
    std::sort(list->begin(), list->end());
  // Registers go through LoadMissing with their key length, the specification files and the
  // packages through Load. The chain stops at the first failure, so later files are then left as
  // they were.
  return LoadMissing("\\YAF\\YAF-BTVK.BTR", kPaymentTermsKeyLength, terms, error) &&
         LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error) &&
         LoadMissing("\\WUT\\WUT-KTKD.BTR", kQualityCodeKeyLength, qualities, error) &&
         LoadMissing("\\WUT\\WUT-DSNA.BTR", kDimensionKeyLength, dimensions, error) &&
         LoadMissing("\\WUT\\WUT-PRIS.BTR", kWoodPriceKeyLength, woodPrices, error) &&
         LoadMissing("\\YAF\\YAF-PRIS.BTR", kCustomerPriceKeyLength, customerPrices, error) &&
         LoadMissing("\\DUQ\\DUQ-ATKL.BTR", kArticleRecordKeyLength, articles, error) &&
         Load("\\QEM\\QEM-LSHD.BTR", heads, error) && Load("\\QEM\\QEM-FSHD.BTR", notes, error) &&
         Load("\\QEM\\QEM-LSPD.BTR", positions, error) && Load("\\QEM\\QEM-LSPI.BTR", index, error) &&
         Load("\\QEM\\QEM-LSSP.BTR", sums, error) && Load("\\QEM\\QEM-LSAP.BTR", articleLines, error) &&
         Load("\\WUT\\WUT-PSML.BTR", packages, error) && Load("\\QEM\\QEM-KIPN.BTR", packageNumbers, error) &&
         Load("\\WUT\\WUT-POHD.BTR", orders, error);
}

}  // namespace vek::demo
