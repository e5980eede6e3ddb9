#pragma once
// VEK00101, the customer-group selection: the step of the customer-delivery chain for a
// company that divides its customers into groups. The user chooses a group of the handed-over
// country and hands country and group on to the customer selection.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek::VEK00101 {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QComboBox* CboKgrp = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdKlar = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblLnamn = nullptr;
  QLabel* Label36 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void CboKgrp_GotFocus();
  void CboKgrp_Change();
  void CboKgrp_KeyPress(int keyAscii);
  void CboKgrp_LostFocus();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  void VEK00101_ResetControls();
  void VEK00101_FillGroupList(const QString& countryCode, short& number);
  void VEK00101_CheckTypedCode(const QString& enteredCode);
  void VEK00101_CheckGroupCode();
  void VEK00101_ReadGroup(const QString& countryCode, const QString& groupCode, short& status);
  void VEK00101_ShowListEntry(int index);
  void VEK00101_StartNextProgram();

  // The form fields.
  QString countryCode = "  ";
  QString searchKey;
  int firstIndex = 0;
  int lastIndex = 0;
  int currentIndex = 0;
  QString chosenGroup = "   ";
  short status = 0;
};

}  // namespace vek::VEK00101
