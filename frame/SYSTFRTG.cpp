/*
 * Repairs the shared company record in place, mostly through lists of fields that have a common
 * fallback. Settings that do not depend on the product-code functions come first and last; between
 * them 472 picks one of two branches, which either forces the dependent settings to fixed values
 * or checks them group by group. Some tests rely on fields repaired just before, so the groups
 * cannot be reordered freely.
 */
#include "frame/SYSTFRTG.h"

#include <QString>
#include <initializer_list>

#include "frame/SYS_FRTG.h"

namespace vek {
namespace {

// The tests are character comparisons: a blank lies before "0".
bool YesNo(const QString& v) { return v == "J" || v == "N"; }
bool OneOf(const QString& v, std::initializer_list<const char*> allowed) {
  for (const char* a : allowed)
    if (v == QLatin1String(a)) return true;
  return false;
}
bool InDigits(const QString& v, char top) { return v >= QLatin1String("0") && v <= QString(QChar(top)); }

// Takes pointers, so the fields of the record itself are changed; a field that is already J or N
// is kept.
void YesNoOr(const char* fallback, std::initializer_list<QString*> fields) {
  for (QString* f : fields)
    if (!YesNo(*f)) *f = fallback;
}
void DigitOr(QString& v, char top, const char* fallback) {
  if (!InDigits(v, top)) v = fallback;
}
void Set(const char* value, std::initializer_list<QString*> fields) {
  for (QString* f : fields) *f = value;
}

}  // namespace

// 224 is compared as a character: blank or "0" makes 470 "N", while "2" keeps K or F and turns
// anything else into "F".
void SYSTFRTG_NormaliseCompany() {
  CompanyRecord& r = SysFrtg();

  // 470 is "N" for a company without 224; otherwise K or F.
  if (r.digit224 <= QLatin1String("0")) r.kind470 = "N";
  else if (!OneOf(r.kind470, {"K", "F"})) r.kind470 = "F";

  DigitOr(r.productDigits, '7', "0");  // 428
  DigitOr(r.digit426, '5', "0");
  DigitOr(r.digit427, '5', "0");

  YesNoOr("N", {&r.yesNo425, &r.customerDigitsSwitch /*471*/, &r.yesNo463, &r.yesNo462, &r.yesNo369,
                &r.yesNo252, &r.yesNo271, &r.associatedCustomers /*216*/, &r.yesNo283, &r.yesNo296,
                &r.yesNo297});

  // Only "J" counts as used, so a blank 472 takes this branch; 472 itself is not rewritten.
  if (r.productCodeSwitch != "J") {
    // Without the product-code functions everything that depends on them is off.
    r.planedDimension = "X";  // 178: the nominal dimension
    Set("N", {&r.barcodeTruck /*213*/, &r.barcodeWork /*214*/, &r.goodsValueSwitch /*217*/,
              &r.moistureKeyed /*344*/, &r.goodsValueAccounts /*345*/, &r.switch346, &r.yesNo347,
              &r.yesNo370, &r.invoicingUsed /*371*/, &r.priceRequired /*429*/, &r.certification /*175*/,
              &r.yesNo491, &r.yesNo376, &r.yesNo464, &r.productNumberChoice /*179*/,
              &r.linkingStore /*177*/, &r.printFormSwitch /*492*/, &r.specificationPrint /*176*/,
              &r.yesNo377, &r.yesNo430, &r.lengthSplit /*465*/});
    Set("0", {&r.productDigits /*428*/, &r.logoCode /*215*/});
  } else {
    // A blank 215 becomes "1" here, but "0" is in range and stays.
    DigitOr(r.logoCode, '3', "1");  // 215
    YesNoOr("J", {&r.barcodeTruck, &r.barcodeWork});
    if (!OneOf(r.linkingStore, {"H", "M", "F"})) r.linkingStore = "F";
    if (!OneOf(r.certification, {"P", "B", "F"})) r.certification = "N";
    if (!OneOf(r.productNumberChoice, {"V", "G", "B", "N"})) r.productNumberChoice = "X";
    // Must precede the test of 345 below: a blank there would differ from "N" and force 217 to
    // "J".
    YesNoOr("N", {&r.moistureKeyed, &r.goodsValueAccounts, &r.switch346, &r.yesNo347, &r.lengthSplit,
                  &r.invoicingUsed, &r.yesNo377});
    YesNoOr("J", {&r.yesNo430, &r.specificationPrint, &r.yesNo370});
    YesNoOr("N", {&r.yesNo491, &r.yesNo376, &r.yesNo464, &r.priceRequired});
    // Goods-value accounts in use force the goods-value switch on (345 is J/N by now).
    if (r.goodsValueAccounts != "N") r.goodsValueSwitch = "J";
    else YesNoOr("N", {&r.goodsValueSwitch});
    // The customer's print form applies to the product number only under 464.
    if (r.yesNo464 != "J") r.printFormSwitch = "N";
    else YesNoOr("N", {&r.printFormSwitch});
    // An "X" read from the record becomes "B" here, since "X" belongs to the branch without
    // product codes.
    if (!OneOf(r.planedDimension, {"A", "N"})) r.planedDimension = "B";
  }

  YesNoOr("J", {&r.fTaxSwitch /*43*/, &r.yesNo367, &r.yesNo374, &r.yesNo469, &r.yesNo368});
  YesNoOr("N", {&r.yesNo445});
}

}  // namespace vek
