#pragma once
// VEK00206, the second contract-position step: the position's product codes, asked in the
// order species, quality, execution and moisture. Each is keyed, typed or picked from its list
// and looked up before the next is asked; [Nästa] hands the four codes on to the dimension
// step VEK00207, [ÅTER] goes back to the position number VEK00205. It writes no record.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek::VEK00206 {

constexpr short kCompanyChannel = 1;
constexpr short kContractChannel = 3;
constexpr short kCallOffChannel = 4;
constexpr short kCustomerChannel = 5;
constexpr short kExtraChannel = 6;
constexpr short kSpeciesChannel = 7;
constexpr short kQualityChannel = 8;
constexpr short kExecutionChannel = 9;
constexpr short kMoistureChannel = 10;
constexpr short kVariantChannel = 11;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblKtnmr = nullptr;
  QLabel* LblKpnmr = nullptr;
  QLabel* LblArnmr = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblDatum = nullptr;
  QLineEdit* TxtTskd = nullptr;
  QComboBox* CboTskd = nullptr;
  QLineEdit* TxtKtkd = nullptr;
  QComboBox* CboKtkd = nullptr;
  QComboBox* CboUfkd = nullptr;
  QLineEdit* TxtUfkd = nullptr;  // hidden: the execution code taken from the list
  QLineEdit* TxtFtkd = nullptr;
  QComboBox* CboFtkd = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* CmdKlar = nullptr;   // [Nästa]
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdInfo = nullptr;   // [!]

  void Form_Load() override;
  void CmdExit_Click() override;

  void TxtTskd_GotFocus();
  void TxtTskd_Change();
  void TxtKtkd_GotFocus();
  void TxtKtkd_Change();
  void CboUfkd_GotFocus();
  void CboUfkd_Change();
  void TxtFtkd_GotFocus();
  void TxtFtkd_Change();
  void CboList_GotFocus(QComboBox* list);
  // [ENTER] in a list: an empty choice is refused, else its code is taken.
  void CboList_KeyPress(QComboBox* list);
  void CboList_Change(QComboBox* list);
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdNmr_Click(int index);
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdExit_GotFocus();
  void CmdInfo_Click() {}

  void VEK00206_OpenFiles(short& status);
  void VEK00206_ReadContract(short& status);
  void VEK00206_CheckSpecies();
  void VEK00206_AcceptQuality();
  void VEK00206_AcceptExecution();
  void VEK00206_AcceptMoisture();
  void VEK00206_TakeCodeFromList(QComboBox* list);
  void VEK00206_ShowListItem(int index);
  void VEK00206_PassCodesOn();

  // The screen's values, for tests.
  short EntryState() const { return entryState_; }
  int ListIndex() const { return index_; }
  QString Species() const { return species_; }
  QString Quality() const { return quality_; }
  QString Execution() const { return execution_; }
  QString Moisture() const { return moisture_; }

 private:
  QString CompanyCode() const;
  void SetLocked(QLineEdit* field, const QString& text);
  void SetListLocked(QComboBox* list, const QString& text);
  void DisableButtons();
  void EnterList(QComboBox* list, short state);
  void EnterSpecies();
  // Enabled (white), the focus-text lock released and focused; a field that kept the focus (the
  // pad and [Rensa] take none) is entered again.
  void Refocus(QWidget* control);
  void AcceptTyped();
  QLineEdit* CodeField() const;
  QComboBox* CodeList() const;
  int CodeLength() const;

  QString contract_, callOff_, position_;
  QString callOffCode_;  // the head's 928:1; blank until the head is read
  QString species_, quality_, execution_, moisture_;
  short entryState_ = 0;
  int index_ = 0;
  int highIndex_ = -1;
  bool firstPress_ = false;
};

}  // namespace vek::VEK00206
