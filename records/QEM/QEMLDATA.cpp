/*
 * Looks up one language's marking texts by company and language code through the shared call
 * block, and reports a miss itself.
 */
#include "records/QEM/QEMLDATA.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_DATA.h"

namespace vek {

void QEMLDATA_ReadMarkingTexts(short channel, const QString& languageCode, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-DATA.BTR")) return;
  RecordCallBlock& cb = CallBlock();
  cb.key = Fit(LinkArea().companyCode, 3) + languageCode;
  cb.operation = 5;  // get equal, no lock
  cb.channel = channel;
  cb.messageFlag = 0;  // the reader says itself what is missing
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  // The call replaces the operation code with its result, so 0 means found and the 5 must be set
  // anew for each call.
  if (cb.operation == 0) {
    QEM_DATA_Unpack();
    status = 0;
    return;
  }
  AUTOMORE_ShowMessage(QString::fromUtf8("Läst SPRÅK-kod '") + languageCode +
                           QString::fromUtf8("' för MÄRKNING och UPPLYSNING finns EJ registrerat!") +
                           Frame().paragraphBreak + "Skall REGISTRERAS via QEM-V01 programmet!",
                       2);
  // Blanked so that texts of a previously read language cannot remain in QemData().
  QEM_DATA_Clear();
  status = 1;
}

}  // namespace vek
