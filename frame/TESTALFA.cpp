#include "frame/TESTALFA.h"

#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"

namespace vek {

void TESTALFA_CheckAlpha(const QString& text, short& status) {
  status = 0;
  const QString capitals = UpperCase(text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar upper = capitals[i];
    // By character code: the three Swedish letters lie above "Z" and pass by name only.
    const bool plain = upper.unicode() >= 'A' && upper.unicode() <= 'Z';
    if (plain || upper == QChar(0xC5) || upper == QChar(0xC4) || upper == QChar(0xD6)) continue;
    MessageBox(QString::fromUtf8("Angivet TECKEN-värde [ ") + c + QString::fromUtf8(" ] är EJ tillåtet!") +
                   Frame().paragraphBreak + QString::fromUtf8("Endast ALFA tillåts!"),
               "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok, dialogs::kOk);
    status = 1;
    return;
  }
}

}  // namespace vek
