/*
 * Forces the class code and five flags of the shared contract position to known letters; a blank
 * ends as N.
 */
#include "records/QEM/QEMTKTPD.h"

#include "records/FieldRules.h"
#include "records/QEM/QEM_KTPD.h"

namespace vek {

void QEMTKTPD_NormaliseContractPosition() {
  ContractPositionRecord& r = QemKtpd();
  if (!OneOf(r.executionClass, {"S", "D", "N"})) r.executionClass = "N";
  YesNoOr("N", {&r.flag425, &r.flag427, &r.flag426, &r.flag492, &r.flag494});
}

}  // namespace vek
