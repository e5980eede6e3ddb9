#include "records/QEM/QEMTKTHD.h"

#include <QString>
#include <initializer_list>

#include "platform/FixedText.h"
#include "records/QEM/QEM_KTHD.h"

namespace vek {
namespace {

bool OneOf(const QString& v, const char* allowed) {
  return v.size() == 1 && v[0] != QChar(' ') && QString::fromLatin1(allowed).contains(v[0]);
}

void JOrN(std::initializer_list<QString*> fields) {
  for (QString* f : fields)
    if (*f != "J") *f = "N";
}

}  // namespace

void QEMTKTHD_NormaliseCallOffFlag() {
  QString& flag = QemKthd().callOffFlag;
  if (flag != "J") flag = "N";
}

void QEMTKTHD_NormaliseContractHead() {
  ContractHeadRecord& r = QemKthd();

  // "J": the whole delivery block is blank and the customer's own address applies.
  const bool blankBlock = IsBlank(r.deliveryName) && IsBlank(r.deliveryLine1) && IsBlank(r.deliveryLine2) &&
                          IsBlank(r.deliveryGoodsAddress) && IsBlank(r.deliveryPostTown) &&
                          IsBlank(r.deliveryCountry);
  r.deliveryAddressFlag = blankBlock ? "J" : "N";

  if (!OneOf(r.certificationCode, "NBFP")) r.certificationCode = "N";
  if (r.certificationCode == "N") r.certificationClaim = "N";
  if (!OneOf(r.contractType, "LUHOPN")) r.contractType = "N";
  // Anything but "J" is "N", whatever it was (a value that is neither counts as no).
  JOrN({&r.flag925, &r.flag927, &r.flag795, &r.flag880, &r.certificationClaim});
  QEMTKTHD_NormaliseCallOffFlag();
}

}  // namespace vek
