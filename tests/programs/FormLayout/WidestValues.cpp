#include "tests/programs/FormLayout/WidestValues.h"

#include "tests/programs/FormLayout/FormCheck.h"

namespace vek::test {

QMap<QString, QString> WidestValues(const QString& formName) {
  // Invoice amounts: 11 digits and 2 decimals; exchange rates: 2 digits and 4 decimals.
  const QString amount = Digits(11) + "." + Digits(2);
  const QString rate = Digits(2) + "." + Digits(4);
  static const QMap<QString, QMap<QString, QString>> forms = {
      // The package change's code boxes: suffix, quality, execution, moisture.
      {"VEK000VP", {{"CboSfix", Digits(4)}, {"CboKtkd", Digits(2)}, {"CboUfkd", Digits(5)}, {"CboFtkd", Digits(2)}}},
      {"VEK00209", {{"LblKurs", rate}}},
      {"VEK00603", {{"LblBlpp(1)", amount}, {"LblBlpp(2)", amount}, {"LblBlpp(3)", amount}, {"LblGrupp", Digits(3)}}},
      {"VEK00703", {{"LblBlpp(1)", amount}, {"LblBlpp(2)", amount}, {"LblBlpp(3)", amount}, {"LblGrupp", Digits(3)}}},
      {"VEK00604", {{"CboNmmr", Digits(6)}}},
  };
  return forms.value(formName);
}

}  // namespace vek::test
