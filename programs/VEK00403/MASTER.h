#pragma once
// The load order: the loading list of a range of delivery notes of one specification,
// printed as "LASTORDER". One source built twice: VEK00403 for customer deliveries (started
// by and going back to VEK00401), VEK00404 for contract deliveries (VEK00402), which also
// shows the contract, the call-off and the work name. The program only reads.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>

#include "frame/MainForm.h"

namespace vek::VEK00403 {

enum class Side { Customer, Contract };

// VEK00404 is the contract side; every other name the customer side.
Side SideOf(const QString& programName);
Side BuildSide();

class MASTER : public MainForm {
  Q_OBJECT
 public:
  explicit MASTER(Side side);

  QLabel* RubText = nullptr;
  QLabel* RubNamn = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* LblSnmr = nullptr;
  QLabel* Label = nullptr;
  QLabel* LblLftat = nullptr;
  QLabel* LedLdkod = nullptr;
  QLabel* LblLdkod = nullptr;
  QLabel* LedKgrpp = nullptr;
  QLabel* LblKgrpp = nullptr;
  QLabel* LedKnrid = nullptr;
  QLabel* LblKnrid = nullptr;
  QLabel* Label27 = nullptr;
  QLabel* LblKnamn = nullptr;
  // Contract side only (null on the customer side).
  QLabel* Label39 = nullptr;
  QLabel* LblKnmr = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* LblAnmr = nullptr;
  QLabel* Label40 = nullptr;
  QLabel* LblAnamn = nullptr;
  QLabel* Label7 = nullptr;
  QLineEdit* TxtFom1 = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* TxtTom1 = nullptr;
  QComboBox* CboPrnt = nullptr;
  QLabel* HlpText1 = nullptr;
  QLabel* HlpText2 = nullptr;
  QLabel* HlpText3 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* LblIndex = nullptr;
  QLabel* LblAntal = nullptr;
  QLabel* LblPage = nullptr;
  QLabel* LblLine = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* LblVisas = nullptr;
  QPushButton* CmdHelp = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdBryt = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  void TxtFom1_GotFocus();
  void TxtFom1_Change();
  void TxtFom1_KeyPress(int keyAscii);
  void TxtFom1_LostFocus();
  void TxtTom1_GotFocus();
  void TxtTom1_Change();
  void TxtTom1_KeyPress(int keyAscii);
  void TxtTom1_LostFocus();
  void CboPrnt_GotFocus();
  void CboPrnt_Change();
  void CboPrnt_KeyPress(int keyAscii);
  void CboPrnt_LostFocus();
  void CmdHelp_GotFocus();
  void CmdHelp_Click();
  void CmdHelp_LostFocus();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdExit_GotFocus();

  void VEK00404_SetInitialState();
  void VEK00404_LockPrintControls();
  void VEK00404_OpenFiles(short& status);
  void VEK00404_ReadSpecificationHeads(short& status);
  void VEK00404_EnableToField();
  void VEK00404_AssignPrinterAndEnableOk();

  // The load-order document (LoadOrder.cpp).
  void VEK00404_PreScanDeliveryNotes(short& count);
  void VEK00404_PrintLoadOrder(short& count);
  void VEK00404_PrintLoadOrderHead(short& status);
  void VEK00404_PrintLoadOrderLines(short& status);
  void VEK00404_AdvanceLine(short& status);
  void VEK00404_ReadLinkedPackage(QString& key, QString& description, short& status);

  Side side() const { return side_; }
  // The program this build goes back to.
  QString Caller() const { return side_ == Side::Contract ? "VEK00402" : "VEK00401"; }

  // The form state.
  QString specNumber;
  QString customerCountry, customerGroup, customerIdentity;
  QString customerName;
  QString contractNumber, callOffNumber;
  QString workName;
  QString lengthTable;
  QString lowestNote = "99";
  QString highestNote = "00";
  short preScanCount = 0;
  short printCount = 0;
  short status = 0;
  short groupCounter = 0;
  QString workKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetFieldText(QLineEdit* field, const QString& text);
  void LeaveField(QLineEdit* field, const QString& fallback);
  // The walk of the notes and positions of the range: the note step before a note's
  // positions, the position step after each position read; a step answering false stops
  // the walk. 0 walked to the end, 1 a position could not be read, 2 a step stopped it.
  int WalkRange(const std::function<bool()>& noteStep, const std::function<bool()>& positionStep);
  // Ends the document as stopped, so that its pages come out and the frame's print state resets.
  void EndStopped();
  Side side_;
};

}  // namespace vek::VEK00403
