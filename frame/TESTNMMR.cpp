#include "frame/TESTNMMR.h"

#include "frame/Dialogs.h"
#include "frame/FrameState.h"

namespace vek {

void TESTNMMR_CheckDigits(const QString& text, short& status) {
  status = 0;
  for (const QChar c : text) {
    if (c.unicode() >= '0' && c.unicode() <= '9') continue;
    MessageBox(QString::fromUtf8("Angivet TECKEN-värde [ ") + c + QString::fromUtf8(" ] är EJ tillåtet!") +
                   Frame().paragraphBreak + QString::fromUtf8("Endast NUMERISK tillåts!"),
               "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok, dialogs::kOk);
    status = 1;
    return;
  }
}

}  // namespace vek
