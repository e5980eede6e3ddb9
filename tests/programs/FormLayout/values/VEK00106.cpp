#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/programs/FormLayout/values/DeliveryRows.h"

namespace vek::test {

namespace {

// A field of the package record, the same in all three stores.
int PackageField(QString PackageRecord::*field) { return Width(WUT_PSFL_Unpack, WutPsfl, field); }

}  // namespace

FormValues WidestValues(const QString&) {
  using P = PackageRecord;
  // The package's own figures as the form formats them (SPARHTDM, no sign place).
  const QString dimension = Figure(3, 1);  // "nnn.n" in stores F and H
  const QString yesNo = Ws(1);             // TESTNEJA's J or N
  return CustomerRows() + StoreHeadingRow() + FormValues{
      {"LblSnmmr", Digits(SpecNumberWidth())},
      {"LblDatum", ShownDate()},
      {"LblFnmmr", Digits(NoteNumberWidth())},
      {"LblFsdag", ShownDate()},
      {"LblKtnmr", CallOffRows().value("LblKtnmr")},
      {"LblArnmr", CallOffRows().value("LblArnmr")},
      {"LblAnamn", CallOffRows().value("LblAnamn")},
      // VEK00106 the customer's price unit, VEK00204 the contract position's: one digit code
      {"LblPkod", Digits(Width(YAF_XTRA_Unpack, YafXtra, &CustomerExtraRecord::priceUnit))},
      {"LblKod_1", yesNo},
      {"TxtPnmr", Digits(PackageField(&P::packageNumber))},
      // a barcode: the store M, F or H, the package number and its suffix
      {"TxtSkod", "M" + Digits(PackageField(&P::packageNumber) + PackageField(&P::packageSuffix))},
      // the suffixes are keyed on the digit pad
      {"CboSfix", Digits(PackageField(&P::packageSuffix))},
      // the count of the package's suffixes, at most as many as the suffix numbers
      {"LblIndex", Digits(PackageField(&P::packageSuffix))},
      {"LblTskod", Ws(PackageField(&P::speciesCode))},
      {"LblKtkod", Ws(PackageField(&P::qualityCode))},
      // the first of the code record's ten names in one field
      {"LblXnamn", Ns(Width(WUT_KTKD_Unpack, WutKtkd, &QualityCodeRecord::names) / 10)},
      {"LblTjock", dimension},
      {"LblBredd", dimension},
      {"LblUfkod", Ws(PackageField(&P::executionCode))},
      {"LblUnamn", Ns(Width(WUT_UFKD_Unpack, WutUfkd, &ExecutionCodeRecord::names) / 10)},
      {"LblFtkod", Ws(PackageField(&P::moistureCode))},
      {"LblVnamn", Ns(Width(WUT_VAKD_Unpack, WutVakd, &VariantCodeRecord::names) / 10)},
      {"LblKod_2", yesNo},
      // the customer-price digit 0-3, or N
      {"LblKod_3", "N"},
      {"LblFkod", yesNo},
      {"LblKkod", yesNo},
      // the fixed length and WUTATLFA's shortest and longest length, in mm
      {"LblLangd_0", Digits(PackageField(&P::fixedLength))},
      {"LblLangd_1", Digits(PackageField(&P::fixedLength))},
      {"LblLangd_2", Digits(PackageField(&P::fixedLength))},
      {"LblMeter", Figure(6, 1)},
      {"LblVolym", Figure(2, 3)},
      {"LblSpara", Digits(PackageField(&P::lastSlot))},
      // VEK00106 the fixed length's slot, VEK00204 its length class: two digits each
      {"LblLoopa", Digits(2)},
      // the running total of the linked packages' volume
      {"LblTotal", Figure(7, 1)},
      // the note's package count, as its head keeps it
      {"LblAntal", Digits(Width(QEM_FSHD_Unpack, QemFshd, &DeliveryNoteHeadRecord::count))},
  };
}

}  // namespace vek::test
