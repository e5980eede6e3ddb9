#pragma once
// VEK00200, the contract and call-off selection: the head of the contract-delivery chain.
// It lists the company's current contracts (rewriting each listed head from the customer
// register), lets the user choose a contract and, for a contract delivered through call-offs,
// one of its call-offs, completes the contract's index files and hands the choice to the
// contract-side delivery specification VEK00201.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek::VEK00200 {

// The channels the files are opened on.
constexpr short kCompanyChannel = 1;
constexpr short kContractChannel = 2;
constexpr short kCustomerIndexChannel = 3;
constexpr short kCallOffChannel = 4;
constexpr short kPositionChannel = 5;
constexpr short kPositionIndexChannel = 6;
constexpr short kCallOffPositionChannel = 7;
constexpr short kCallOffIndexChannel = 8;
constexpr short kOrderIndexChannel = 9;
constexpr short kCustomerChannel = 10;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLineEdit* TxtKnmr = nullptr;
  QComboBox* CboKnmr = nullptr;
  QLineEdit* TxtAnmr = nullptr;
  QComboBox* CboAnmr = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* CmdKlar = nullptr;   // [Nästa]
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdInfo = nullptr;   // [!]
  QLabel* LblAntal = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblIndex = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblPnamn = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblDagen = nullptr;
  QLabel* LblVecka = nullptr;
  QLabel* LblPosar = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void TxtKnmr_GotFocus();
  void TxtKnmr_Change();
  void TxtKnmr_LostFocus();
  void TxtAnmr_GotFocus();
  void TxtAnmr_Change();
  void TxtAnmr_LostFocus();
  void CboKnmr_GotFocus();
  void CboKnmr_Change();
  void CboKnmr_LostFocus();
  void CboAnmr_GotFocus();
  void CboAnmr_Change();
  void CboAnmr_LostFocus();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdExit_GotFocus();
  void CmdInfo_Click() {}

  void VEK00200_OpenFiles(short& status);
  void VEK00200_ListContracts(short& count);
  void VEK00200_ShowContractHead(short& status);
  void VEK00200_CheckContract();
  void VEK00200_ListCallOffs(short& count);
  void VEK00200_ShowCallOffHead(short& status);
  void VEK00200_CheckCallOff();
  void VEK00200_ShowListEntry(int index);
  void VEK00200_CopyCustomerAddress();
  void VEK00200_TakeListedContract();
  void VEK00200_TakeListedCallOff();
  void VEK00200_TypeContractDigits();
  void VEK00200_TypeCallOffDigits();
  void VEK00200_ClearHeadLabels(short group);
  void VEK00200_DisableButtons();
  void VEK00200_DisableInputs();

  // The screen's values, for tests.
  short Mode() const { return mode_; }
  short ContractCount() const { return contractCount_; }
  short CallOffCount() const { return callOffCount_; }
  int ListIndex() const { return listIndex_; }
  const QString& ChosenContract() const { return chosenContract_; }
  const QString& ChosenCallOff() const { return chosenCallOff_; }
  // True when a failed rewrite ended the listing.
  bool ListingFailed() const { return listingFailed_; }

 private:
  QString CompanyCode() const;
  void SetLocked(QLineEdit* field, const QString& text);
  void SetListLocked(QComboBox* list, const QString& text);
  // Moves the focus to the control; when it has it already its focus handler runs again.
  void BackToContractInput();
  void BackToCallOffInput();
  void TypedDigits(QLineEdit* field, int length);
  void KeyPressed(QWidget* control);

  short mode_ = 1;
  short contractCount_ = 0;
  short callOffCount_ = 0;
  int listIndex_ = 0;
  int lowIndex_ = 0;
  int highIndex_ = -1;
  short steppingStarted_ = 0;
  QString chosenContract_;
  QString chosenCallOff_ = "000";
  short status_ = 0;
  bool headFound_ = false;
  bool listingFailed_ = false;
};

}  // namespace vek::VEK00200
