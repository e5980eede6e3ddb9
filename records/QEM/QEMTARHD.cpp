#include "records/QEM/QEMTARHD.h"

#include "records/FieldRules.h"
#include "records/QEM/QEM_ARHD.h"

namespace vek {

void QEMTARHD_NormaliseCallOffHead() {
  CallOffHeadRecord& r = QemArhd();
  // An unknown certification code falls back to "N", and with "N" nothing is claimed.
  if (!OneOf(r.certificationCode, {"N", "B", "F", "P"})) r.certificationCode = "N";
  if (r.certificationCode == "N") r.certificationClaim = "N";
  YesNoOr("N", {&r.flag661, &r.flag663, &r.flag678, &r.flag687, &r.flag742, &r.flag744, &r.certificationClaim});
}

}  // namespace vek
