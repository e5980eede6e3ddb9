#include "frame/SYS_FRTG.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  return FormValues{
      // the store listed, as this program names it
      {"RubNamn", OneOf({"MELLANLAGER", QString::fromUtf8("FÄRDIGLAGER"), "HYVELLAGRET"})},
      // the company's m2 switch, J or N, as the answer flag shows it
      {"LblKmkod", Ws(Width(SYS_FRTG_Unpack, SysFrtg, &CompanyRecord::switch346))},
      // the grid's row counter, at most 32,767 rows
      {"LblIndex", Digits(5)},
  };
}

}  // namespace vek::test
