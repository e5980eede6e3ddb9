#pragma once
// The rows the two package forms (the length count and the package change) share: the
// package's species, its two cut flags and the names of its codes, as both fill them from the
// package and the code registers.
#include "records/WUT/PackageRecord.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

// The width of a register's name of one language, as the register's module cuts it.
inline int NameWidth(void (*unpack)(), QString (*name)(short)) {
  BlankRecordBuffer();
  unpack();
  return int(name(0).size());
}

// The width of a field of the package, as the three stores share it.
inline int PackageWidth(QString PackageRecord::*field) { return Width(WUT_PSML_Unpack, WutPsml, field); }

// A length of the length table: each column holds 15 lengths in millimetres.
inline QString TableLength() { return Digits(Width(WUT_LFID_Unpack, WutLfid, &LengthTableRecord::column1Lengths) / 15); }

inline FormValues PackageCodeRows() {
  using P = PackageRecord;
  return {
      // a letter, or a digit standing for another species
      {"LblTskod", Ws(PackageWidth(&P::speciesCode))},
      // the answer flags as the package holds them: J, N or a wrong letter pointed out
      {"LblFkod", Ws(PackageWidth(&P::freeCut))},
      {"LblKkod", Ws(PackageWidth(&P::lengthCut))},
      {"LblXnamn", Ns(NameWidth(WUT_KTKD_Unpack, WUT_KTKD_Name))},
      {"LblUnamn", Ns(NameWidth(WUT_UFKD_Unpack, WUT_UFKD_Name))},
      // the variant's name, or "SAKNAS" when the register lacks the variant
      {"LblVnamn", Ns(NameWidth(WUT_VAKD_Unpack, WUT_VAKD_Name))},
      {"LblYnamn", Ns(Width(WUT_FTKD_Unpack, WutFtkd, &MoistureCodeRecord::name))},
  };
}

}  // namespace vek::test
