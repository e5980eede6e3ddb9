#include "records/SYS/READEDIH.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/SYS/SYS_EDIH.h"

namespace vek {

void READEDIH_ReadEdiSettings(short channel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "SYS-EDIH.BTR")) return;
  const QString company = Fit(SysFrtg().companyCode, 3);
  RecordCallBlock& cb = CallBlock();
  cb.key = company;
  cb.channel = channel;
  cb.operation = 5;  // get equal, no lock
  cb.messageFlag = 0;
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  if (cb.operation == 0) {
    SYS_EDIH_Unpack();
    status = 0;
  } else {
    SYS_EDIH_Clear();
    AUTOMORE_ShowMessage(QString::fromUtf8("Aktuellt FÖRETAGS-id '") + company +
                             QString::fromUtf8("' har EJ någon EDI registrerad!") + Frame().paragraphBreak +
                             QString::fromUtf8("Utför REGISTRERING av EDI via RIV-U07-programmet!"),
                         2);
    status = 1;
  }
  EdiSettingsRecord& r = SysEdih();
  if (r.lengthInArticleNumber == "J") {
    EdiArticleLengthWidth() = 2;
  } else {
    r.lengthInArticleNumber = "N";
    EdiArticleLengthWidth() = 0;
  }
}

}  // namespace vek
