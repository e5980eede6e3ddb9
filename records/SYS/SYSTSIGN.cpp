#include "records/SYS/SYSTSIGN.h"

#include "records/FieldRules.h"
#include "records/SYS/SYS_SIGN.h"

namespace vek {

void SYSTSIGN_NormaliseSignature() {
  UserSignatureRecord& r = SysSign();
  YesNoOr("N", {&r.yesNo213, &r.yesNo214, &r.yesNo215, &r.yesNo216, &r.yesNo199, &r.yesNo195});
  YesNoOr("J", {&r.helpTextSwitch, &r.yesNo89});
  YesNoOr("N", {&r.yesNo200, &r.yesNo129, &r.yesNo130, &r.yesNo131, &r.yesNo132, &r.yesNo133, &r.yesNo201,
                &r.yesNo202, &r.yesNo203});
  if (r.yesNo200 == "N") {
    r.carried121 = QString(8, QChar(' '));
    SetAll("N", {&r.yesNo129, &r.yesNo130});
  }
}

}  // namespace vek
