/*
 * Turns a fixed-width customer identity into its printed form, in place. The text is cut at fixed
 * positions, so its length is checked first.
 */
#include "records/YAF/YAFKVKID.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"

namespace vek {

void YAFKVKID_FormatCustomerId(QString& idText) {
  if (idText.size() != 20) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen YAFKKVID för KONVERTERING får FELAKTIG parameter!") +
                             Frame().paragraphBreak + "IdString: " + idText,
                         3);
    return;
  }
  const QChar dot(0xB7);
  const QString country = TrimRightBlanks(idText.mid(0, 2));
  const QString group = TrimRightBlanks(idText.mid(2, 3));
  const QString identity = TrimRightBlanks(idText.mid(5, 15));
  QString result = country;
  // The dot belongs to the part before it, so a blank country or group leaves no dot behind.
  if (!country.isEmpty()) result += dot;
  result += group;
  if (!group.isEmpty()) result += dot;
  idText = result + identity;
}

}  // namespace vek
