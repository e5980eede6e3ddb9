#include "records/SYS/READIBAN.h"

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/SYS/SYS_IBAN.h"

namespace vek {

void READIBAN_ReadByCode(short channel, const QString& code, short& status) {
  status = 0;
  RecordCallBlock& cb = CallBlock();
  cb.key = Fit(LinkArea().companyCode, 3) + code;
  cb.channel = channel;
  cb.operation = 5;  // get equal, no lock
  cb.messageFlag = 0;
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  if (cb.operation != 0) status = 1;
}

void READIBAN_ReadIban(short channel, const QString& currencyCountry, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "SYS-IBAN.BTR")) return;
  const QString own = Fit(SysFrtg().currencyCountry, 2);
  const QString code = IsBlank(currencyCountry) ? own : currencyCountry;
  READIBAN_ReadByCode(channel, code, status);
  if (status != 0 && code != own) READIBAN_ReadByCode(channel, own, status);
  if (status == 0)
    SYS_IBAN_Unpack();
  else
    SYS_IBAN_Clear();
}

}  // namespace vek
