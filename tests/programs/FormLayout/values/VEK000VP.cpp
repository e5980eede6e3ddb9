#include "tests/programs/FormLayout/values/PackageFormRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using P = PackageRecord;
  const QString number = Digits(PackageWidth(&P::packageNumber));
  const QString suffix = Ws(PackageWidth(&P::packageSuffix));
  return PackageCodeRows() + StoreHeadingRow() + FormValues{
      {"TxtPnmr", number},
      {"CboSfix", suffix},
      // the barcode: store letter, package number and suffix
      {"TxtSkod", Ws(1) + number + suffix},
      // the package's suffixes found under one number, counted in the list: at most as many as
      // the suffix numbers
      {"LblIndex", Digits(PackageWidth(&P::packageSuffix))},
      {"TxtNtjk", Digits(PackageWidth(&P::nominalThickness))},
      {"TxtNbrd", Digits(PackageWidth(&P::nominalWidth))},
      {"TxtAtjk", Digits(PackageWidth(&P::actualThickness))},
      {"TxtAbrd", Digits(PackageWidth(&P::actualWidth))},
      // the code lists hold the codes alone
      {"CboKtkd", Digits(PackageWidth(&P::qualityCode))},
      {"CboUfkd", Ws(PackageWidth(&P::executionCode))},
      {"CboFtkd", Digits(PackageWidth(&P::moistureCode))},
      // shortest and longest length of the counts, and the fixed length
      {"LblLangd_1", TableLength()},
      {"LblLangd_2", TableLength()},
      {"LblLangd_3", Digits(PackageWidth(&P::fixedLength))},
      {"LblSnmmr", Digits(PackageWidth(&P::specificationNumber))},
      // the link date as stored, YYYYMMDD
      {"LblDatum", Digits(PackageWidth(&P::linkDate))},
  };
}

}  // namespace vek::test
