#pragma once
// The rows the delivery forms (specification, delivery details, delivery notes, package
// linking) share, sized from the fields that fill them.
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

inline int SpecNumberWidth() { return Width(QEM_LSHD_Unpack, QemLshd, &DeliverySpecHeadRecord::specNumber); }
inline int NoteNumberWidth() { return Width(QEM_FSHD_Unpack, QemFshd, &DeliveryNoteHeadRecord::noteNumber); }

// The specification and its registration date at the top right (LblSnmmr, LblDatum).
inline FormValues SpecHeadRows() { return {{"LblSnmmr", Digits(SpecNumberWidth())}, {"LblDatum", ShownDate()}}; }

// The contract, call-off and call-off code of MakeDeliveryCallOffRow, and the contract's
// buyer reference (LblAnamn) and the call-off's week (LblVecka) the contract forms show with it.
inline FormValues CallOffRows() {
  using K = ContractHeadRecord;
  return {{"LblKtnmr", Digits(Width(QEM_KTHD_Unpack, QemKthd, &K::contractNumber))},
          {"LblArnmr", Digits(Width(QEM_ARHD_Unpack, QemArhd, &CallOffHeadRecord::callOffNumber))},
          {"LblAvrop", Ws(Width(QEM_KTHD_Unpack, QemKthd, &K::callOffFlag))},
          {"LblAnamn", Ns(Width(QEM_KTHD_Unpack, QemKthd, &K::buyerReference))},
          {"LblVecka", Digits(Width(QEM_ARHD_Unpack, QemArhd, &CallOffHeadRecord::callOffValue))}};
}

// The delivery details: the terms, modes and Incoterms lists (a code, a blank and the code's
// name cut to 20, as MOFLEVER and MOFITERM write their lines), the goods requirement, its text
// and the delivery identity.
inline FormValues DeliveryDetailRows() {
  using H = DeliverySpecHeadRecord;
  const QString line =
      Ws(Width(QEM_LSHD_Unpack, QemLshd, &H::deliveryTermsCode)) + " " + Ns(20);
  return {{"CboVill", line},
          {"CboSatt", line},
          {"CboTerm", line},
          // "1" to "9", or "N" for none
          {"TxtGkrav", "N"},
          {"TxtGtext", Ns(Width(QEM_LSHD_Unpack, QemLshd, &H::goodsRequirementText))},
          {"TxtLevid", Ns(Width(QEM_LSHD_Unpack, QemLshd, &H::deliveryIdentity))}};
}

}  // namespace vek::test
