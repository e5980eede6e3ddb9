/*
 * Forces the class code and five flags of the shared call-off position to known letters; a blank
 * ends as N.
 */
#include "records/QEM/QEMTARPD.h"

#include "records/FieldRules.h"
#include "records/QEM/QEM_ARPD.h"

namespace vek {

void QEMTARPD_NormaliseCallOffPosition() {
  CallOffPositionRecord& r = QemArpd();
  if (!OneOf(r.executionClass, {"S", "D", "N"})) r.executionClass = "N";
  YesNoOr("N", {&r.flag431, &r.flag433, &r.flag432, &r.flag494, &r.flag423});
}

}  // namespace vek
