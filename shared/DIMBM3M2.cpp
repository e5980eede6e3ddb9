/*
 * Works out the volume or the area of a number of pieces from millimetre cross-sections and a
 * length, scaled down by a unit code. Both procedures refuse a faulty code with a message, clear
 * the result with status 0 when length or count is zero, and otherwise hand the number to
 * Finished, which writes it as text or reports an overflow. A refusal or overflow leaves the
 * result text unchanged.
 */
#include "shared/DIMBM3M2.h"

#include <cmath>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "platform/Numbers.h"
#include "shared/NumericValue.h"

namespace vek {
namespace {

const QString kDot = QString::fromUtf8(" · ");

bool UnitOk(short unitCode) { return unitCode >= 1 && unitCode <= 4; }

// Codes 1 to 4 give 1, 10, 100 and 1000; the code must have passed UnitOk.
double Divisor(short unitCode) { return std::pow(10.0, unitCode - 1); }

bool SplitOk(const QString& split) {
  // A comparison of texts, not numbers: "45" lies between "0" and "9" and is accepted, while an
  // empty text is refused.
  if (split >= QLatin1String("0") && split <= QLatin1String("9")) return true;
  return split == "N" || split == "D" || split == "S";
}

void RefuseVolume(const QString& thickness, const QString& width, const QString& length, const QString& count,
                  const QString& split, short unitCode) {
  const QString& pb = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen DIMVOLYM för BERÄKNING av KUBIK får FELAKTIG parameter!") + pb +
                           "Dimension: " + thickness + "*" + width + pb + QString::fromUtf8("Längd: ") + length +
                           kDot + "Antal: " + count + pb + "Klyvs: " + split + kDot + "Enhet:" + Str(unitCode),
                       3);
}

void RefuseArea(const QString& width, const QString& length, const QString& count, short unitCode) {
  const QString& pb = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Modulen DIMVOLYM för BERÄKNING av KVADRAT får FELAKTIG parameter!") + pb +
                           "Bredd: " + width + kDot + QString::fromUtf8("Längd: ") + length + kDot + "Antal: " +
                           count + pb + "Enhet:" + Str(unitCode),
                       3);
}

// An overflow is the old runtime's error 6; it is reported as a failed calculation.
bool Finished(double value, QString& result, short& status) {
  if (!std::isfinite(value)) {
    Frame().pendingError = {6, Frame().programName.trimmed(), "Overflow"};
    AUTOMORE_ReportCalculationError("DIVISION", "DIMVOLY");
    status = 1;
    return false;
  }
  // The result is handed on without any blanks from the number text.
  result = NumText(value).remove(QChar(' '));
  status = 0;
  return true;
}

}  // namespace

void DIMBM3M2_Volume(const QString& thickness, const QString& width, QString& volume, const QString& length,
                     const QString& count, QString& splitCode, const short& unitCode, short& status) {
  if (!UnitOk(unitCode)) {
    RefuseVolume(thickness, width, length, count, splitCode, unitCode);
    status = 1;
    return;
  }
  // Changes the caller's variable as well, and must come before SplitOk, which does not accept
  // "J".
  if (splitCode == "J") splitCode = "D";
  if (!SplitOk(splitCode)) {
    RefuseVolume(thickness, width, length, count, splitCode, unitCode);
    status = 1;
    return;
  }
  const double l = NumericValue(length);
  const double n = NumericValue(count);
  if (l == 0 || n == 0) {
    volume.clear();
    status = 0;
    return;
  }
  // The cross-section goes on as its number text, as the volume tables were computed; a
  // text cannot carry an overflow, so that is caught first.
  const double section = NumericValue(thickness) / 1000 * (NumericValue(width) / 1000);
  // Thickness 50, width 100, length 4, count 10 and unit 1 give 0.005 * 4 * 10 = 0.2; unit 2 gives
  // 0.02. An infinite section is passed on as it is, so that Finished reports it.
  double v = std::isfinite(section) ? NumericValue(NumText(section)) * l * n / Divisor(unitCode) : section;
  // From 0.2, "D" gives 0.1 and "S" gives 0.18; "N" and the digits leave the volume whole.
  if (splitCode == "D") v *= 0.5;
  if (splitCode == "S") v *= 0.9;
  Finished(v, volume, status);
}

void DIMBM3M2_Area(const QString& width, QString& area, const QString& length, const QString& count,
                   const short& unitCode, short& status) {
  if (!UnitOk(unitCode)) {
    RefuseArea(width, length, count, unitCode);
    status = 1;
    return;
  }
  const double l = NumericValue(length);
  const double n = NumericValue(count);
  if (l == 0 || n == 0) {
    area.clear();
    status = 0;
    return;
  }
  // Width 100, length 5 and count 20 give 0.1 * 5 * 20 = 10, and unit 2 makes it 1.
  double a = NumericValue(width) / 1000 * l * n;
  if (Divisor(unitCode) > 1) a /= Divisor(unitCode);
  Finished(a, area, status);
}

}  // namespace vek
