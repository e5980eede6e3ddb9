/*
 * Checks that an interval does not run backwards and reports one that does. The focus-text lock is
 * held during the message and released only if this call raised it, so a lock the caller already
 * holds survives.
 */
#include "shared/TESTIVFT.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"

namespace vek {

void TESTIVFT_CheckInterval(const QString& from, const QString& to, short& status) {
  status = 0;
  if (from.isEmpty() && to.isEmpty()) return;
  // An empty from sorts before any text and passes; a filled from with an empty to is refused.
  if (from > to) {
    FrameState& f = Frame();
    const bool raised = f.focusTextLock == 0;
    if (raised) f.focusTextLock = 1;
    status = 1;
    TESTIVFT_CheckIntervalValue(from, to, QString::fromUtf8("Värdet FR.O.M är STÖRRE än T.O.M angivet!"));
    if (raised) f.focusTextLock = 0;
  }
}

void TESTIVFT_CheckIntervalValue(const QString& from, const QString& to, const QString& reason) {
  AUTOMORE_ShowMessage("Angivet INTERVALL-data '" + from + "'-'" + to + QString::fromUtf8("' är EJ eccepterat!") +
                           Frame().paragraphBreak + reason,
                       2);
}

}  // namespace vek
