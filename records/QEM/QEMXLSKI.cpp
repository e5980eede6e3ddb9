#include "records/QEM/QEMXLSKI.h"

#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKI.h"

namespace vek {
namespace {

// Company + the head's customer (country, group, identity) + "S" + its specification number.
QString IndexKey() {
  const DeliverySpecHeadRecord& h = QemLshd();
  return Fit(LinkArea().companyCode, 3) + Fit(h.customerCountry, 2) + Fit(h.customerGroup, 3) +
         Fit(h.customerIdentity, 15) + "S" + Fit(h.specNumber, 6);
}

}  // namespace

void QEMXLSKI_WriteIndex(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSKI.BTR")) {
    status = 1;  // the program has been stopped; nothing was written
    return;
  }
  const QString key = IndexKey();
  BTRSUBIO_Read(key, channel, 0, 0, status);
  if (status != 1) return;  // there already (or the work was broken off)
  QEM_LSKI_Clear();
  SpecCustomerIndexRecord& r = QemLski();
  r.userSignature = LinkArea().userSignature;
  r.writeDate = Frame().dateDigits;
  QEM_LSKI_Pack();
  BTRSUBIO_Write(key, channel, 1, 1, status);  // the insert puts the key in front
  if (status != 1) QEM_LSKI_Unpack();          // the channel's read key is the new entry's
}

void QEMXLSKI_DeleteIndex(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "QEM-LSKI.BTR")) {
    status = 1;
    return;
  }
  const QString key = IndexKey();
  BTRSUBIO_Read(key, channel, 0, 0, status);
  if (status == 0) BTRSUBIO_Delete(key, channel, 1, status);
}

}  // namespace vek
