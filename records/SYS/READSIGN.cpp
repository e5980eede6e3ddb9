#include "records/SYS/READSIGN.h"

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/SYS/SYSTSIGN.h"
#include "records/SYS/SYS_SIGN.h"

namespace vek {

void READSIGN_ReadSignature(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "SYS-SIGN.BTR")) {
    status = 1;
    return;
  }
  RecordCallBlock& cb = CallBlock();
  cb.key = Fit(LinkArea().userSignature, kUserSignatureKeyLength);
  cb.operation = 5;  // get equal, no lock
  cb.channel = channel;
  cb.messageFlag = 1;
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  if (cb.operation == 0) {
    SYS_SIGN_Unpack();
    status = 0;
  } else {
    SYS_SIGN_Clear();
    status = 1;
  }
  SYSTSIGN_NormaliseSignature();
}

}  // namespace vek
