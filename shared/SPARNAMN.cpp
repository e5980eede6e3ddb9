/*
 * Tidies an address line, building it up in result. As result is cleared before text is read, the
 * two must not be the same string.
 */
#include "shared/SPARNAMN.h"

#include "platform/CodePage.h"

namespace vek {

void SPARNAMN_PadNameField(const QString& text, const QString& countryCode, QString& result) {
  result.clear();
  for (qsizetype i = 0; i < text.size(); ++i) {
    result += text[i];
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  if (result.trimmed().isEmpty() || result.size() < 2) return;
  if (!countryCode.trimmed().isEmpty() && countryCode != "SE") return;
  // Lowering comes before the capitals: "STORA GATAN" becomes "Stora gatan", then "Stora Gatan".
  result = UpperCase(result.left(1)) + result.mid(1).toLower();
  for (qsizetype i = 1; i < result.size(); ++i)
    if (result[i - 1] == ' ') result[i] = UpperCase(QString(result[i]))[0];
}

}  // namespace vek
