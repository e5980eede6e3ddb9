#pragma once
// The rows the contract position steps share: the contract head the shared position head
// builds and fills, the contract, call-off and position numbers handed down the chain, and
// the product codes with their names and the dimension's sizes.
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAF_KUND.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test::position {

// The width of a name a record module cuts out of its names of ten languages.
inline int NameWidth(void (*unpack)(), QString (*name)(short)) {
  BlankRecordBuffer();
  unpack();
  return int(name(0).size());
}

inline int ContractWidth() { return Width(QEM_KTHD_Unpack, QemKthd, &ContractHeadRecord::contractNumber); }
inline int CallOffWidth() { return Width(QEM_ARHD_Unpack, QemArhd, &CallOffHeadRecord::callOffNumber); }
inline int PositionWidth() { return Width(QEM_KTPD_Unpack, QemKtpd, &ContractPositionRecord::positionNumber); }

// A size of the dimension register as it is stored and shown: "nnn.n".
inline QString Size() {
  const int width = Width(WUT_DSNA_Unpack, WutDsna, &DimensionRecord::thickness);
  return Digits(width - 2) + "." + Digits(1);
}

// The customer of the contract head: country, group and identity from the head, the name
// from the customer record (the shared position head's fill).
inline FormValues CustomerHeadRows() {
  using K = ContractHeadRecord;
  return {{"LblKoden", Ws(Width(QEM_KTHD_Unpack, QemKthd, &K::customerCountry))},
          {"LblGrupp", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::customerGroup))},
          {"LblIdent", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::customerIdentity))},
          {"LblKnamn", Ns(Width(YAF_KUND_Unpack, YafKund, &CustomerRecord::name))}};
}

// The head of every position step: the contract under the company row, its call-off and
// call-off code, and the customer.
inline FormValues PositionHeadRows() {
  return CustomerHeadRows() +
         FormValues{{"LblKtnmr", Digits(ContractWidth())},
                    {"LblArnmr", Digits(CallOffWidth())},
                    {"LblAvrop", Ws(Width(QEM_KTHD_Unpack, QemKthd, &ContractHeadRecord::callOffFlag))}};
}

// The working name and contract date of the head, where a step shows them.
inline FormValues ReferenceRows() {
  using K = ContractHeadRecord;
  return {{"LblAnamn", Ns(Width(QEM_KTHD_Unpack, QemKthd, &K::buyerReference))},
          {"LblDatum", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::contractDate))}};
}

// The product's codes as the chain hands them over: species and execution of letters,
// quality and moisture of digits.
inline FormValues ProductCodeRows() {
  return {{"LblTskod", Ws(Width(WUT_TSKD_Unpack, WutTskd, &SpeciesCodeRecord::speciesCode))},
          {"LblKtkod", Digits(Width(WUT_KTKD_Unpack, WutKtkd, &QualityCodeRecord::qualityCode))},
          {"LblUfkod", Ws(Width(WUT_UFKD_Unpack, WutUfkd, &ExecutionCodeRecord::executionCode))},
          {"LblFtkod", Digits(Width(WUT_FTKD_Unpack, WutFtkd, &MoistureCodeRecord::moistureCode))}};
}

// The names of the codes, where the later steps show them beside the codes.
inline FormValues ProductNameRows() {
  return {{"LblTsnmn", Ns(NameWidth(WUT_TSKD_Unpack, WUT_TSKD_Name))},
          {"LblKtnmn", Ns(NameWidth(WUT_KTKD_Unpack, WUT_KTKD_Name))},
          {"LblUfnmn", Ns(NameWidth(WUT_UFKD_Unpack, WUT_UFKD_Name))},
          {"LblFtnmn", Ns(Width(WUT_FTKD_Unpack, WutFtkd, &MoistureCodeRecord::name))}};
}

// A code list entry in its display mode 2: the code, a blank, the name.
inline QString CodeAndName(const QString& code, int nameWidth) { return code + " " + Ns(nameWidth); }

// A position's number with the register's nominal sizes and the handed-over actual ones as they
// stand, its units and its decimals digit, as the price and packaging steps show them.
inline FormValues PositionSizeRows() {
  return {{"LblKpnmr", Digits(PositionWidth())}, {"LblTjock_1", Size()}, {"LblBredd_1", Size()},
          {"LblTjock_2", Size()},               {"LblBredd_2", Size()}, {"LblEhkod", UnitText()},
          {"LblPrkod", UnitText()},             {"LblDmkod", Digits(1)}};
}

}  // namespace vek::test::position
