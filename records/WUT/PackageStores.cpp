/*
 * Lets store-independent code reach a store's record, counts and file name through one row of
 * function pointers, found by enum value or by letter.
 */
#include "records/WUT/PackageStores.h"

#include "records/WUT/WUT_LAFL.h"
#include "records/WUT/WUT_LAHL.h"
#include "records/WUT/WUT_LAML.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"

namespace vek {

const PackageStoreOps& StoreOps(PackageStore store) {
  // Rows stay in the order M, F, H: the lookup picks them by position, and a value other than F or
  // H gets row 0.
  static const PackageStoreOps ops[] = {
      {kStoreM, "M", "WUT-PSML.BTR", "MELLAN", WutPsml, WutLaml, WUT_PSML_Unpack, WUT_PSML_Pack, WUT_PSML_Clear,
       WUT_LAML_Unpack},
      {kStoreF, "F", "WUT-PSFL.BTR", "FÄRDIG", WutPsfl, WutLafl, WUT_PSFL_Unpack, WUT_PSFL_Pack, WUT_PSFL_Clear,
       WUT_LAFL_Unpack},
      {kStoreH, "H", "WUT-PSHL.BTR", "HYVEL", WutPshl, WutLahl, WUT_PSHL_Unpack, WUT_PSHL_Pack, WUT_PSHL_Clear,
       WUT_LAHL_Unpack},
  };
  return ops[store == kStoreF ? 1 : store == kStoreH ? 2 : 0];
}

// Only the exact capital letter matches; "m" or a blank gives nullptr, which callers must test
// before use.
const PackageStoreOps* StoreOpsOf(const QString& code) {
  if (code == QLatin1String("M")) return &StoreOps(kStoreM);
  if (code == QLatin1String("F")) return &StoreOps(kStoreF);
  if (code == QLatin1String("H")) return &StoreOps(kStoreH);
  return nullptr;
}

}  // namespace vek
