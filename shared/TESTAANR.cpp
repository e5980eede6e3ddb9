#include "shared/TESTAANR.h"

#include "frame/Dialogs.h"
#include "frame/FrameState.h"

namespace vek {
namespace {

bool Passes(QChar c) {
  if (c >= QChar('0') && c <= QChar('9')) return true;
  const QChar upper = c.toUpper();
  return (upper >= QChar('A') && upper <= QChar('Z')) || upper == QChar(0xC5) || upper == QChar(0xC4) ||
         upper == QChar(0xD6);
}

}  // namespace

void TESTAANR_CheckAlphanumeric(const QString& text, short& status) {
  status = 0;
  for (const QChar c : text) {
    if (Passes(c)) continue;
    MessageBox(QString::fromUtf8("Angivet TECKEN-värde [ ") + c + QString::fromUtf8(" ] är EJ tillåtet!") +
                   Frame().paragraphBreak + QString::fromUtf8("Endast ALFA/NUMERISK tillåts!"),
               "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok, dialogs::kOk);
    status = 1;
    return;
  }
}

}  // namespace vek
