#include "shared/TouchForm.h"

#include <QComboBox>
#include <QWidget>

#include "frame/Colors.h"

namespace vek::touch {

void Enable(QWidget* control, quint32 backColor) {
  control->setEnabled(true);
  SetBackColor(control, backColor);
}

void Disable(QWidget* control, quint32 backColor) {
  if (control->hasFocus()) control->clearFocus();
  control->setEnabled(false);
  SetBackColor(control, backColor);
}

void SetBoxText(QComboBox* box, const QString& text) { box->setEditText(text); }

}  // namespace vek::touch
