#pragma once
// Rows the invoicing forms share: the invoice head's codes as its positions and article lines
// show them.
#include "records/QEM/QEM_FTHD.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

// A count of a specification's positions, or of the sums made of them, walked at start: at most
// 100 notes of 100 positions, five digits.
inline QString PositionCount() { return Digits(5); }

// The invoice head's number, date, exchange rate and currency, tax code and rate and language,
// with its customer's key and name.
inline FormValues InvoiceHeadRows() {
  using H = InvoiceHeadRecord;
  return CustomerRows() + FormValues{
      {"LblFtnmr", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::invoiceNumber))},
      {"LblDatum", ShownDate()},
      {"LblKurs", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::exchangeRate))},
      {"LblVkod", Ws(Width(QEM_FTHD_Unpack, QemFthd, &H::currencyName))},
      {"LblSkod", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::taxCode))},
      {"LblSats", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::taxRate))},
      {"LblSpkod", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::languageCode))},
  };
}

}  // namespace vek::test
