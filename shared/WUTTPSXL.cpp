/*
 * Brings the package record held in memory into one consistent form, in place, through a single
 * routine that the entry points for the stores share. Codes and flags are settled first, because
 * they decide which link fields are blanked. Sizes are formatted next, and section, area and
 * volume are then worked out from the formatted texts, so that the figures agree with what the
 * record holds. The results also go into the figures behind WUTATLFA_PackageFigures(), which are
 * filled before the average length is asked for.
 */
#include "shared/WUTTPSXL.h"

#include <cmath>

#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/WUT/PackageStores.h"
#include "shared/WUTATLFA.h"

namespace vek {
namespace {

// The number formatted into the field's width; a value the format refuses (it has said so)
// stays as it was, cut to the width.
void Format(QString& field, short integerDigits, int decimals, int width) {
  QString text = field;
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
  field = Fit(text, width);
}

// Store M: whole millimetres followed by two blanks.
void FormatWholeMillimetres(QString& field) {
  QString text = field;
  short integerDigits = 3;
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, 0, signCode);
  // The two blanks are added only to a three-character result: " 22" becomes " 22  ". A text of
  // another length is just fitted to 5.
  field = Fit(text.size() == 3 ? text + "  " : text, 5);
}

// A two-digit code: blanks first, then each non-digit becomes "0".
void DigitCode(QString& field) {
  field = Fit(field, 2).replace(QChar(' '), QChar('0'));
}
// The field must already reach position i, so DigitCode has to run first. "A" goes through "A0"
// and ends as "00".
void DigitAt(QString& field, int i) {
  if (!Between(field.mid(i, 1), "0", "9")) field[i] = QChar('0');
}

// The size as the 3.1 form holds it: the value rounded to one decimal, a half upwards.
double TenthsValue(const QString& size) {
  QString rounded;
  short status = 0;
  SPARTBLT_RoundDecimals(size, rounded, 1, status);
  // If the rounding fails, the unrounded number is compared instead.
  return status == 0 ? NumericValue(rounded) : NumericValue(size);
}

// A number above 0 as its digits with leading zeros over the whole width, else blanks.
void ZeroPadded(QString& field, int width) {
  if (NumericValue(field) > 0) {
    // Blanks go before the zeros are put in front: " 42" at width 6 becomes "000042", not zeros
    // with a blank among the digits.
    QString digits = QString(field).remove(QChar(' '));
    SPARTBLT_PadLeftZeros(digits, width);
    field = Fit(digits, width);
  } else {
    field = QString(width, QChar(' '));
  }
}

// The section rounded to a whole number, a half upwards: 19.5 x 95 = 1852.5 gives 1853.
qint32 Section(const QString& thickness, const QString& width) {
  return qint32(std::floor(NumericValue(thickness) * NumericValue(width) + 0.5));
}

// The order of the steps matters, since later ones read what earlier ones have settled: flags
// before link fields, customer before binding code, sizes and metres before the figures.
void Normalise(const PackageStoreOps& store, QString& mode) {
  PackageRecord& p = store.record();
  if (store.store != kStoreM || !OneOf(mode, {"F", "T", "E"})) mode = "E";

  p.speciesCode = UpperCase(p.speciesCode);
  p.executionCode = UpperCase(p.executionCode).replace(QChar(' '), QChar('0'));
  DigitCode(p.qualityCode);
  DigitCode(p.moistureCode);
  DigitAt(p.qualityCode, 0);
  DigitAt(p.moistureCode, 0);
  DigitAt(p.qualityCode, 1);
  DigitAt(p.moistureCode, 1);

  if (!OneOf(p.packageKind, {"L", "S", "P"})) p.packageKind = "P";
  if (!OneOf(p.splitCode, {"D", "S", "J"})) p.splitCode = "N";
  if (!OneOf(p.bindingCode, {"R", "K", "P", "L", "N"})) p.bindingCode = "N";
  // Settled before the blocks below, which clear their link fields only on an exact "N"; a flag
  // left blank would keep them.
  YesNoOr("N", {&p.flag79, &p.contractFlag, &p.flag468, &p.flag73, &p.flag466, &p.flag494, &p.noRecount, &p.flag488,
                &p.flag492, &p.flag493, &p.lengthCut, &p.freeCut});
  if (p.contractFlag == QLatin1String("N")) {
    p.contractNumber = QString(6, QChar(' '));
    p.callOffNumber = QString(3, QChar(' '));
    p.contractCode = QString(4, QChar(' '));
    p.contractCarried = QString(8, QChar(' '));
  }
  if (p.flag468 == QLatin1String("N")) {
    p.field469 = QString(6, QChar(' '));
    p.field475 = QString(4, QChar(' '));
    p.field479 = QString(8, QChar(' '));
  }
  if (!OneOf(p.packageStatus, {"N", "B", "P", "F"})) p.packageStatus = "N";
  if (p.digit80 != QLatin1String("N") && !Between(p.digit80, "0", "9")) p.digit80 = "N";
  if (p.flag73 == QLatin1String("N")) p.code74 = QString(5, QChar(' '));

  // A customer binding needs a customer, and no binding keeps one.
  const auto customerBlank = [&p] { return IsBlank(p.customerCountry + p.customerGroup + p.customerIdentity); };
  if (p.customerBinding != QLatin1String("N") && customerBlank()) p.customerBinding = "N";
  if (p.customerBinding == QLatin1String("N")) {
    p.customerCountry = QString(2, QChar(' '));
    p.customerGroup = QString(3, QChar(' '));
    p.customerIdentity = QString(15, QChar(' '));
  }
  // Codes K and L stand only with a customer that survived the block above, and are then copied to
  // the customer binding. With binding code "K", customer binding "N" and a customer filled in,
  // the customer has just been blanked, so the binding code ends as "N".
  if (OneOf(p.bindingCode, {"K", "L"})) {
    if (!customerBlank()) p.customerBinding = p.bindingCode;
    else p.bindingCode = "N";
  }

  if (NumericValue(p.specificationNumber) < 1) {
    p.specificationNumber = QString(6, QChar(' '));
    p.linkDate = QString(8, QChar(' '));
    p.deliveryNoteNumber = QString(2, QChar(' '));
  }
  ZeroPadded(p.orderNumber, 6);
  ZeroPadded(p.number489, 2);
  ZeroPadded(p.number121, 6);

  // A fixed-length package keeps no counts per length.
  if (NumericValue(p.fixedLength) > 0 && NumericValue(p.pieces) > 0) {
    // The unpacking has to follow the blanking, so that the counts in memory come from the empty
    // block and not from what it held before.
    p.lengthCountBlock = QString(180, QChar(' '));
    store.unpackCounts();
  }

  switch (store.store) {
    case kStoreM:
      FormatWholeMillimetres(p.nominalThickness);
      FormatWholeMillimetres(p.nominalWidth);
      p.actualThickness = p.nominalThickness;
      p.actualWidth = p.nominalWidth;
      break;
    case kStoreF:
      Format(p.nominalThickness, 3, 1, 5);
      Format(p.nominalWidth, 3, 1, 5);
      p.actualThickness = p.nominalThickness;
      p.actualWidth = p.nominalWidth;
      break;
    case kStoreH:
      Format(p.nominalThickness, 3, 1, 5);
      Format(p.nominalWidth, 3, 1, 5);
      // A missing actual size is filled from the nominal one, already formatted, before the two
      // are compared. An actual 22.04 against a nominal 22.0 then counts as equal, both being 22.0
      // in tenths, and is merely formatted.
      if (NumericValue(p.actualThickness) == 0) p.actualThickness = p.nominalThickness;
      if (NumericValue(p.actualWidth) == 0) p.actualWidth = p.nominalWidth;
      // Compared by value, not as texts: a planed size stored left-aligned ("19.5 ") is
      // no larger than " 22.0" and must not be replaced by the nominal size.
      if (TenthsValue(p.actualThickness) > TenthsValue(p.nominalThickness)) p.actualThickness = p.nominalThickness;
      if (TenthsValue(p.actualWidth) > TenthsValue(p.nominalWidth)) p.actualWidth = p.nominalWidth;
      Format(p.actualThickness, 3, 1, 5);
      Format(p.actualWidth, 3, 1, 5);
      break;
  }

  PackageFigures& figures = WUTATLFA_PackageFigures();
  // Has to come after the switch: the sections are taken from the final sizes, including an actual
  // size replaced by the nominal one.
  figures.nominalSection = Section(p.nominalThickness, p.nominalWidth);
  figures.actualSection = Section(p.actualThickness, p.actualWidth);

  SPARTBLT_PadLeftBlanks(p.pieces, 6);
  p.pieces = Fit(p.pieces, 6);
  // Formatted to two decimals before area and volume are computed from it, so these follow the
  // metres as stored and not a longer input.
  Format(p.runningMetres, 5, 2, 8);

  WUTATLFA_PieceArea(p.nominalWidth, p.runningMetres, p.nominalArea);
  Format(p.nominalArea, 3, 2, 6);
  WUTATLFA_PieceArea(p.actualWidth, p.runningMetres, p.actualArea);
  Format(p.actualArea, 3, 2, 6);
  WUTATLFA_PieceVolume(p.nominalThickness, p.nominalWidth, p.runningMetres, p.nominalVolume, p.splitCode);
  Format(p.nominalVolume, 2, 3, 6);
  WUTATLFA_PieceVolume(p.actualThickness, p.actualWidth, p.runningMetres, p.actualVolume, p.splitCode);
  Format(p.actualVolume, 2, 3, 6);

  // The order is fixed by position: pieces, metres, then both volumes before both areas, nominal
  // ahead of actual. Whoever reads the texts by index depends on it.
  figures.texts = {p.pieces, p.runningMetres, p.nominalVolume, p.actualVolume, p.nominalArea, p.actualArea};
  figures.packageMetres = p.runningMetres;
  figures.packagePieces = p.pieces;
  p.writeMode = mode;
  // Last, when the record and the shared figures both hold their final values.
  WUTATLFA_AverageLength();
}

}  // namespace

// The named entries fix the store and NormalisePackage takes it as an argument. They pass mode on
// by reference, so the caller sees the corrected value.
void WUTTPSXL_NormaliseMlPackage(QString& mode) { Normalise(StoreOps(kStoreM), mode); }
void WUTTPSXL_NormaliseFlPackage(QString& mode) { Normalise(StoreOps(kStoreF), mode); }
void WUTTPSXL_NormaliseHlPackage(QString& mode) { Normalise(StoreOps(kStoreH), mode); }

void NormalisePackage(PackageStore store, QString& mode) { Normalise(StoreOps(store), mode); }

}  // namespace vek
