#pragma once
// VEK00100, the country selection: the first step of the customer-delivery chain for a
// company that keys its customers by country. The user chooses a country and currency code
// and hands it on to the customer-group or the customer selection.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek::VEK00100 {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QComboBox* CboLkod = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdKlar = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* Label36 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void CboLkod_GotFocus();
  void CboLkod_Change();
  void CboLkod_KeyPress(int keyAscii);
  void CboLkod_LostFocus();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  void VEK00100_ResetControls();
  void VEK00100_CheckTypedCode(const QString& enteredCode);
  void VEK00100_CheckCountryCode();
  void VEK00100_ShowListEntry(int index);
  void VEK00100_StartNextProgram();

  // The form fields.
  int firstIndex = 0;
  int lastIndex = 0;
  int currentIndex = 0;
  QString validatedCode;
  QString chosenCode = "  ";
  short status = 0;

 private:
  void SetBoxText(const QString& text);
};

}  // namespace vek::VEK00100
