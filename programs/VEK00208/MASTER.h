#pragma once
// VEK00208, the fourth contract-position step: packaging. It shows the contract, its customer
// and the product with its dimension, takes the package type, package packaging and bundle
// packaging from their lists and the number of bundles, and on [Nästa] inserts the new
// contract position and hands it on to VEK00209. [ÅTER] goes back to the dimension step.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"
#include "programs/VEK00208/PositionStep.h"

namespace vek::VEK00208 {

constexpr short kCompanyChannel = 1;
constexpr short kShippingChannel = 2;
constexpr short kContractChannel = 3;
constexpr short kCallOffChannel = 4;
constexpr short kCustomerChannel = 5;
constexpr short kExtraChannel = 6;
constexpr short kPositionChannel = 7;
constexpr short kSpeciesChannel = 8;
constexpr short kQualityChannel = 9;
constexpr short kExecutionChannel = 10;
constexpr short kMoistureChannel = 11;
constexpr short kVariantChannel = 12;
constexpr short kDimensionChannel = 13;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKtnmr = nullptr;
  QLabel* LblKpnmr = nullptr;
  QLabel* LblArnmr = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblTskod = nullptr;
  QLabel* LblTsnmn = nullptr;
  QLabel* LblKtkod = nullptr;
  QLabel* LblKtnmn = nullptr;
  QLabel* LblUfkod = nullptr;
  QLabel* LblUfnmn = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblFtnmn = nullptr;
  std::array<QLabel*, 3> LblTjock{};  // 1 nominal, 2 actual
  std::array<QLabel*, 3> LblBredd{};
  QLabel* LblEhkod = nullptr;
  QLabel* LblPrkod = nullptr;
  QLabel* LblDmkod = nullptr;
  QComboBox* CboPtyp = nullptr;
  QComboBox* CboEtyp = nullptr;
  QComboBox* CboBtyp = nullptr;
  QLineEdit* TxtBant = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdKlar = nullptr;   // [Nästa]

  void Form_Load() override;
  void CmdExit_Click() override;

  void CboList_GotFocus(QComboBox* list);
  void TxtBant_GotFocus();
  void TxtBant_Change();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdNmr_Click(int index);
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  void VEK00208_InitControls();
  void VEK00208_DisableButtons();
  void VEK00208_OpenFiles(short& status);
  void VEK00208_ReadContract(short& status);
  void VEK00208_CheckDimension(short& status);
  void VEK00208_ShowListEntry(int position);
  void VEK00208_CheckPackageType();
  void VEK00208_CheckPackagePackaging();
  void VEK00208_CheckBundlePackaging();
  void VEK00208_OfferNext();
  void VEK00208_PassPackagingOn();
  void VEK00208_InsertContractPosition(short& status);
  void VEK00208_FillContractPosition();

  // The screen's values, for tests.
  short CurrentField() const { return field_; }
  int ListPosition() const { return position_index_; }
  QString Language() const { return language_; }

 private:
  QString CompanyCode() const;
  QComboBox* FieldList() const;
  // Enabled (white), the focus-text lock released and focused; a field that kept the focus (the
  // pad and [Rensa] take none) is entered again.
  void Refocus(QWidget* control);
  void AfterCheck(QComboBox* list, short status);

  positionstep::Received received_;
  QString callOffCode_;
  QString language_;
  short field_ = 0;
  int position_index_ = 0;
  int highIndex_ = -1;
};

}  // namespace vek::VEK00208
