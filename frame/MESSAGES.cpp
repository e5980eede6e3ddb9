#include "frame/MESSAGES.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"

namespace vek {

void MESSAGES_ShowMandatoryField() {
  AUTOMORE_ShowMessage(QString::fromUtf8("Tryck ENDAST med ENTER tillåts EJ för GODKÄNT indata!") +
                           Frame().paragraphBreak + QString::fromUtf8("Obligatoriskt fält!"),
                       2);
}

}  // namespace vek
