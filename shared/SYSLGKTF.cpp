/*
 * Recolours one field of the main form from its current text; a form without that field is left
 * alone.
 */
#include "shared/SYSLGKTF.h"

#include <QLineEdit>

#include "frame/Colors.h"
#include "frame/MainForm.h"
#include "platform/FixedText.h"

namespace vek {

void SYSLGKTF_ColourGoodsField() {
  QLineEdit* field = MainControl<QLineEdit>("TxtGkrav");
  if (!field) return;
  const QString code = field->text();
  // These two colours stand for every code without a branch below, a lower-case "n" included.
  quint32 fore = color::kBlack;
  quint32 back = 0xC0FFFF;
  if (IsBlank(code)) {
    back = 0xD3D3D3;
  } else if (code == "N") {
    fore = color::kWhite;
    back = color::kDarkRed;
  } else if (code == "0") {
    back = 0xEBEDCD;
  }
  SetForeColor(field, fore);
  SetBackColor(field, back);
}

}  // namespace vek
