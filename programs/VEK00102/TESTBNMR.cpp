/*
 * Tests a text from the left and stops at the first refused character, so "1A2B" gives a single
 * warning box, for the "A", and the rest is not looked at.
 */
#include "programs/VEK00102/TESTBNMR.h"

#include "frame/Dialogs.h"
#include "frame/FrameState.h"

namespace vek {

void TESTBNMR_CheckBlankOrNumeric(const QString& text, short& status) {
  status = 0;
  for (const QChar c : text) {
    if (c == QChar(' ') || (c >= QChar('0') && c <= QChar('9'))) continue;
    MessageBox(QString::fromUtf8("Angivet TECKEN-värde [ ") + c + QString::fromUtf8(" ] är EJ tillåtet!") +
                   Frame().paragraphBreak + QString::fromUtf8("Endast BLANK/NUMERISK tillåts!"),
               "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok, dialogs::kOk);
    status = 1;
    return;
  }
}

}  // namespace vek
