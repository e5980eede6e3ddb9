#include "tests/programs/FormLayout/WidestValues.h"

#include <QRegularExpression>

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

QStringList StillToMend(const QStringList& findings) {
  // The question, information and timed message forms give each line of their text 240 twips
  // while their font's lines take 18 to 19 pixels: a text of four lines or more runs into the
  // band below it.
  static const QStringList patterns = {
      R"(^(QTFORM_0_[01]|PIFORM): Lbl(Ram|Exit) \(0,81 9\d\dx58\) lies over the text of LblMssg \(11,6 384x76\)$)",
      R"(^PMFORM: LblMssg cuts its text .* in height: 72 px of lines in 71 px .*)",
  };
  QStringList open;
  for (const QString& finding : findings)
    for (const QString& p : patterns)
      if (QRegularExpression(p, QRegularExpression::DotMatchesEverythingOption).match(finding).hasMatch()) {
        open << finding;
        break;
      }
  return open;
}

}  // namespace vek::test
