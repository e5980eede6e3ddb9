/*
 * Adds up the counts and lengths of the shared length slots, which it only reads, and returns the
 * totals as padded texts. The sums run as numbers, and the millimetre total passes through the
 * same helper as the single-value conversion, so both give metres in one format.
 */
#include "shared/WUTATATM.h"

#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "platform/Numbers.h"
#include "records/WUT/WUTLFTAB.h"
#include "shared/NumericValue.h"

namespace vek {
namespace {

QString Metres(double millimetres) {
  QString text = NumText(millimetres / 1000);
  short integerDigits = 5;
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, 2, signCode);
  return text;
}

}  // namespace

void WUTATATM_SumLengthSlots(QString& pieces, QString& metres, QString& lastLength, QString& lastSlot,
                             short& usedSlots) {
  usedSlots = 0;
  pieces.clear();
  lastLength.clear();
  lastSlot.clear();
  double pieceSum = 0;
  double millimetres = 0;
  for (int k = 1; k <= kLengthSlotCount; ++k) {
    const LengthSlot& slot = LengthSlots().Slot(k);
    const double c = NumericValue(slot.count);
    if (c == 0) continue;
    lastSlot = QString::number(k);
    ++usedSlots;
    // Ten pieces of 3000 and five of 4200 make 51000 mm, returned as 51.00 metres.
    millimetres += c * NumericValue(slot.length);
    pieceSum += c;
    // Written only for a counted slot: without counts the text stays empty and is padded to
    // blanks, while counts that cancel out still give a number.
    pieces = NumText(pieceSum);
    lastLength = slot.length;
  }
  metres = Metres(millimetres);
  SPARTBLT_PadLeftBlanks(pieces, 6);
  SPARTBLT_PadLeftBlanks(lastSlot, 2);
}

void WUTATATM_MillimetresToMetres(QString& value, short& status) {
  value = Metres(NumericValue(value));
  status = 0;
}

}  // namespace vek
