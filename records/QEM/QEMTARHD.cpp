#include "records/QEM/QEMTARHD.h"

#include <QString>
#include <initializer_list>

#include "records/QEM/QEM_ARHD.h"

namespace vek {

void QEMTARHD_NormaliseCallOffHead() {
  CallOffHeadRecord& r = QemArhd();
  const QString code = r.certificationCode;
  if (!(code == "N" || code == "B" || code == "F" || code == "P")) r.certificationCode = "N";
  if (r.certificationCode == "N") r.certificationClaim = "N";
  for (QString* f : {&r.flag661, &r.flag663, &r.flag678, &r.flag687, &r.flag742, &r.flag744,
                     &r.certificationClaim})
    if (*f != "J") *f = "N";
}

}  // namespace vek
