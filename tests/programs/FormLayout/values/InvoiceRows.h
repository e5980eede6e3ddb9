#pragma once
// Rows the invoicing forms share: the invoice head's codes as its positions and article lines
// show them, the customer rows of the invoice heads, and the invoice registration form both
// registrations derive from, sized from the fields that fill them.
#include <algorithm>

#include "frame/SYS_FRTG.h"
#include "records/MOF/MOF_DATA.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_KUND.h"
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

// The customer's country, group and identity as a head record keys them, and the customer's
// name from the customer record.
template <class Record>
FormValues InvoiceCustomerRows(void (*unpack)(), Record& (*record)(), QString Record::*country,
                               QString Record::*group, QString Record::*identity) {
  return {{"LblKoden", Ws(Width(unpack, record, country))},
          {"LblGrupp", Digits(Width(unpack, record, group))},
          {"LblIdent", Digits(Width(unpack, record, identity))},
          {"LblKnamn", Ns(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::name))}};
}

// The invoice registration form: the head from the specification head and its customer, the
// rate of the currency, the sums of the specification and the FAS entry.
inline FormValues InvoiceRegistrationRows() {
  using S = DeliverySpecHeadRecord;
  using H = InvoiceHeadRecord;
  using C = CustomerRecord;
  using M = ShippingCodeRecord;
  const QString amount = Figure(11, 2);
  // The rate shown is the reopened head's own or the currency code's.
  const int rate = std::max(Width(QEM_FTHD_Unpack, QemFthd, &H::exchangeRate),
                            Width(MOF_DATA_Unpack, MofData, &M::value));
  return InvoiceCustomerRows(QEM_LSHD_Unpack, QemLshd, &S::customerCountry, &S::customerGroup,
                             &S::customerIdentity) +
         NumberEntryRow() +
         FormValues{
             // the pick list: invoice number and date as the head holds them
             {"CboNmmr", Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::invoiceNumber)) + " " +
                             Digits(Width(QEM_FTHD_Unpack, QemFthd, &H::invoiceDate))},
             {"LblLsnmr", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::specNumber))},
             {"LblDatum", ShownDate()},
             // FAS per unit: three whole digits and two decimals; the amount: eleven and two
             {"TxtEdfas", Figure(3, 2)},
             {"TxtFblpp", amount},
             {"LblSpkod", Digits(Width(YAF_KUND_Unpack, YafKund, &C::languageCode))},
             {"LblKurs", Digits(rate)},
             {"LblVkod", Ws(Width(MOF_DATA_Unpack, MofData, &M::currencyCode))},
             {"LblSkod", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::taxCode))},
             {"LblSats", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::taxRate))},
             {"LblVolym_1", Figure(6, 1)},
             {"LblVolym_2", Figure(5, 1)},
             {"LblKdtid", Digits(Width(YAF_BTVK_Unpack, YafBtvk, &PaymentTermsRecord::creditDays))},
             {"LblKblp_1", amount},
             {"LblKblp_2", amount},
             {"LblKblp_3", amount},
             {"LblBlpp_0", amount},
             {"LblBlpp_1", amount},
             {"LblBlpp_2", amount},
             {"LblBvkod", Digits(Width(YAF_KUND_Unpack, YafKund, &C::paymentTermsCode))},
             // the certification code and its claim as the record holds them
             {"LblPfkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &S::certification))},
             {"LblCfkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &S::certificationActive))},
             {"LblVisas", Digits(Width(SYS_FRTG_Unpack, SysFrtg, &CompanyRecord::lastInvoiceNumber))},
             // counts of the specification's positions (one a package) and article lines: no
             // field holds them; a specification stays below a hundred thousand of either
             {"LblAntal", Digits(5)},
             {"LblTrans", Digits(5)},
             // the specification's invoices in the pick list, numbered in six digits
             {"LblIndex", Digits(6)},
         };
}

}  // namespace vek::test
