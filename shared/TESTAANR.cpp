/*
 * Checks a typed key one character at a time and reports the first that is not allowed. The whole
 * text is upper-cased once and read by the same index as the original, which relies on both having
 * the same length.
 */
#include "shared/TESTAANR.h"

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"

namespace vek {
namespace {

// upper: c as the code page's upper-casing gives it.
bool Passes(QChar c, QChar upper) {
  // Letters are judged by their capital, so 'ö' passes through 0xD6, while 'é' is refused.
  if (c >= QChar('0') && c <= QChar('9')) return true;
  return (upper >= QChar('A') && upper <= QChar('Z')) || upper == QChar(0xC5) || upper == QChar(0xC4) ||
         upper == QChar(0xD6);
}

}  // namespace

void TESTAANR_CheckAlphanumeric(const QString& text, short& status) {
  status = 0;
  const QString capitals = UpperCase(text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (Passes(c, capitals[i])) continue;
    MessageBox(QString::fromUtf8("Angivet TECKEN-värde [ ") + c + QString::fromUtf8(" ] är EJ tillåtet!") +
                   Frame().paragraphBreak + QString::fromUtf8("Endast ALFA/NUMERISK tillåts!"),
               "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok, dialogs::kOk);
    status = 1;
    return;
  }
}

}  // namespace vek
