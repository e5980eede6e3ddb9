#pragma once
// What the test and its peer workstation share: the customer-side state for note 000123-01,
// the files opened on their channels, the codes and units the checks would have read, and
// linking one package of the finished store as [OK] does.
#include <QString>

#include "frame/BTRSUBIO.h"
#include "frame/LINKAREA.h"
#include "shared/Linking.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_KIPR.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PRIS.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/WUTLPSXL.h"

namespace vek::test {

inline bool OpenLinkFiles() {
  using namespace VEK00106;
  ResetState(false);
  LinkState& s = State();
  s.company = "001";
  s.specNumber = "000123";
  s.noteNumber = "01";
  s.priceListCode = "01";
  s.priceClass = "0";
  s.customerPriceFlag = "N";
  LinkArea().companyCode = "001";
  WutLfid().tableIdentity = "0";
  for (int k = 1; k <= kLengthSlotCount; ++k) LengthSlots().Slot(k).length = QString::number(3000 + 100 * k);
  LengthSlots().Slot(12).length = "2000";
  WutUfkd() = ExecutionCodeRecord();
  WutUfkd().widthAllowance = "0";
  WutUfkd().unit = "M3";
  WutUfkd().sizeKind = "D";
  WutUfkd().stuageHeading = "J";
  YafXtra().quantityUnit = "3";
  YafXtra().priceUnit = "3";
  YafXtra().sharePercent = " 95";
  const LinkChannels& c = *s.channels;
  short status = 0;
  const std::pair<void (*)(short, short&), short> files[] = {
      {WUT_PSML_Open, c.storeM},     {WUT_PSFL_Open, c.storeF},         {WUT_PSHL_Open, c.storeH},
      {QEM_LSPD_Open, c.positions},  {QEM_LSPI_Open, c.positionIndex},  {QEM_LSSP_Open, c.sums},
      {QEM_FSHD_Open, c.noteHeads},  {WUT_PRIS_Open, c.woodPrices},     {YAF_PRIS_Open, c.customerPrices},
      {QEM_KIPR_Open, c.customerPackages}, {QEM_KIPN_Open, c.customerPackageNumbers}};
  for (const auto& [open, channel] : files) {
    open(channel, status);
    if (status != 0) return false;
  }
  return true;
}

// Reads the package of the finished store with lock, prices and links it; 0 when linked
// and counted.
inline short LinkFinishedPackage(const QString& number) {
  using namespace VEK00106;
  LinkState& s = State();
  s.store = "F";
  s.packageNumber = number;
  s.suffix = "0001";
  s.packageCompany = "001";
  QString key = "001" + number + "0001", description;
  short status = 1;
  WUTLPSXL_ReadFinishedPackage(s.channels->storeF, key, description, 1, status);
  if (status != 0) return 1;
  VEK00106_TakeFlPackageFields();
  const QString bind = WutPsfl().bindingCode;
  s.customerBound = bind == "K" || bind == "R";
  VEK00106_ReadPackagePrice("F");
  VEK00106_LinkPackage(status);
  if (status != 0) return status;
  VEK00106_FinishLink(status);
  return status;
}

}  // namespace vek::test
