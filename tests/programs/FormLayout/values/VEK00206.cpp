#include "tests/programs/FormLayout/values/PositionHeadRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using namespace position;
  const FormValues codes = ProductCodeRows();
  const QString species = codes["LblTskod"], quality = codes["LblKtkod"], execution = codes["LblUfkod"],
                moisture = codes["LblFtkod"];
  return PositionHeadRows() + ReferenceRows() + FormValues{
      {"LblKpnmr", Digits(PositionWidth())},
      {"TxtTskd", species},
      {"TxtKtkd", quality},
      {"TxtUfkd", execution},
      {"TxtFtkd", moisture},
      // the code lists in display mode 2: code and name
      {"CboTskd", CodeAndName(species, NameWidth(WUT_TSKD_Unpack, WUT_TSKD_Name))},
      {"CboKtkd", CodeAndName(quality, NameWidth(WUT_KTKD_Unpack, WUT_KTKD_Name))},
      {"CboUfkd", CodeAndName(execution, NameWidth(WUT_UFKD_Unpack, WUT_UFKD_Name))},
      {"CboFtkd", CodeAndName(moisture, Width(WUT_FTKD_Unpack, WutFtkd, &MoistureCodeRecord::name))},
  };
}

}  // namespace vek::test
