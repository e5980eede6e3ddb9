#include "tests/programs/FormLayout/values/PackageFormRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using P = PackageRecord;
  // The volume without blanks: m3 nn.nnn in the package's field.
  const int volume = PackageWidth(&P::nominalVolume);
  FormValues values = PackageCodeRows() + FormValues{
      // the columns of the length table, "1" or "3"
      {"LblTbkod", Digits(Width(WUT_LFID_Unpack, WutLfid, &LengthTableRecord::columnCount))},
      {"LblPaket", Digits(PackageWidth(&P::packageNumber))},
      {"LblSufix", Ws(PackageWidth(&P::packageSuffix))},
      {"LblTjock", Digits(PackageWidth(&P::nominalThickness))},
      {"LblBredd", Digits(PackageWidth(&P::nominalWidth))},
      {"LblVolym", Digits(volume - 4) + "." + Digits(3)},
      {"LblKtkod", Digits(PackageWidth(&P::qualityCode))},
      {"LblUfkod", Ws(PackageWidth(&P::executionCode))},
      {"LblFtkod", Digits(PackageWidth(&P::moistureCode))},
      {"TxtFlngd", Digits(PackageWidth(&P::fixedLength))},
      {"TxtTotal", Digits(PackageWidth(&P::pieces))},
      // The working fields behind the totals, never shown.
      {"TxtNtjk", Digits(PackageWidth(&P::nominalThickness))},
      {"TxtNbrd", Digits(PackageWidth(&P::nominalWidth))},
      {"TxtAtjk", Digits(PackageWidth(&P::actualThickness))},
      {"TxtAbrd", Digits(PackageWidth(&P::actualWidth))},
      {"TxtTlngd", Digits(PackageWidth(&P::runningMetres))},
      {"TxtKorta", Digits(PackageWidth(&P::shortPieces))},
      {"TxtKlngd", Digits(PackageWidth(&P::shortMetres))},
      {"TxtNvol", Digits(PackageWidth(&P::nominalVolume))},
      {"TxtNyta", Digits(PackageWidth(&P::nominalArea))},
      {"TxtAvol", Digits(PackageWidth(&P::actualVolume))},
      {"TxtAyta", Digits(PackageWidth(&P::actualArea))},
  };
  for (int r = 1; r <= 14; ++r) values.insert(QString("LblLangd_%1").arg(r), TableLength());
  // 45 counts of 4 characters in the package's count block
  const QString count = Digits(PackageWidth(&P::lengthCountBlock) / kLengthSlotCount);
  for (int k = 1; k <= kLengthSlotCount; ++k) values.insert(QString("TxtAntal_%1").arg(k), count);
  return values + StoreHeadingRow();
}

}  // namespace vek::test
