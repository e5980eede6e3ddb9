#pragma once
// The menu's second form: the company's two bar-code switches (truck computers 213, work
// computers 214), set with [Ja] / [Nej] only and written with [OK].
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/AUTOPGM1.h"

namespace vek::VEK00000 {

class EXTRA1 : public ExtraForm {
  Q_OBJECT
 public:
  EXTRA1();

  QLabel* Label33 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLineEdit* TxtTkod = nullptr;
  QLineEdit* TxtAkod = nullptr;
  QPushButton* CmdJkod = nullptr;
  QPushButton* CmdNkod = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdInfo = nullptr;

  void Form_Load() override;
  void CmdExit_GotFocus();
  void TxtTkod_GotFocus();
  void TxtAkod_GotFocus();
  void CmdJkod_Click();
  void CmdNkod_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdKlar_LostFocus();
  void CmdInfo_GotFocus();
  void CmdInfo_Click();
  void CmdExit_Click();

  void EXTRA1_CheckTruckCode();
  void EXTRA1_CheckWorkCode();
  void EXTRA1_ShowCompany();
  void EXTRA1_TakeCodes();
  void EXTRA1_LockCodeFields();
  void EXTRA1_UnlockCodeFields();
  void EXTRA1_DisableButtons();
  void EXTRA1_EnableClose();
  void VEK00000_SaveBarcodeSwitches();

 private:
  void SetCode(const QString& value);
  int codeInWork_ = 0;  // 1 truck computers, 2 work computers
  short status_ = 0;
};

}  // namespace vek::VEK00000
