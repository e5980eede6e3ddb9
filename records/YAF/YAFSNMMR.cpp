/*
 * Creates or updates one entry of the shared number series by reading, changing and writing it
 * under one key. The read result decides which fields are filled and how the entry is written. The
 * customer comes from YafKund(), so the wanted customer must be unpacked there before the call.
 */
#include "records/YAF/YAFSNMMR.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_NMMR.h"

namespace vek {

void YAFSNMMR_StoreNumber(short channel, const QString& kind, const QString& number, const QString& systemCode,
                          const QString& flag, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "YAF-NMMR.BTR")) return;
  const QString key = Fit(LinkArea().companyCode, 3) + kind + number;
  short result = 1;
  BTRSUBIO_Read(key, channel, 1, 0, result);
  const bool exists = result == 0;
  // Clearing first keeps the fields of an entry handled earlier out of a new one.
  if (exists) YAF_NMMR_Unpack();
  else YAF_NMMR_Clear();
  NumberSeriesRecord& e = YafNmmr();
  const CustomerRecord& customer = YafKund();
  e.countryCode = customer.countryCode;
  e.customerGroup = customer.customerGroup;
  e.customerIdentity = customer.customerIdentity;
  if (!exists) {
    e.systemCode = systemCode;
    e.flag = flag;
    e.userSignature = LinkArea().userSignature;
    e.date = Frame().dateDigits;
  }
  YAF_NMMR_Pack();
  // Mode 2 updates the entry just read, mode 1 inserts a new one.
  BTRSUBIO_Write(key, channel, exists ? 2 : 1, 1, status);
  if (status == 0) YAF_NMMR_Unpack();
}

}  // namespace vek
