/*
 * Shortens a fixed 30-character article text in place, choosing the layout by the combined length
 * of its trimmed parts.
 */
#include "records/DUQ/DUQKAVID.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"

namespace vek {

void DUQKAVID_FormatArticleId(QString& articleText) {
  if (articleText.size() != 30) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen DUQKAVID för KONVERTERING får FELAKTIG parameter!") +
                             Frame().paragraphBreak + "ItString: " + articleText,
                         3);
    return;
  }
  const QChar dot(0xB7);
  const QString group = TrimRightBlanks(articleText.mid(0, 5));
  const QString code = TrimRightBlanks(articleText.mid(5, 20));
  const QString identity = TrimRightBlanks(articleText.mid(25, 5));
  const int g = int(group.size());
  const int c = int(code.size());
  const int t = g + c + int(identity.size());

  QString result;
  // Three parts need at most two dots, so 18 characters grow to no more than 20.
  if (t <= 18) {
    result = group;
    if (!group.isEmpty()) result += dot;
    result += code;
    if (!identity.isEmpty()) result += dot;
    result += identity;
  } else if (t <= 20) {
    result = group + code + identity;
  } else if (g + c > 20) {
    result = code;
  } else if (!group.isEmpty()) {
    // The dot needs a free place: 5 + 14 characters become 20 with it, while 5 + 15 already fill
    // 20.
    result = g + c == 20 ? group + code : group + dot + code;
  } else {
    // With an empty group the result can run to 20 + 5 = 25 characters.
    result = code + identity;
  }
  articleText = result;
}

}  // namespace vek
