/*
 * Settles the actual sizes of the dimension in memory and derives their differences from the
 * nominal sizes. The adjusting steps overwrite the actual sizes that WUTTDSNA_SetSizeDifferences
 * subtracts from, so they have to run before it.
 */
#include "records/WUT/WUTTDSNA.h"

#include "frame/SPARHTDM.h"
#include "platform/Numbers.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_UFKD.h"

namespace vek {
namespace {

// With actual 47.0, second 60.0 and first 50.0, the second is 13 above and refused, while the
// first is 3 above and becomes the actual size.
void Adjust(QString& actual, const QString& second, const QString& first) {
  const double a = NumericValue(actual);
  const double s = NumericValue(second);
  if (s > 0) {
    const double difference = s - a;
    // An equal second alternative ends the search, so the first cannot replace a size that already
    // matches.
    if (difference == 0) return;
    if (difference < 10) {
      actual = second;
      return;
    }
  }
  const double f = NumericValue(first);
  const double difference = f - a;
  if (f > 0 && difference != 0 && difference < 10) actual = first;
}

// Actual 45.0 against nominal 50.0 gives -5: the field goes blank and the flag becomes "J", but
// size kind "S" leaves the flag as it stood.
void Difference(const QString& actual, const QString& nominal, QString& field, QString& negativeFlag) {
  const ExecutionCodeRecord& u = WutUfkd();
  const double difference =
      u.processingKind != QLatin1String("N") ? NumericValue(actual) - NumericValue(nominal) : 0.0;
  if (difference >= 0) {
    QString text = NumText(difference);
    short integerDigits = 3;
    short signCode = 0;
    SPARHTDM_FormatNumber(text, integerDigits, 1, signCode);
    field = text;
  } else {
    field = "     ";
    if (u.sizeKind != QLatin1String("S")) negativeFlag = "J";
  }
}

}  // namespace

void WUTTDSNA_AdjustThickness() {
  DimensionRecord& d = WutDsna();
  Adjust(d.actualThickness, d.altThickness2, d.altThickness1);
}

void WUTTDSNA_AdjustWidth() {
  DimensionRecord& d = WutDsna();
  Adjust(d.actualWidth, d.altWidth2, d.altWidth1);
}

void WUTTDSNA_SetSizeDifferences() {
  DimensionRecord& d = WutDsna();
  const ExecutionCodeRecord& u = WutUfkd();
  if (u.speciesCode != d.speciesCode || u.executionCode != d.executionCode) return;
  Difference(d.actualThickness, d.thickness, d.thicknessDifference, d.thicknessNegative);
  Difference(d.actualWidth, d.width, d.widthDifference, d.widthNegative);
}

}  // namespace vek
