#pragma once
// VEK00205, the first contract-position step: the position number. It shows the contract,
// lists its positions (rebuilding the contract's price records and the head's position count
// on every refresh), takes a number typed, keyed, picked or proposed, shows or deletes an
// existing position, and hands a free number on to the next step VEK00206.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek::VEK00205 {

constexpr short kCompanyChannel = 1;
constexpr short kContractChannel = 3;
constexpr short kCallOffChannel = 4;
constexpr short kCustomerChannel = 5;
constexpr short kExtraChannel = 6;
constexpr short kPositionChannel = 7;
constexpr short kPositionIndexChannel = 8;
constexpr short kLengthChannel = 9;
constexpr short kPriceChannel = 10;
constexpr short kCallOffPositionChannel = 11;
constexpr short kCallOffIndexChannel = 12;
constexpr short kOrderIndexChannel = 13;
constexpr short kCallOffLengthChannel = 14;
constexpr short kSpeciesChannel = 15;
constexpr short kQualityChannel = 16;
constexpr short kExecutionChannel = 17;
constexpr short kMoistureChannel = 18;
constexpr short kVariantChannel = 19;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLineEdit* TxtNmmr = nullptr;
  QComboBox* CboNmmr = nullptr;
  QPushButton* CmdSudda = nullptr;  // [Rensa]
  QPushButton* CmdSpara = nullptr;  // [Klart]
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdNytt = nullptr;   // [Skapa]
  QPushButton* CmdKlar = nullptr;   // [Nästa]
  QPushButton* CmdBort = nullptr;   // [TaBort]
  QPushButton* CmdBryt = nullptr;   // [AvBryt]
  QPushButton* CmdInfo = nullptr;   // [!]
  QLabel* LblKtnmr = nullptr;
  QLabel* LblArnmr = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblAvrop = nullptr;
  QLabel* LblIndex = nullptr;
  QLabel* LblTskod = nullptr;
  QLabel* LblKtkod = nullptr;
  QLabel* LblUfkod = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblXnamn = nullptr;
  QLabel* LblUnamn = nullptr;
  QLabel* LblYnamn = nullptr;
  QLabel* LblVnamn = nullptr;
  QLabel* LblTjock = nullptr;
  QLabel* LblBredd = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void TxtNmmr_GotFocus();
  void TxtNmmr_Change();
  void TxtNmmr_LostFocus();
  void CboNmmr_GotFocus();
  void CboNmmr_Change();
  void CboNmmr_LostFocus();
  void CmdNmr_Click(int index);
  void CmdSudda_Click();
  void CmdSpara_Click();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdNytt_GotFocus();
  void CmdNytt_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdBort_GotFocus();
  void CmdBort_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdExit_GotFocus();
  void CmdInfo_Click() {}

  void VEK00205_OpenFiles(short& status);
  void VEK00205_ShowContractHead(short& status);
  void VEK00205_AllocatePositionNumber(short& count);
  void VEK00205_CheckPosition();
  void VEK00205_CheckCallOffPositions(short& count);
  void VEK00205_TakePositionFields();
  void VEK00205_ShowPositionCodes(short& status);
  void VEK00205_ReadVariantName(QString& name, short& status);
  void VEK00205_ShowListEntry(int index);
  void VEK00205_TakeListEntry();
  void VEK00205_CheckTypedNumber();
  void VEK00205_LockEntry();
  void VEK00205_ClearCodeLabels();
  void VEK00205_DisableButtons();
  void VEK00205_DeletePosition(short& status);
  void VEK00205_DeleteCallOffRecords(short& status);

  // The screen's values, for tests.
  short PositionMode() const { return positionMode_; }
  const QString& HighestPosition() const { return highestPosition_; }
  short ListCount() const { return listCount_; }
  int BrowseIndex() const { return browseIndex_; }
  // The status of the last list refresh: 0 done, 1 failed, 2 given up in a lock wait.
  short RefreshStatus() const { return refreshStatus_; }

 private:
  QString CompanyCode() const;
  QString PositionKey(const QString& number) const;
  void SetLocked(QLineEdit* field, const QString& text);
  void SetListLocked(const QString& text);
  void BackToEntry();
  void NewPosition();
  void AfterQuestion();
  void EnterEntry();
  void ReleasePosition();

  QString contract_;
  QString callOff_;
  QString callOffCode_;  // the contract head's 928:1, "J" or "N"
  QString position_;     // the number being worked on
  short positionMode_ = 0;
  bool positionLocked_ = false;
  QString highestPosition_;
  short listCount_ = 0;
  int browseIndex_ = 0;
  short browsingStarted_ = 0;
  short refreshStatus_ = 0;
  // The shown position's product as the position holds it.
  QString species_, quality_, thicknessWidth_, execution_, moisture_;
  QString nominalThickness_, nominalWidth_, actualThickness_, actualWidth_;
};

}  // namespace vek::VEK00205
