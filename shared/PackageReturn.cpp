#include "shared/PackageReturn.h"

#include "frame/BTRSUBIO.h"
#include "platform/FixedText.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/PackageStores.h"

namespace vek {

void ReturnPackageToStore(short channelM, short channelF, short channelH, short readType, bool& found,
                          short& status, const std::function<void(const QString& store)>& unpacked) {
  const DeliverySpecPositionRecord& p = QemLspd();
  found = false;
  status = 0;
  const QString store = p.storeCode;
  PackageStore kind;
  short channel;
  if (store == "M") {
    kind = kStoreM;
    channel = channelM;
  } else if (store == "F") {
    kind = kStoreF;
    channel = channelF;
  } else if (store == "H") {
    kind = kStoreH;
    channel = channelH;
  } else {
    return;
  }
  const QString key = Fit(p.packageCompany, 3) + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4);
  short result = 1;
  BTRSUBIO_Read(key, channel, readType, 1, result);
  if (result == 2) {
    status = 2;
    return;
  }
  if (result != 0) return;
  found = true;
  const PackageStoreOps& ops = StoreOps(kind);
  ops.unpack();
  if (unpacked) unpacked(store);
  PackageRecord& package = ops.record();
  package.specificationNumber = QString(6, QChar(' '));
  package.linkDate = QString(8, QChar(' '));
  ops.pack();
  BTRSUBIO_Write(key, channel, 2, 1, result);
}

}  // namespace vek
