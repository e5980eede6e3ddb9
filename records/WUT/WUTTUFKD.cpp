/*
 * Forces the fields of the execution code in memory into their allowed values, in an order that
 * matters: a deciding field is corrected before the fields that hang on it, and some values forced
 * early steer the checks further down.
 */
#include "records/WUT/WUTTUFKD.h"

#include "frame/SYS_FRTG.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/WUT/WUT_UFKD.h"

namespace vek {
namespace {

void OutsideOr(QString& field, const char* low, const char* high, const char* fallback) {
  if (!Between(field, low, high)) field = QLatin1String(fallback);
}

// The company's highest logo code as a digit; a company that was never read has none.
QString LimitDigit() {
  const QString limit = SysFrtg().logoCode;
  // The size test is needed because the bounds compare as text: "12" lies between "0" and "3" but
  // is no single digit.
  return Between(limit, "0", "3") && limit.size() == 1 ? limit : QString("0");
}

}  // namespace

void WUTTUFKD_NormaliseExecutionCode() {
  ExecutionCodeRecord& r = WutUfkd();
  r.names = UpperCase(r.names);
  YesNoOr("N", {&r.flag337});
  YesNoOr("J", {&r.flag482});
  if (!OneOf(r.processingKind, {"S", "R", "B", "H"})) r.processingKind = "N";
  if (!OneOf(r.code353, {"S", "R", "B", "H"})) r.code353 = "N";
  if (!OneOf(r.code354, {"K", "S", "F"})) r.code354 = "N";
  if (r.digit434 != QLatin1String("N") && !Between(r.digit434, "0", "9")) r.digit434 = "N";
  if (!OneOf(r.sizeKind, {"D", "S"})) r.sizeKind = "N";
  if (!OneOf(r.code336, {"C", "S"})) r.code336 = "V";
  YesNoOr("N", {&r.flag442, &r.flag445, &r.flag338, &r.stuageHeading, &r.flag480, &r.flag485, &r.flag355,
                &r.flag447, &r.variantFlag, &r.customerPriceFlag, &r.headingOnce, &r.flag488, &r.flag435,
                &r.flag347, &r.flag348, &r.flag349, &r.flag489, &r.flag490, &r.flag491, &r.flag492, &r.flag493,
                &r.flag494});
  // Without processing, the dependent fields are reset after their own checks; code448 set to "N"
  // here also brings digit449 to "0" further down.
  if (r.processingKind == QLatin1String("N")) {
    SetAll("N", {&r.code354, &r.code353, &r.flag355, &r.flag447, &r.code448, &r.flag488});
    r.widthAllowance = "0";
  }

  if (r.unit != QLatin1String("ST")) {
    r.value420 = "    ";
    // An unknown unit becomes M3 before the number is chosen, so it gets "3", and "4" is left for
    // PK.
    if (!OneOf(r.unit, {"M2", "LM", "PK", "M3"})) r.unit = "M3";
    r.unitNumber = r.unit == QLatin1String("LM") ? "1" : r.unit == QLatin1String("M2") ? "2"
                 : r.unit == QLatin1String("M3") ? "3" : "4";
  } else {
    r.unitNumber = "0";
  }

  if (!OneOf(r.code443, {"S", "F", "R"})) r.code443 = "N";
  if (r.code443 == QLatin1String("N")) r.digit444 = "0";
  else OutsideOr(r.digit444, "0", "2", "0");
  if (!OneOf(r.code448, {"S", "F", "R"})) r.code448 = "N";
  if (r.code448 == QLatin1String("N")) r.digit449 = "0";
  else OutsideOr(r.digit449, "0", "4", "0");

  // The branches exclude each other: "J" gives code481 a letter and zeroes both digits, "N" keeps
  // the digits in range and code481 at "N".
  if (r.flag480 == QLatin1String("J")) {
    if (!OneOf(r.code481, {"G", "B"})) r.code481 = "B";
    SetAll("0", {&r.digit446, &r.widthAllowance});
  } else {
    OutsideOr(r.digit446, "0", "5", "0");
    OutsideOr(r.widthAllowance, "0", "9", "0");
    r.code481 = "N";
  }
  // A digit out of range becomes "3", the top of its range, not "0" as for the other digits.
  if (r.customerPriceFlag == QLatin1String("J")) OutsideOr(r.customerPriceDigit, "0", "3", "3");
  else r.customerPriceDigit = "N";

  OutsideOr(r.digit424, "0", "1", "0");
  OutsideOr(r.digit429, "0", "1", "0");
  OutsideOr(r.digit478, "0", "9", "0");
  OutsideOr(r.digit436, "0", "9", "0");
  // As text a blank sorts below "0", so " 12" becomes "000".
  OutsideOr(r.number417, "000", "999", "000");
  OutsideOr(r.number350, "100", "999", "500");
  // This number is blank-padded: " 7" passes, two blanks sort below " 0" and become " 0", and so
  // does "A1", which sorts above "99".
  if (r.number483 < QLatin1String(" 0")) r.number483 = " 0";
  if (r.number483 > QLatin1String("99")) r.number483 = " 0";
  const QString limit = LimitDigit();
  if (r.digit487 > limit || r.digit487 < QLatin1String("0")) r.digit487 = limit;
  if (NumericValue(r.number437) == 0) r.number437 = "     ";
}

}  // namespace vek
