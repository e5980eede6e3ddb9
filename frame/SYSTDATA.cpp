/*
 * Repairs the settings of the shared print-code record in place: switches and digits are first
 * brought into their allowed values by themselves, then 56 and 60 overrule the switches that
 * depend on them.
 */
#include "frame/SYSTDATA.h"

#include <QString>

#include "frame/SYS_DATA.h"

namespace vek {
namespace {

// Character comparisons: a blank lies before "0".
void YesNoOr(QString& v, const char* fallback) {
  if (v != "J" && v != "N") v = fallback;
}
void DigitOr(QString& v, char top, const char* fallback) {
  if (v < QLatin1String("0") || v > QString(QChar(top))) v = fallback;
}

}  // namespace

void SYSTDATA_NormalisePrintCode() {
  PrintCodeRecord& r = SysData();
  if (r.ruCode != "R" && r.ruCode != "U") r.ruCode = "R";
  YesNoOr(r.codeSwitch1, "N");
  YesNoOr(r.codeSwitch2, "N");
  YesNoOr(r.switch64, "N");
  YesNoOr(r.deliveryAddressSwitch, "J");
  YesNoOr(r.companyDetailsSwitch, "J");
  DigitOr(r.codeRelation, '4', "1");
  DigitOr(r.reduce, '3', "0");
  DigitOr(r.copies, '3', "0");
  DigitOr(r.digit63, '2', "0");

  // 56 decides whether the first code switch and the company name go together.
  if (r.codeRelation == "1" || r.codeRelation == "3") {
    // Exactly one of 54 and 57 ends as "J": with 56 at "1", 54 "J" gives 57 "N", and 54 "N" gives
    // 57 "J".
    if (r.codeSwitch1 == "J") {
      r.companyNameSwitch = "N";
    } else {
      r.companyNameSwitch = "J";
      r.codeSwitch1 = "N";
    }
  } else if (r.codeRelation == "2" || r.codeRelation == "4") {
    r.companyNameSwitch = "N";
    r.codeSwitch1 = "N";
  }

  // Comes after 60 is made J/N, so a blank 60 counts as "J" and leaves 64 alone.
  if (r.companyDetailsSwitch == "N") r.switch64 = "N";
}

}  // namespace vek
