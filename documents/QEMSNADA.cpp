/*
 * Builds two short texts from records that are already loaded, with company settings choosing the
 * form of each. The two functions share no result and can run in either order, but the dimension
 * text may fill in the actual size in the loaded position, which later readers of that record then
 * see.
 */
#include "documents/QEMSNADA.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {
namespace {

QString WithoutBlanks(QString text) { return text.remove(QChar(' ')); }

QString SizeText(QString thickness, QString width) {
  return WithoutBlanks(thickness.remove(".0") + "*" + width.remove(".0"));
}

// The guard matters because QString::right returns the whole text for a negative count.
QString LastCharacters(const QString& text, int n) { return n <= 0 ? QString() : text.right(n); }

QString WithoutLeadingZeros(QString text) {
  while (!text.isEmpty() && (text[0] == '0' || text[0] == ' ')) text.remove(0, 1);
  return text;
}

}  // namespace

void QEMSNADA_DimensionText(QString& text) {
  DeliverySpecPositionRecord& p = QemLspd();
  if (NumericValue(p.actualThickness) < 9) p.actualThickness = p.nominalThickness;
  if (NumericValue(p.actualWidth) < 9) p.actualWidth = p.nominalWidth;
  const QString nominal = SizeText(p.nominalThickness, p.nominalWidth);
  const QString actual = SizeText(p.actualThickness, p.actualWidth);
  text = nominal;
  if (p.storeCode == "H") {
    // Nominal 50.0 by 150.0 and actual 45.0 by 145.0 give "50*150·45*145" for "B" and "45*145" for
    // "A".
    const QString& choice = SysFrtg().planedDimension;
    if (choice == "B" && nominal != actual)
      text = nominal + Frame().middleDot + actual;
    else if (choice == "A")
      text = actual;
  }
  AUTOMORE_DoEvents();
}

void QEMSNADA_DimensionCode(QString& text) {
  const CompanyRecord& company = SysFrtg();
  const DimensionRecord& d = WutDsna();
  const QString& variant = company.productNumberChoice;
  if (variant == "X") {
    // The second code is tested by value, not for blanks, so one holding only zeros counts as
    // absent and the third gets its turn.
    if (!IsBlank(d.productNumberA))
      text = d.productNumberA;
    else if (NumericValue(d.gtinItemReference) > 0)
      text = d.gtinItemReference;
    else if (!IsBlank(d.productNumberV))
      text = d.productNumberV;
  } else if (variant == "B") {
    const int n = int(Val(company.productDigits));
    text = LastCharacters(d.productNumberA, n);
    // With 5 digits, a first code ending in 00123 becomes "0 0123" for a customer with form "J";
    // for others the leading 0 is cut off and "0123" loses its zero to give "123".
    if (company.printFormSwitch == "J") {
      // Without digits there is nothing to set apart: the code stays empty.
      if (n <= 0)
        text.clear();
      else if (YafKund().productNumberForm == "J")
        text = text.left(1) + " " + LastCharacters(text, n - 1);
      else
        text = WithoutLeadingZeros(LastCharacters(text, n - 1));
    }
  } else if (variant == "G") {
    text = WithoutBlanks(d.gtinItemReference);
  } else if (variant == "V") {
    text = WithoutBlanks(d.productNumberV);
  } else {
    text.clear();
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
