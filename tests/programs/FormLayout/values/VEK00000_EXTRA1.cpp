#include "frame/SYS_FRTG.h"
#include "tests/programs/FormLayout/values/Rows.h"

namespace vek::test {

FormValues SecondFormValues() {
  using R = CompanyRecord;
  // The company's code and name from its record; the two switches show J or N.
  return {{"LblFtgid", Digits(Width(SYS_FRTG_Unpack, SysFrtg, &R::companyCode))},
          {"LblFnamn", Ns(Width(SYS_FRTG_Unpack, SysFrtg, &R::companyName))},
          {"TxtTkod", "N"},
          {"TxtAkod", "N"}};
}

}  // namespace vek::test
