/*
 * Turns a key put together by a program into a timber dimension ready for use. The key is checked
 * and split into the shared key parts, rebuilt from them and read; a record found is unpacked and
 * normalised, and a failed read leaves a blank one. Normalising consults the execution code in
 * WutUfkd(), so that record has to be loaded before the dimension is read. Its steps build on each
 * other: actual sizes are settled first, then the alternatives are raised to them, and the size
 * differences come last.
 */
#include "records/WUT/WUTLDSNA.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SPARHTDM.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/FieldRules.h"
#include "records/ProgramRecord.h"
#include "records/WUT/WUTTDSNA.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_UFKD.h"

namespace vek {
namespace {

// " 22  " stands for " 22.0".
void CompleteDecimal(QString& size) {
  // Characters 4 and 5 are the decimal point and the decimal; " 22.5" has them and stays as it is.
  if (Cut(size, 4, 2) == QLatin1String("  ")) size = Cut(size, 1, 3) + ".0";
}

void Format(QString& field, short integerDigits, int decimals) {
  short signCode = 0;
  SPARHTDM_FormatNumber(field, integerDigits, decimals, signCode);
}

// Keeps the rules of an execution code left in memory for another species or code from being
// applied to this dimension.
bool ExecutionCodeMatches(const DimensionRecord& d) {
  const ExecutionCodeRecord& u = WutUfkd();
  return u.speciesCode == d.speciesCode && u.executionCode == d.executionCode;
}

}  // namespace

DimensionKeyParts& WUTLDSNA_KeyParts() { return ProgramRecord<DimensionKeyParts>(); }

void WUTLDSNA_ReadDimension(short channel, QString& key, short messageFlag) {
  if (!BTRWRARD_CheckChannelFile(channel, "WUT-DSNA.BTR")) return;
  short status = 1;
  WUTLDSNA_CheckDimensionKey(channel, key, status);
  if (status != 0) return;
  const DimensionKeyParts& p = WUTLDSNA_KeyParts();
  // The lookup uses the completed sizes, so a caller's " 22  " is read as " 22.0", and the caller
  // gets the new key back.
  key = Fit(LinkArea().companyCode, 3) + p.speciesCode + p.qualityCode + p.executionCode + p.thickness + p.width;

  short result = 1;
  BTRSUBIO_Read(key, channel, 0, 0, result);
  if (result == 0) {
    WUT_DSNA_Unpack();
    WUTLDSNA_NormaliseDimension();
    return;
  }
  WUT_DSNA_Clear();
  if (messageFlag != 1) return;
  const FrameState& f = Frame();
  AUTOMORE_ShowMessage(QString::fromUtf8("Läst VIRKES-dimension '") + QString(p.thickness).remove(QChar(' ')) + "*" +
                           QString(p.width).remove(QChar(' ')) + "' finns EJ och SKAPAS via WUT-V09 programmet!" +
                           f.paragraphBreak + QString::fromUtf8("Träslag: ") + p.speciesCode + f.separator +
                           "Kvalitet: " + p.qualityCode + f.separator + QString::fromUtf8("Utförande: ") +
                           p.executionCode,
                       2);
}

void WUTLDSNA_CheckDimensionKey(short channel, const QString& key, short& status) {
  // A refused key leaves the parts as the previous key set them, so they may be used only after
  // status 0.
  if (key.size() != Channels()[channel].keyLength) {
    AUTOMORE_ReportError("Kontroll DSNA-nyckel '" + key + QString::fromUtf8("' är FELAKTIGT tilldelad!"));
    status = 1;
    return;
  }
  const CompanySettings& c = Company();
  DimensionKeyParts& p = WUTLDSNA_KeyParts();
  // mid() counts from 0 and Cut() from 1: mid(3) starts at character 4, the first after the
  // company code.
  p.speciesCode = key.mid(3, c.speciesCodeLength);
  p.qualityCode = key.mid(4, c.qualityCodeLength);
  p.executionCode = key.mid(6, c.executionCodeLength);
  p.thickness = Cut(key, 12, 5);
  p.width = Cut(key, 17, 5);
  CompleteDecimal(p.thickness);
  CompleteDecimal(p.width);
  status = 0;
}

void WUTLDSNA_NormaliseDimension() {
  DimensionRecord& d = WutDsna();
  const ExecutionCodeRecord& u = WutUfkd();
  // A blank, zero or half-blank value such as " 5" (a blank sorts below "0") takes the quality
  // code. Blanks left in it become zeros further down: " 5" ends as "05".
  if (NumericValue(d.secondQuality) == 0 || d.secondQuality < QLatin1String("00") ||
      d.secondQuality > QLatin1String("99"))
    d.secondQuality = d.qualityCode;
  if (ExecutionCodeMatches(d)) {
    d.processed = u.processingKind != QLatin1String("N") ? "J" : "N";
    // Unprocessed timber whose size kind is not S gets its nominal size as actual size,
    // overwriting whatever was registered.
    if (u.sizeKind != QLatin1String("S") && u.processingKind == QLatin1String("N")) {
      d.actualThickness = d.thickness;
      d.actualWidth = d.width;
    }
    d.sizeKind = u.sizeKind;
  }
  d.secondQuality.replace(QChar(' '), QChar('0'));
  d.code64.replace(QChar(' '), QChar('0'));

  // Neither alternative lies below the actual size.
  if (d.altThickness2 < d.actualThickness) d.altThickness2 = d.actualThickness;
  // Sizes are compared as text, which agrees with their numeric order as long as they are
  // right-aligned: " 95.0" sorts below "100.0" because a blank comes before a digit.
  if (d.altWidth2 < d.actualWidth) d.altWidth2 = d.actualWidth;
  if (d.altThickness1 < d.actualThickness) d.altThickness1 = d.actualThickness;
  if (d.altWidth1 < d.actualWidth) d.altWidth1 = d.actualWidth;

  // Only a size still equal to the nominal one is adjusted; one that already differs is kept.
  if (d.processed == QLatin1String("J")) {
    if (d.thickness == d.actualThickness) WUTTDSNA_AdjustThickness();
    if (d.width == d.actualWidth) WUTTDSNA_AdjustWidth();
  }

  YesNoOr("J", {&d.flag69});
  if (!Between(d.digit92, "0", "9")) d.digit92 = "0";
  YesNoOr("N", {&d.flag88});
  SetAll("N", {&d.thicknessNegative, &d.widthNegative});

  if (NumericValue(d.gtinItemReference) == 0) {
    d.gtinItemReference = "     ";
    d.gtinItemSuffix = " ";
  }
  QString productNumber = QString(d.productNumberA).remove(QChar(' '));
  // Zero counts as no number, whether written as "0" or as zeros over the company's full digit
  // count.
  if (productNumber == QLatin1String("0") || productNumber == QString(Company().productDigitCount, QChar('0')))
    productNumber.clear();
  // Right-aligned in 7 characters: "1234" gets three blanks in front. qMin keeps the number of
  // blanks from going negative on longer text, which is not cut here.
  d.productNumberA = QString(7 - qMin<int>(7, productNumber.size()), QChar(' ')) + productNumber;

  // Cleared before formatting, because only three integer digits are available; 999.5 is over the
  // limit too.
  if (NumericValue(d.number99) > 999) d.number99.clear();
  Format(d.number99, 3, 2);
  if (NumericValue(d.number105) > 99) d.number105.clear();
  Format(d.number105, 2, 3);

  // Sizes still written as " 22  " are completed here, before the differences are set.
  for (QString* size : {&d.actualThickness, &d.actualWidth, &d.altThickness2, &d.altWidth2, &d.altThickness1,
                        &d.altWidth1})
    CompleteDecimal(*size);
  WUTTDSNA_SetSizeDifferences();
}

}  // namespace vek
