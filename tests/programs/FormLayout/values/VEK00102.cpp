#include "records/YAF/YAF_KUND.h"
#include "tests/programs/FormLayout/values/SelectionRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using R = CustomerRecord;
  auto width = [](QString R::*field) { return Width(YAF_KUND_Unpack, YafKund, field); };
  return ChosenCountryRows() + FormValues{
      {"LblGrupp", Digits(GroupCodeWidth())},
      {"LblGnamn", Ns(GroupNameWidth())},
      // the lists: the customer record's fields, trimmed
      {"CboKund", Digits(width(&R::customerIdentity))},
      {"CboNamn", Ns(width(&R::name))},
      {"CboGata", Ns(width(&R::streetAddress))},
      {"CboPost", Ns(width(&R::postalTown))},
      {"CboLand", Ns(width(&R::countryName))},
      {"CboTele", Digits(width(&R::telephone))},
      // the work name: digits, kWorkNameLength
      {"TxtIdet", Digits(15)},
      {"LblRader", Ws(width(&R::specByLength))},
      // the count of listed customers, a short
      {"LblIndex", Digits(5)},
  };
}

}  // namespace vek::test
