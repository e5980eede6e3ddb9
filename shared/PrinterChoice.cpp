/*
 * Assigns the printer through PRINTSET and moves the focus by the result.
 */
#include "shared/PrinterChoice.h"

#include <QComboBox>
#include <QPushButton>

#include "frame/PRINTSET.h"
#include "shared/TouchForm.h"

namespace vek {

bool AssignPrinterAndEnableOk(QPushButton* ok, QComboBox* printers, const std::function<void(QWidget*)>& focus) {
  short status = 1;
  PRINTSET_AssignPrinter(status);
  if (status != 0) {
    focus(printers);
    return false;
  }
  // Enabled before the focus step, since a disabled Qt widget does not take the focus.
  touch::Enable(ok, touch::kLightGreen);
  focus(ok);
  return true;
}

}  // namespace vek
