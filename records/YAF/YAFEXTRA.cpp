/*
 * Reads a customer's extra record, brings its values into their allowed forms and writes it back,
 * or fills in defaults when there is none. Both paths leave the result in YafXtra() and tell
 * through extraRecordFound which one was taken. The company's product code switch decides which
 * settings may differ from their defaults.
 */
#include "records/YAF/YAFEXTRA.h"

#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/READFRTG.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "platform/recordmanager/Status.h"
#include "records/FieldRules.h"
#include "records/ProgramRecord.h"
#include "records/YAF/YAF_XTRA.h"

namespace vek {

CustomerExtraLookup& YafExtra() { return ProgramRecord<CustomerExtraLookup>(); }

void YAFEXTRA_ReadExtra(short channel, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "YAF-XTRA.BTR")) {
    status = 1;
    return;
  }
  const QString key = CallBlock().key;
  // Read with lock, because the normalised record is updated further down.
  BTRSUBIO_Read(key, channel, 1, 0, status);
  if (status != 0) {
    // The front end says only "not done"; the engine's own status in the call block tells a
    // customer without extra record from a read that failed. Defaults for a failed read
    // would hide the failure and go on with settings the customer does not have.
    if (CallBlock().operation != rm::status::kKeyNotFound) {
      status = 1;
      return;
    }
    // A missing extra record is a normal case, so the read's status is replaced by success.
    status = 0;
    // The defaults set only some of the fields; clearing first keeps the previous customer's
    // values out of the rest.
    YAF_XTRA_Clear();
    YAFEXTRA_DefaultFlags();
    CustomerExtraRecord& x = YafXtra();
    if (Company().productCodeSwitch == "J") {
      x.logoCode = SysFrtg().logoCode;
      x.quantityUnit = "4";
      x.priceUnit = "1";
      x.digit310 = "3";
      x.digit311 = "3";
      x.sharePercent = "100";
    } else {
      x.sharePercent = "   ";
      SetAll("0", {&x.logoCode, &x.quantityUnit, &x.priceUnit, &x.digit310, &x.digit311});
    }
    YafExtra().extraRecordFound = "N";
    return;
  }
  YAF_XTRA_Unpack();
  YAFEXTRA_NormaliseExtra();
  YAF_XTRA_Pack();
  BTRSUBIO_Write(CallBlock().key, channel, 2, 1, status);
  if (status != 1) YAF_XTRA_Unpack();
}

void YAFEXTRA_NormaliseExtra() {
  CustomerExtraRecord& x = YafXtra();
  YafExtra().extraRecordFound = "J";

  if (Company().productCodeSwitch != "N") {
    if (IsBlank(x.sharePercent)) x.sharePercent = "100";
    YesNoOr("N", {&x.yesNo047, &x.yesNo239, &x.yesNo048});
    if (!Between(x.digit238, "5", "9")) x.digit238 = "5";
    if (!Between(x.digit240, "0", "9")) x.digit240 = "0";
    if (!Between(x.quantityUnit, "0", "4")) x.quantityUnit = "4";
    if (!Between(x.priceUnit, "0", "4")) x.priceUnit = "1";
    if (!Between(x.digit310, "1", "3")) x.digit310 = "3";
    if (!Between(x.digit311, "1", "3")) x.digit311 = "3";
    const QString& highestLogo = SysFrtg().logoCode;
    // Text comparison against the highest code in use: with "4" as the highest, a stored "7" or a
    // blank becomes "4".
    if (x.logoCode < QLatin1String("0") || x.logoCode > highestLogo) x.logoCode = highestLogo;
    // Only packages ("4") are priced in a unit of their own.
    if (x.quantityUnit != "4") x.priceUnit = x.quantityUnit;
  } else {
    YAFEXTRA_DefaultFlags();
    SetAll("0", {&x.logoCode, &x.quantityUnit, &x.priceUnit, &x.digit310, &x.digit311});
  }

  YesNoOr("N", {&x.yesNo232, &x.yesNo233, &x.yesNo234, &x.certificationFlag});
  if (!OneOf(x.certificationCode, {"N", "P", "F", "B"})) x.certificationCode = "N";

  if (Val(x.number218) > 0) {
    // This code counts only with a number218 above zero, and yesNo056 only with code "L": a stored
    // "P" with yesNo056 "J" ends as "P" and "N".
    if (!OneOf(x.code057, {"L", "P", "B"})) x.code057 = "B";
    YesNoOr("N", {&x.yesNo237, &x.yesNo056});
    if (x.code057 != "L") x.yesNo056 = "N";
  } else {
    SetAll("N", {&x.code057, &x.yesNo056, &x.yesNo237});
  }

  // A digit here forces yesNo047 to "J", whatever was stored. After YAFEXTRA_DefaultFlags the
  // field is "N", so yesNo047 stays "N" as well.
  if (!Between(x.digit055, "0", "9")) x.digit055 = "N";
  else x.yesNo047 = "J";

  // These two run last because they depend on values already corrected: an unknown certification
  // code has become "N" above and now also takes its flag to "N".
  if (x.certificationCode == "N") x.certificationFlag = "N";
  if (x.yesNo239 == "N") x.digit240 = "0";
}

void YAFEXTRA_DefaultFlags() {
  CustomerExtraRecord& x = YafXtra();
  SetAll("N", {&x.yesNo232, &x.yesNo233, &x.yesNo234, &x.yesNo047, &x.digit055, &x.certificationCode,
               &x.certificationFlag, &x.code057, &x.yesNo056, &x.yesNo237, &x.yesNo048, &x.yesNo239});
  SetAll("0", {&x.digit238, &x.digit240});
}

}  // namespace vek
