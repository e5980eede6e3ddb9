#include "records/QEM/QEM_LSHD.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

FormValues WidestValues(const QString& build) {
  using S = DeliverySpecHeadRecord;
  const bool contract = build == "VEK00700";
  const QString spec = Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::specNumber));
  const QString date = Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::registrationDate));
  // The customer's key and name as the specification head holds them.
  return CustomerRows() + NumberEntryRow() + FormValues{
      {"LblKnamn", Ns(Width(QEM_LSHD_Unpack, QemLshd, &S::customerName))},
      // a listed specification: its number and registration date
      {"CboNmmr", spec + " " + date},
      // J/N answers and the certification code (N, B, F or P)
      {"LblFskod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &S::severalNotes))},
      {"LblFtkod", Ws(1)},
      {"LblPfkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &S::certification))},
      {"LblCfkod", Ws(Width(QEM_LSHD_Unpack, QemLshd, &S::certificationActive))},
      {"LblFtnmr", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::invoiceNumber))},
      // the customer side has no contract: "SAKNAS" and "NEJ" stand in their places
      {"LblKtnmr", contract ? Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::contractNumber)) : "SAKNAS"},
      {"LblArnmr", contract ? Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::callOffNumber)) : "NEJ"},
      {"LblDatum_1", Digits(Width(QEM_LSHD_Unpack, QemLshd, &S::invoiceDate))},
      {"LblDatum_2", date},
      // the listed specifications, at most one a specification number; the delivery notes of
      // one, numbered in two digits
      {"LblIndex", Digits(int(spec.size()))},
      {"LblAntal", Digits(3)},
  };
}

}  // namespace vek::test
