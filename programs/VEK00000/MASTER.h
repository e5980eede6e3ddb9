#pragma once
// The suite's menu: seven chain buttons, the menus of two neighbouring systems, the
// company's bar-code settings, the bar-code test program, information and the log-off.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

#include "frame/MainForm.h"

namespace vek::VEK00000 {

class EXTRA1;

// Texts of the two neighbouring systems' buttons.
struct OtherSystem {
  const char* code;
  const char* description;  // upper case, words joined by hyphens, at most 30 characters
};
extern const OtherSystem kSystemZEV;
extern const OtherSystem kSystemQOB;
// The maker name handed to another system's menu.
extern const char* const kMakerText;
// What each chain button starts, shown beside it (LblCmd001 .. LblCmd007).
extern const char* const kChainTexts[7];

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();
  ~MASTER() override;

  QPushButton* Cmd001 = nullptr;
  QPushButton* Cmd002 = nullptr;
  QPushButton* Cmd003 = nullptr;
  QPushButton* Cmd004 = nullptr;
  QPushButton* Cmd005 = nullptr;
  QPushButton* Cmd006 = nullptr;
  QPushButton* Cmd007 = nullptr;
  QGroupBox* FraNR1 = nullptr;
  QPushButton* CmdZEV = nullptr;
  QPushButton* CmdQOB = nullptr;
  QPushButton* CmdEdit = nullptr;
  QPushButton* CmdProg = nullptr;
  QPushButton* CmdInfo = nullptr;
  QPushButton* CmdHide = nullptr;
  QLabel* LblTimer = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblArb = nullptr;
  QLabel* LblPgm = nullptr;
  QLabel* LblReg = nullptr;
  QLabel* LblKod = nullptr;
  QLabel* LblPfx = nullptr;

  // The settings form, created on the first [VÅRD].
  EXTRA1* Extra1() const { return extra1_.get(); }

  void Form_Load() override;
  void CmdExit_Click() override;
  void TidVisa_Timer() override;

  void CmdNnn_GotFocus(int n);
  void CmdNnn_LostFocus(int n);
  // [ZEV] and [QOB]: the other system's hint.
  void CmdSystem_GotFocus(QPushButton* button);
  void Cmd001_Click();
  void CmdNnn_Click(int n);
  void CmdZEV_Click();
  void CmdQOB_Click();
  void CmdEdit_Click();
  void CmdProg_Click();
  void CmdInfo_Click();
  void CmdExit_GotFocus();
  void FraNR1_Click();
  void CmdHide_GotFocus();

  void VEK00000_PrepareForm();
  void VEK00000_DisableButtons();
  void VEK00000_EnableButtons();
  void VEK00000_StartProgram(const QString& part3, const QString& part2);
  void VEK00000_StartOtherSystem(const QString& systemCode, const QString& description);
  void VEK00000_CloseOrLogOff();

 private:
  void StartOtherSystem(const OtherSystem& system);
  std::array<QPushButton*, 7> ChainButtons() const;

  QString part3_;  // "001" .. "007" of the chosen chain
  QString part2_;  // "00", or button 1's choice by the company's switches
  short status_ = 0;
  QString testProgramPath_;
  std::unique_ptr<EXTRA1> extra1_;
};

}  // namespace vek::VEK00000
