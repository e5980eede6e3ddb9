#pragma once
// VEK00207, the third contract-position step: the dimension and the units. The thickness and
// width are picked from the dimension register's lists for the product codes of step 2 and
// the dimension is checked; then the quantity unit, the price unit and the decimals of the
// quantity. [Nästa] hands everything on to the packaging step VEK00208, [ÅTER] goes back to
// the position number VEK00205. It writes no record.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek::VEK00207 {

constexpr short kCompanyChannel = 1;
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

// The quantity and price units, in the order of their one-character codes "0" to "4".
inline const QStringList kUnits = {"ST", "LM", "M2", "M3", "PK"};

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKtnmr = nullptr;
  QLabel* LblArnmr = nullptr;
  QLabel* LblKpnmr = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblTskod = nullptr;
  QLabel* LblKtkod = nullptr;
  QLabel* LblUfkod = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblTsnmn = nullptr;
  QLabel* LblKtnmn = nullptr;
  QLabel* LblUfnmn = nullptr;
  QLabel* LblFtnmn = nullptr;
  QLabel* LblTjock = nullptr;
  QLabel* LblBredd = nullptr;
  QComboBox* CboTjck = nullptr;
  QComboBox* CboBrdd = nullptr;
  QComboBox* CboKod1 = nullptr;  // quantity unit
  QComboBox* CboKod2 = nullptr;  // price unit
  QLineEdit* TxtDkod = nullptr;  // decimals
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdKlar = nullptr;   // [Nästa]
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdInfo = nullptr;   // [!]

  void Form_Load() override;
  void CmdExit_Click() override;

  void CboTjck_GotFocus();
  void CboBrdd_GotFocus();
  void CboKod1_GotFocus();
  void CboKod2_GotFocus();
  void TxtDkod_GotFocus();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdSpara_Click();
  void CmdNmr_Click(int index);
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdExit_GotFocus();
  void CmdInfo_Click() {}

  void VEK00207_OpenFiles(short& status);
  void VEK00207_ReadContract(short& status);
  void VEK00207_CheckDimension(short& status);
  void VEK00207_PassDimensionOn();

  // The screen's values, for tests.
  short Step() const { return step_; }
  int ListIndex() const { return index_; }
  QString Thickness() const { return thickness_; }
  QString Width() const { return width_; }
  QString Dimension() const { return dimension_; }
  QString QuantityUnit() const { return quantityUnit_; }
  QString PriceUnit() const { return priceUnit_; }
  QString Decimals() const { return decimals_; }

 private:
  QString CompanyCode() const;
  // Enabled in that colour, the focus-text lock released and focused; a box that kept the focus
  // (the accept by [ENTER]) is entered again.
  void Refocus(QWidget* control, quint32 backColor);
  void SetBoxLocked(QComboBox* box, const QString& text);
  void ResetButtons();
  void EnterStep(short step, const QString& hint);
  void OfferList(QComboBox* box);
  QComboBox* StepBox() const;
  bool ReadName(const QString& key, short channel, void (*unpack)());

  QString contract_, callOff_, position_;
  QString callOffCode_;  // the head's 928:1 as read; blank until then
  QString species_, quality_, execution_, moisture_;
  QString thickness_, width_, dimension_;
  QString quantityUnit_, priceUnit_, decimals_;
  short step_ = 0;
  int index_ = 0;
  int highIndex_ = -1;
};

}  // namespace vek::VEK00207
