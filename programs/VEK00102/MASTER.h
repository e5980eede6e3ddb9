#pragma once
// VEK00102, the customer selection: the customer step of the customer-delivery chain. The user
// chooses a customer of the handed-over country and group, may add a work name (up to 15
// digits), and hands both on to the delivery specification VEK00103.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"

namespace vek::VEK00102 {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QComboBox* CboKund = nullptr;
  QComboBox* CboNamn = nullptr;
  QComboBox* CboGata = nullptr;
  QComboBox* CboPost = nullptr;
  QComboBox* CboLand = nullptr;
  QComboBox* CboTele = nullptr;
  QLineEdit* TxtIdet = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;
  QPushButton* CmdSudda = nullptr;
  QPushButton* CmdKlar = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblLnamn = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblGnamn = nullptr;
  QLabel* LblRader = nullptr;
  QLabel* LblIndex = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label24 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void CboKund_GotFocus();
  void CboKund_Change();
  void CboKund_KeyPress(int keyAscii);
  void CboKund_LostFocus();
  void TxtIdet_GotFocus();
  void TxtIdet_Change();
  void TxtIdet_KeyPress(int keyAscii);
  void CboNamn_GotFocus();
  void CboGata_GotFocus();
  void CboPost_GotFocus();
  void CboLand_GotFocus();
  void CboTele_GotFocus();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdNmr_Click(int index);
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  void VEK00102_ResetControls();
  void VEK00102_ReadGroup(const QString& countryCode, const QString& groupCode, short& status);
  void VEK00102_FillCustomerList(const QString& countryCode, const QString& groupCode, short& count);
  void VEK00102_CheckTypedIdentity(const QString& enteredIdentity);
  void VEK00102_CheckCustomer();
  void VEK00102_ReadCustomer(const QString& countryCode, const QString& groupCode, short& status);
  void VEK00102_ShowListEntry(int index);
  void VEK00102_CheckTypedWorkName();
  void VEK00102_CheckWorkName();
  void VEK00102_EnterCustomerMode();
  void VEK00102_EnableNumberPad();
  void VEK00102_LockInputs();

  // The form fields.
  short mode = 1;  // 1 the customer box is the entry box, 2 the work-name box
  QString countryCode = "  ";
  QString groupCode = "   ";
  QString customerIdentity = QString(15, QChar(' '));
  int firstIndex = 0;
  int lastIndex = 0;
  int currentIndex = 0;
  short steppingFlag = 0;
  short status = 0;  // of the last customer check: 0 accepted

 private:
  std::array<QComboBox*, 6> Lists() const { return {CboKund, CboNamn, CboGata, CboPost, CboLand, CboTele}; }
  std::array<QComboBox*, 5> DetailLists() const { return {CboNamn, CboGata, CboPost, CboLand, CboTele}; }
  int IdentityLength() const;
  bool WorkNameRefused();
  void ShowWorkNameRequired();
  bool showingEntry_ = false;
};

}  // namespace vek::VEK00102
