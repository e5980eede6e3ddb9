#include "records/SYS/READBANK.h"

#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/SYS/SYS_BANK.h"

namespace vek {

void READBANK_ReadBankAccount(short channel, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "SYS-BANK.BTR")) return;
  status = 0;
  const CompanyRecord& company = SysFrtg();
  const QString bankCode = Fit(company.bankCode, 4);
  if (IsBlank(bankCode) || bankCode == "0000") {
    SYS_BANK_Clear();
    return;
  }
  RecordCallBlock& cb = CallBlock();
  cb.key = Fit(company.companyCode, 3) + bankCode;
  cb.channel = channel;
  cb.operation = 5;  // get equal, no lock
  cb.messageFlag = 0;
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  if (cb.operation == 0)
    SYS_BANK_Unpack();
  else
    SYS_BANK_Clear();
}

}  // namespace vek
