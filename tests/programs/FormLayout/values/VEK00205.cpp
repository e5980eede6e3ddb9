#include "tests/programs/FormLayout/values/PositionHeadRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using namespace position;
  const QString number = Digits(PositionWidth());
  return PositionHeadRows() + ReferenceRows() + ProductCodeRows() + FormValues{
      {"TxtNmmr", number},
      {"CboNmmr", number},
      // the positions listed: at most 999 numbers of three digits
      {"LblIndex", Digits(3)},
      {"LblVnamn", Ns(NameWidth(WUT_VAKD_Unpack, WUT_VAKD_Name))},
      {"LblXnamn", Ns(NameWidth(WUT_KTKD_Unpack, WUT_KTKD_Name))},
      {"LblUnamn", Ns(NameWidth(WUT_UFKD_Unpack, WUT_UFKD_Name))},
      {"LblYnamn", Ns(Width(WUT_FTKD_Unpack, WutFtkd, &MoistureCodeRecord::name))},
      // the position's nominal or actual sizes, stored as the register stores them
      {"LblTjock", Size()},
      {"LblBredd", Size()},
  };
}

}  // namespace vek::test
