#include "shared/YAFPREHK.h"

#include "frame/AUTOMORE.h"
#include "frame/MainForm.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"

namespace vek {
namespace {

// By character code, as the record holds it: blanks and letters lie outside.
bool IsUnitCode(const QString& code) { return code.size() == 1 && code >= "0" && code <= "4"; }

QString UnitText(const QString& code) {
  static const char* const texts[5] = {"ST", "LM", "M2", "M3", "PK"};
  return IsUnitCode(code) ? QString(texts[code[0].unicode() - '0']) : QString();
}

}  // namespace

void YAFPREHK_UnitCodes(QString& firstUnitText, QString& secondUnitText, QString& firstUnitCode,
                        QString& secondUnitCode) {
  CustomerExtraRecord& x = YafXtra();
  // Corrected in the record's fields, so that a later pack of the extra record keeps them.
  if (!IsUnitCode(x.quantityUnit)) x.quantityUnit = "4";
  if (!IsUnitCode(x.priceUnit)) x.priceUnit = "1";
  firstUnitCode = x.quantityUnit;
  secondUnitCode = x.priceUnit;
  firstUnitText = UnitText(firstUnitCode);
  secondUnitText = UnitText(secondUnitCode);
  AUTOMORE_DoEvents();
}

void YAFPREHK_ShowUnitCodes(const QString& firstUnitText, const QString& secondUnitText,
                            const QString& firstUnitCode, const QString& secondUnitCode) {
  SetMainLabel("LblFpkod", YafKund().priceClass);
  SetMainLabel("LblEhkod", firstUnitCode);
  SetMainLabel("LblPskod", secondUnitCode);
  SetMainLabel("LblAtenh", firstUnitText);
  SetMainLabel("LblPsenh", secondUnitText);
  AUTOMORE_DoEvents();
}

}  // namespace vek
