/*
 * Computes package volumes, areas, lengths and column tests from shared records: the length slots,
 * PackageFigures and LengthCountSums. Pieces, metres and sections must stand in PackageFigures
 * before the average length or the ratio is asked for, whereas the column tests and end lengths
 * read the slots directly. WUTATLFA_RecountLengthSlots rebuilds the sums and then calls
 * WUTATLFA_VolumesOfSums, which needs the millimetre sum in place.
 */
#include "shared/WUTATLFA.h"

#include "frame/AUTOMORE.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_UFKD.h"
#include "shared/DIMBM3M2.h"
#include "shared/NumericValue.h"

namespace vek {
namespace {

void Format(QString& text, short integerDigits, int decimals) {
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
}

// A negative count does not hold pieces here, although WUTATATM_SumLengthSlots includes it in its
// totals.
bool HoldsPieces(int k) { return NumericValue(LengthSlots().Slot(k).count) > 0; }

// "J" as soon as slot first, first + 3, .. up to 45 holds pieces.
QString ColumnHoldsPieces(int first) {
  for (int k = first; k <= kLengthSlotCount; k += 3)
    if (HoldsPieces(k)) return "J";
  return "N";
}

// The length of the first slot holding pieces walking from one end, else the default when
// it is above 0, else blanks.
QString EndLength(int from, int to, int step, const QString& defaultLength) {
  // Ends one step past the last slot, so both ends are tested: 1 to 45 stops at 46, and 45 down to
  // 1 stops at 0. The step must lead from one end towards the other.
  for (int k = from; k != to + step; k += step)
    if (HoldsPieces(k)) return LengthSlots().Slot(k).length;
  if (NumericValue(defaultLength) > 0) return defaultLength;
  return QString(4, QChar(' '));
}

}  // namespace

PackageFigures& WUTATLFA_PackageFigures() { return ProgramRecord<PackageFigures>(); }

void WUTATLFA_PieceVolume(const QString& thickness, const QString& width, const QString& length, QString& volume,
                          QString& splitCode) {
  short status = 0;
  // The piece count is fixed at "1", so the length alone carries the quantity and may be the
  // running metres of a whole package.
  DIMBM3M2_Volume(thickness, width, volume, length, "1", splitCode, 1, status);
  // Two integer digits reach up to 99.999; from 100 the text stays as the volume call left it.
  if (NumericValue(volume) < 100) Format(volume, 2, 3);
}

void WUTATLFA_PieceArea(const QString& width, const QString& length, QString& area) {
  QString& allowance = WutUfkd().widthAllowance;
  // Compared as texts: an empty allowance sorts below "0" and becomes "0". The reference points
  // into the record, so the correction stays there for later readers.
  if (allowance > QLatin1String("9") || allowance < QLatin1String("0")) allowance = "0";
  // A width of 125 with an allowance of 5 counts as 120 mm, which on 100 metres makes 12 m2.
  const QString effectiveWidth = NumText(NumericValue(width) - NumericValue(allowance));
  short status = 0;
  DIMBM3M2_Area(effectiveWidth, area, length, "1", 1, status);
  if (NumericValue(area) < 1000) Format(area, 3, 2);
}

void WUTATLFA_AverageLength() {
  PackageFigures& f = WUTATLFA_PackageFigures();
  const double pieces = NumericValue(f.packagePieces);
  QString average = "0000";
  // Keeps the division below from meeting zero pieces; "0000" then stands as the answer.
  if (pieces > 0) {
    short status = 0;
    average.clear();
    // 51.00 metres in 15 pieces give 51000 / 15 = 3400 mm.
    SPARTBLT_RoundDecimals(NumText(NumericValue(f.packageMetres) * 1000 / pieces), average, 0, status);
    average.remove(QChar(' '));
  }
  // Capped after the rounding, since a value such as 9999.6 only reaches five digits there.
  if (NumericValue(average) > 9999) average = "9999";
  SPARTBLT_PadLeftZeros(average, 4);
  f.averageLengthValue = average;
  AUTOMORE_DoEvents();
}

void WUTATLFA_RatioAndDeduct(double& value, double& ratio, const double& percent) {
  const PackageFigures& f = WUTATLFA_PackageFigures();
  // The sections are integers, so without the conversion to double the division would cut 5875 /
  // 6250 to 0 instead of 0.94.
  ratio = (f.actualSection != f.nominalSection && f.nominalSection != 0)
              ? double(f.actualSection) / double(f.nominalSection)
              : 1.0;
  // Independent of the ratio, which is only returned and not applied to the value: 5 percent takes
  // 200 to 190.
  if (percent > 0) value = value - percent * value / 100;
}

void WUTATLFA_SingleLength(QString& answer) {
  PackageFigures& f = WUTATLFA_PackageFigures();
  f.singleLengthValue = QString(4, QChar(' '));
  int n = 0;
  for (int k = 1; k <= kLengthSlotCount; ++k) {
    if (!HoldsPieces(k)) continue;
    f.singleLengthValue = LengthSlots().Slot(k).length;
    ++n;
  }
  if (n < 2) {
    answer = "J";
  } else {
    // The loop has left the length of the last filled slot here, which must not stand as a single
    // length when there are several.
    f.singleLengthValue = QString(4, QChar(' '));
    answer = "N";
  }
  AUTOMORE_DoEvents();
}

void WUTATLFA_HasSecondColumnCounts(QString& answer) { answer = ColumnHoldsPieces(2); }

void WUTATLFA_HasThirdColumnCounts(QString& answer) { answer = ColumnHoldsPieces(3); }

void WUTATLFA_HasSecondOrThirdColumnCounts(QString& flag) {
  flag = ColumnHoldsPieces(2) == QLatin1String("J") || ColumnHoldsPieces(3) == QLatin1String("J") ? "J" : "N";
}

void WUTATLFA_ShortestLength(const QString& defaultLength) {
  // Picks by slot number and compares no lengths, so the result is the shortest only as long as
  // slot lengths rise with the number. The longest length relies on the same order.
  WUTATLFA_PackageFigures().shortestLength = EndLength(1, kLengthSlotCount, 1, defaultLength);
}

void WUTATLFA_LongestLength(const QString& defaultLength) {
  WUTATLFA_PackageFigures().longestLength = EndLength(kLengthSlotCount, 1, -1, defaultLength);
}

LengthCountSums& WUTATLFA_LengthCountSums() { return ProgramRecord<LengthCountSums>(); }

void WUTATLFA_RecountLengthSlots(const QString& nominalThickness, const QString& nominalWidth,
                                 const QString& actualThickness, const QString& actualWidth, QString& splitCode) {
  if (splitCode != "S" && splitCode != "D") splitCode = "N";
  LengthCountSums& sums = WUTATLFA_LengthCountSums();
  // Emptied first, so the early return in the loop leaves no sums of an earlier package behind.
  sums = LengthCountSums();
  qint64 pieces = 0;
  qint64 millimetres = 0;
  qint64 shortPieces = 0;
  qint64 shortMillimetres = 0;
  const double shortLimit = NumericValue(WutLfid().shortPieceLimit);
  for (int k = 1; k <= kLengthSlotCount; ++k) {
    LengthSlot& slot = LengthSlots().Slot(k);
    QString count = slot.count;
    // trimmed() does not treat null characters as white space, so they have to become blanks
    // before it runs.
    count.replace(QChar(0), QChar(' '));
    int length = 0;
    SPARTBLT_StripLeadingZeros(count, length);
    count = count.trimmed();
    SPARTBLT_PadLeftBlanks(count, 4);
    slot.count = count;
    const qint64 n = qint64(NumericValue(count));
    if (n > 0) pieces += n;
    // Stands inside the loop after the tidying, so slot 1 has already been rewritten when the
    // table turns out to be missing; the return then keeps sums and volumes from being written.
    if (WutLfid().tableIdentity != QLatin1String("0")) {
      WUTLFTAB_StopWithoutLengthTable();
      return;
    }
    if (n == 0) continue;
    // Whole 64-bit numbers keep the sum exact, and decimals in a slot length are cut off: 12
    // pieces of 4200 add 50400 mm.
    const qint64 mm = n * qint64(NumericValue(slot.length));
    millimetres += mm;
    if (NumericValue(slot.length) <= shortLimit) {
      shortPieces += n;
      shortMillimetres += mm;
    }
  }
  sums.pieceSum = QString::number(pieces);
  sums.millimetreSum = QString::number(millimetres);
  sums.shortPieceSum = QString::number(shortPieces);
  sums.shortMillimetreSum = QString::number(shortMillimetres);
  WUTATLFA_VolumesOfSums(nominalThickness, nominalWidth, actualThickness, actualWidth, splitCode);
}

void WUTATLFA_VolumesOfSums(const QString& nominalThickness, const QString& nominalWidth,
                            const QString& actualThickness, const QString& actualWidth, QString& splitCode) {
  LengthCountSums& sums = WUTATLFA_LengthCountSums();
  const QString metres = NumText(NumericValue(sums.millimetreSum) / 1000);
  // The split code goes by reference through both volume calls, so the second one works with what
  // the first left, such as "D" for a "J" passed in.
  WUTATLFA_PieceVolume(nominalThickness, nominalWidth, metres, sums.nominalVolume, splitCode);
  WUTATLFA_PieceVolume(actualThickness, actualWidth, metres, sums.actualVolume, splitCode);
  WUTATLFA_PieceArea(nominalWidth, metres, sums.nominalArea);
  WUTATLFA_PieceArea(actualWidth, metres, sums.actualArea);
  // The volume and area formats are right-aligned; their leading blanks go, so " 1.234" is kept as
  // "1.234".
  for (QString* t : {&sums.nominalVolume, &sums.actualVolume, &sums.nominalArea, &sums.actualArea}) t->remove(' ');
}

}  // namespace vek
