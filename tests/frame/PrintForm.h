#pragma once
// The controls a print form shows the print with: its printer list, page and line counters and
// [AvBryt], found by name as on the print programs' forms.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "tests/support/FrameFixture.h"

namespace vek::test {

class PrintForm : public TestForm {
 public:
  PrintForm() {
    CboPrnt = new QComboBox(this);
    CboPrnt->setObjectName("CboPrnt");
    CboPrnt->setEditable(true);
    LblPage = new QLabel(this);
    LblPage->setObjectName("LblPage");
    LblLine = new QLabel(this);
    LblLine->setObjectName("LblLine");
    CmdBryt = new QPushButton("AvBryt", this);
    CmdBryt->setObjectName("CmdBryt");
  }
  QComboBox* CboPrnt;
  QLabel* LblPage;
  QLabel* LblLine;
  QPushButton* CmdBryt;
};

}  // namespace vek::test
