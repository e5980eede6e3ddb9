#include "tests/programs/FormLayout/values/SelectionRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  // Group codes, like customer identities, are codes of the customer key.
  return ChosenCountryRows() + FormValues{
      // a list line: the group's code and name
      {"CboKgrp", Digits(GroupCodeWidth()) + " " + Ns(GroupNameWidth())},
      {"LblGrupp", Digits(GroupCodeWidth())},
  };
}

}  // namespace vek::test
