// The quantity and price step's data set: class prices of the wood price list for every product
// of the dimension register (price lists N and L, per piece and per cubic metre), and a customer
// of kind "R" whose list prices are those of its associated customer's class, with a contract
// delivered through call-offs.
#include "platform/Clock.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

namespace {

QString Day(int daysFromToday) { return Now().date().addDays(daysFromToday).toString("yyyyMMdd"); }

// Base price and the prices of classes 1 to 5, 8 characters each.
QString Prices(double base, double step) {
  QString text;
  for (int i = 0; i <= 5; ++i) text += QString("%1").arg(base + i * step, 8, 'f', 2);
  return text;
}

QByteArray Customer(const QString& identity, const QString& name, const QString& kind, const QString& priceClass,
                    const QString& associated) {
  CustomerRecord& k = YafKund();
  k = CustomerRecord();
  k.companyCode = kDemoCompany;
  k.countryCode = "SE";
  k.customerGroup = "100";
  k.customerIdentity = identity;
  k.name = name;
  k.streetAddress = U("Timmervägen 7");
  k.postalTown = U("931 30 SKELLEFTEÅ");
  k.countryName = "SVERIGE";
  k.currencyCountry = "SE";
  k.taxCode = "1";
  k.languageCode = "0";
  k.priceClass = priceClass;
  k.priceSwitch = "N";
  k.status = kind;
  k.discount = " 2.00";
  k.deliveryAddresses = "0";
  k.ownNamePrinting = "N";
  k.packingExport = "N";
  k.workNameRequired = "N";
  k.associatedPresent = associated.isEmpty() ? "N" : "J";
  if (!associated.isEmpty()) {
    k.associatedCountry = "SE";
    k.associatedGroup = "100";
    k.associatedIdentity = Fit(associated, 15);
  }
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_KUND_Pack();
  return Packed(kCustomerRecordLength);
}

QByteArray Extra(const QString& identity) {
  YAF_XTRA_Clear();
  CustomerExtraRecord& x = YafXtra();
  x.companyCode = kDemoCompany;
  x.countryCode = "SE";
  x.customerGroup = "100";
  x.customerIdentity = identity;
  RecordBuffer() = QString(kRecordBufferSize, QChar(' '));
  YAF_XTRA_Pack();
  return Packed(kCustomerExtraRecordLength);
}

}  // namespace

bool WriteQuantityPriceStep(QString* error) {
  // A price for every product of the dimension register: the step looks its list price up by
  // the product with the thickness and width chosen in the dimension step.
  QList<QByteArray> dimensions;
  QString why;
  const QString register_ = kDataFolder + "\\WUT\\WUT-DSNA.BTR";
  if (!rm::DumpRecords(register_, &dimensions, &why)) return Fail(error, register_ + ": " + why);
  QList<QByteArray> prices;
  for (const QByteArray& d : dimensions) {
    const QString key = FromCp1252(d).left(kDimensionKeyLength);
    if (key.left(3) != kDemoCompany) continue;
    const QString species = key.mid(3, 1), quality = key.mid(4, 2), execution = key.mid(6, 5),
                  size = key.mid(11, 10);
    const struct {
      const char* list;
      const char* unit;  // price unit code: 0 per piece, 3 per cubic metre
      double base, step;
    } lists[] = {{"N", "0", 38, 1}, {"N", "3", 2400, 50}, {"L", "0", 36, 1}, {"L", "3", 2300, 50}};
    for (const auto& l : lists)
      prices << CodeRecord(kWoodPriceRecordLength, {{1, QString(kDemoCompany) + "SE" + species + l.list + l.unit +
                                                         execution + quality + size},
                                                    {34, Prices(l.base, l.step)},
                                                    {132, QString(kDemoSignature) + "20221001"}});
  }

  // 000291 is represented by 000292: the list price is that of 000292's class 3, the discount
  // 000291's own.
  const QList<QByteArray> customers = {Customer("000291", U("Brädlagret Norr AB"), "R", "1", "000292"),
                                       Customer("000292", U("Brädlagret Koncern AB"), "N", "3", QString())};
  const QList<QByteArray> extras = {Extra("000291"), Extra("000292")};

  QString k(kContractHeadRecordLength, QChar(' '));
  Put(k, 1, 10, QString(kDemoCompany) + "K004721");
  Put(k, 15, 20, Fit("SE100000291", 20));
  Put(k, 35, 8, Day(-30));
  Put(k, 43, 15, Fit(U("Skolan etapp 3"), 15));
  Put(k, 58, 30, Fit(U("Brädlagret Norr AB"), 30));
  Put(k, 600, 8, Day(300));
  Put(k, 711, 6, "125.00");
  Put(k, 717, 12, "SE 1.0000SEK");
  Put(k, 910, 1, "N");
  Put(k, 928, 1, "J");
  Put(k, 986, 2, "01");
  QString a(kCallOffHeadRecordLength, QChar(' '));
  Put(a, 1, 13, QString(kDemoCompany) + "A004721001");
  Put(a, 14, 20, Fit("SE100000291", 20));
  Put(a, 34, 8, Day(-5));
  Put(a, 42, 8, Day(14));
  Put(a, 50, 3, QString("%1").arg(Now().date().addDays(14).weekNumber(), 3, 10, QChar('0')));
  Put(a, 657, 3, "  0");
  Put(a, 661, 1, "N");
  Put(a, 687, 1, "N");

  return LoadMissing("\\WUT\\WUT-PRIS.BTR", kWoodPriceKeyLength, prices, error) &&
         LoadMissing("\\YAF\\YAF-KUND.BTR", kCustomerRecordKeyLength, customers, error) &&
         LoadMissing("\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordKeyLength, extras, error) &&
         LoadMissing("\\QEM\\QEM-KTHD.BTR", kContractHeadKeyLength, {ToCp1252(k)}, error) &&
         LoadMissing("\\QEM\\QEM-ARHD.BTR", kCallOffHeadKeyLength, {ToCp1252(a)}, error);
}

}  // namespace vek::demo
