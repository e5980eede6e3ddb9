#include "tests/programs/FormLayout/WidestValues.h"

#include <QRegularExpression>

#include "tests/programs/FormLayout/FormCheck.h"

namespace vek::test {

QMap<QString, QString> WidestValues(const QString& formName) {
  Q_UNUSED(formName);
  return {};
}

QStringList StillToMend(const QStringList& findings) {
  // Courier boxes of the package forms lose a few pixels to the line edit's frame and margin;
  // the message forms give their last line one pixel too little above the band.
  static const QStringList patterns = {
      R"(^VEK000LA: TxtAntal_\d+ cuts its text "0000": 58 px of text in 55 px .*)",
      R"(^VEK000LA: TxtFlngd cuts its text .*)",
      R"(^VEK000LA: TxtTotal cuts its text .*)",
      R"(^VEK000LA: QLabel "Längderna       :" cuts its text .*)",
      R"(^VEK000VP: Txt(Pnmr|Skod|Ntjk|Nbrd|Atjk|Abrd) cuts its text .*)",
      R"(^VEK000VP: QLabel "mm" cuts its text .*)",
      R"(^VEK000VP: CmdUpp .* lies over the text of TxtAbrd .*)",
      R"(^VEK0040[12]: CmdStyp cuts its text "Specifikation": 149 px of text in 146 px .*)",
      R"(^(QTFORM_0_[01]|PIFORM): Lbl(Ram|Exit) \(0,81 9\d\dx58\) lies over the text of LblMssg .*)",
      R"(^PMFORM: LblMssg cuts its text .*)",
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
