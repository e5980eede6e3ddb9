#pragma once
// The printer step of the print forms: the printer shown in CboPrnt is assigned; done, [OK]
// is enabled light green and gets the focus, refused (the frame has said why), the printer
// list gets it. The form gives its own focus step, which runs the focus handler as well.
#include <functional>

class QComboBox;
class QPushButton;
class QWidget;

namespace vek {

bool AssignPrinterAndEnableOk(QPushButton* ok, QComboBox* printers, const std::function<void(QWidget*)>& focus);

}  // namespace vek
