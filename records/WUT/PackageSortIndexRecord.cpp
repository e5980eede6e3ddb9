/*
 * Supplies the field positions that the sort indexes of the three stores share, as one table built
 * on first use.
 */
#include "records/WUT/PackageSortIndexRecord.h"

namespace vek {

const RecordLayout<PackageSortIndexRecord>& PackageSortIndexLayout() {
  using R = PackageSortIndexRecord;
  // Product fields stand before the package number, so entries sort by product first. The key ends
  // with 30:4 at character 33.
  static const RecordLayout<R> layout(kPackageSortIndexRecordLength, {
      {1, 3, &R::companyCode},    {4, 1, &R::speciesCode},    {5, 2, &R::qualityCode},
      {7, 5, &R::executionCode},  {12, 5, &R::thickness},     {17, 5, &R::width},
      {22, 2, &R::moistureCode},  {24, 6, &R::packageNumber}, {30, 4, &R::packageSuffix},
      {34, 8, &R::package14},     {42, 2, &R::package22},     {44, 4, &R::package24},
      {48, 1, &R::package28},     {49, 6, &R::package29},     {55, 2, &R::reserved55},
      {57, 1, &R::packageFlag},   {58, 7, &R::reserved58},    {65, 4, &R::userSignature},
      {69, 8, &R::entryDate},
  });
  return layout;
}

}  // namespace vek
