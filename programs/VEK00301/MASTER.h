#pragma once
// VEK00301, the load-out choices: shows the delivery notes VEK00300 collected as choices [1]
// to [5]; a choice shows its contract, call-off and customer and hands the specification and
// note number on to the program the hand-over record names.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"

namespace vek::VEK00301 {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  std::array<QPushButton*, 6> CmdVal{};  // 1 to 5
  std::array<QLabel*, 6> LblVal{};       // 1 to 5
  QLabel* LblIndex = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblVecka = nullptr;
  QLabel* LblKtnmr = nullptr;
  QLabel* LblArnmr = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label22 = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;
  void CmdVal_Click(int index);
  void CmdExit_GotFocus();

  void VEK00301_ResetForm();
  void VEK00301_ClearSlots();
  void VEK00301_DisableButtons();
  void VEK00301_OpenFiles(short& result);
  void VEK00301_ReadSelection(int slot, short& result);
  void VEK00301_ShowDeliveryParties(short& result);

  // The form fields.
  std::array<QString, 6> selection;  // 1 to 5
  int filledSlots = 0;
  QString chosenSpec;
  QString chosenNote;
  QString contractNumber;
  QString callOffNumber;
  QString countryCode;
  QString groupCode;
  QString customerIdentity;
  QString customerName;
  QString languageCode;
  quint32 labelColor = 0;
  short status = 0;
};

}  // namespace vek::VEK00301
