#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

namespace {

int Head(QString InvoiceHeadRecord::*field) { return Width(QEM_FTHD_Unpack, QemFthd, field); }
int Position(QString InvoicePositionRecord::*field) { return Width(QEM_FTPD_Unpack, QemFtpd, field); }
int Package(QString DeliverySpecPositionRecord::*field) { return Width(QEM_LSPD_Unpack, QemLspd, field); }
int Sum(QString DeliverySpecSumRecord::*field) { return Width(QEM_LSSP_Unpack, QemLssp, field); }

// A unit price as stored, nnnnnnn.nn.
QString Price(int width) { return Digits(width - 3) + "." + Digits(2); }

// The query rows, each field at its full width as the program strings them together.
QString InvoicePositionRow() {
  using R = InvoicePositionRecord;
  return Digits(Position(&R::packageNumber)) + " " + Ws(Position(&R::species)) + " " + Digits(Position(&R::quality)) +
         " " + Digits(Position(&R::nominalThickness)) + "*" + Digits(Position(&R::nominalWidth)) + " " +
         Ws(Position(&R::execution)) + " " + Price(Position(&R::ownPrice)) + " " + Ws(Position(&R::priceUnit));
}

QString SpecPackageRow() {
  using R = DeliverySpecPositionRecord;
  return Digits(Package(&R::packageNumber)) + " " + Ws(Package(&R::species)) + " " + Digits(Package(&R::quality)) +
         " " + Digits(Package(&R::nominalThickness)) + "*" + Digits(Package(&R::nominalWidth)) + " " +
         Digits(Package(&R::actualThickness)) + "*" + Digits(Package(&R::actualWidth)) + " " +
         Ws(Package(&R::execution)) + " " + Digits(Package(&R::moisture));
}

QString SpecPriceSumRow() {
  using R = DeliverySpecSumRecord;
  // the unit price's last nine characters
  return Ws(Sum(&R::species)) + " " + Digits(Sum(&R::quality)) + " " + Digits(Sum(&R::actualThickness)) + "*" +
         Digits(Sum(&R::actualWidth)) + " " + Ws(Sum(&R::execution)) + " " + Digits(Sum(&R::quantity)) + " " +
         Price(9) + " " + Ws(Sum(&R::unit));
}

}  // namespace

FormValues WidestValues(const QString& build) {
  // the rows counted, at most the 1000 the row table holds
  FormValues values = {{"LblAntal", Digits(4)}, {"LblIndex", Digits(4)}};
  QString row;
  if (build == "VEK000LP") {
    using R = DeliverySpecPositionRecord;
    values.insert("LblSnmmr", Digits(Package(&R::specNumber)));
    values.insert("LblFnmmr", Digits(Package(&R::noteNumber)));
    row = SpecPackageRow();
  } else if (build == "VEK000PP") {
    values.insert("LblSnmmr", Digits(Sum(&DeliverySpecSumRecord::specNumber)));
    row = SpecPriceSumRow();
  } else {
    using R = InvoiceHeadRecord;
    values.insert("LblFtnmr", Digits(Head(&R::invoiceNumber)));
    values.insert("LblDatum", ShownDate(Head(&R::invoiceDate)));
    values.insert("LblLsnmr", Digits(Head(&R::specNumber)));
    values.insert("LblSpkod", Digits(Head(&R::languageCode)));
    row = InvoicePositionRow();
  }
  for (int i = 0; i < 10; ++i) values.insert(QString("LblRad_%1").arg(i), row);
  return values;
}

}  // namespace vek::test
