#pragma once
// The package change: one stored package of the store M, F or H, chosen by its barcode or by
// its number and suffix, read under a record lock and shown; its dimensions and codes saved
// back with its sort-index entry moved to the new product, or the package released.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"
#include "records/WUT/PackageRecord.h"

namespace vek::VEK000VP {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLabel* RubNamn = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLineEdit* TxtPnmr = nullptr;
  QComboBox* CboSfix = nullptr;
  QLineEdit* TxtSkod = nullptr;
  QLabel* LblIndex = nullptr;
  QLabel* LblTskod = nullptr;
  QLabel* LblFkod = nullptr;
  QLabel* LblKkod = nullptr;
  QLineEdit* TxtNtjk = nullptr;
  QLineEdit* TxtNbrd = nullptr;
  QLineEdit* TxtAtjk = nullptr;
  QLineEdit* TxtAbrd = nullptr;
  QComboBox* CboKtkd = nullptr;
  QLabel* LblXnamn = nullptr;
  QComboBox* CboUfkd = nullptr;
  QLabel* LblUnamn = nullptr;
  QLabel* LblVnamn = nullptr;
  QComboBox* CboFtkd = nullptr;
  QLabel* LblYnamn = nullptr;
  std::array<QLabel*, 3> LblLangd{};  // LblLängd(1) .. (3): shortest, longest, fixed length
  QLabel* LblSnmmr = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* ImageNr1 = nullptr;
  QPushButton* CmdMval = nullptr;
  QPushButton* CmdFval = nullptr;
  QPushButton* CmdHval = nullptr;
  QPushButton* CmdFpgm = nullptr;
  QPushButton* CmdApgm = nullptr;
  QPushButton* CmdBryt = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;
  QPushButton* CmdSudda = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdDot = nullptr;

  // Form state, named as every part of the program names it.
  QString WorkText;
  QString CompanyCode;
  QString LengthTableId;
  QString StoreLetter;
  QString PlaningFlag = "N";
  QString PackageNumber;
  QString Suffix;
  short status = 0;
  short CurrentField = 0;
  short PackageChoiceOpen = 1;
  short ListFirst = 0;
  short ListLast = 0;
  short ListPosition = 0;
  short SteppingStarted = 0;
  short ListCount = 0;
  short PackageChannel = 0;
  // The package as read.
  QString SpeciesCode, QualityCode, ExecutionCode, MoistureCode;
  QString NominalThickness, NominalWidth, ActualThickness, ActualWidth;
  QString FixedLength, SpecificationNumber, LinkDate, FreeCutFlag, LengthCutFlag;
  QString VariantCode;
  QString SpeciesMode;
  // The dimension field being keyed.
  QString PreviousDimension;
  short DimensionDecimals = 1;
  short DimensionLength = 5;

  void Form_Load() override;
  // [STÄNG]: the shown package released, every channel closed, the end.
  void CmdExit_Click() override;

  void TxtSkod_GotFocus();
  void TxtSkod_Change();
  void VEK000VP_CheckScannedStore(short& status);
  void TxtPnmr_GotFocus();
  void TxtPnmr_Change();
  void VEK000VP_CheckPackageNumberInput();
  void TxtPnmr_KeyPress(int keyAscii);
  void TxtPnmr_LostFocus();
  void VEK000VP_ListPackageSuffixes();
  void CboSfix_GotFocus();
  void CboSfix_Change();
  void VEK000VP_CheckSuffixInput(const QString& text);
  void CboSfix_KeyPress(int keyAscii);
  void CboSfix_LostFocus();
  void VEK000VP_ReadChosenPackage();
  void CmdMval_Click();
  void CmdFval_Click();
  void CmdHval_Click();
  void VEK000VP_ReadyForPackage();

  // The dimension fields, by field number 2 (TxtNtjk) to 5 (TxtAbrd).
  void TxtDimension_GotFocus(short field);
  void TxtDimension_Change(short field);
  void TxtDimension_KeyPress(short field, int keyAscii);
  void TxtDimension_LostFocus(short field);
  void VEK000VP_CheckDimensionInput(short field);
  void VEK000VP_AcceptDimension(short field);

  // The code boxes, by field number 6 (CboKtkd), 7 (CboUfkd), 8 (CboFtkd).
  void CboCode_GotFocus(short field);
  void CboCode_Change(short field);
  void CboCode_KeyPress(short field, int keyAscii);
  void CboCode_LostFocus(short field);
  void VEK000VP_CheckQualityInput();
  void VEK000VP_CheckExecutionInput();
  void VEK000VP_CheckMoistureInput();
  void VEK000VP_AcceptQualityCode();
  void VEK000VP_AcceptExecutionCode();
  void VEK000VP_AcceptMoistureCode();

  // Number pad and command buttons.
  void CmdDot_Click();
  void CmdUpp_Click();
  void CmdNer_Click();
  void VEK000VP_ShowListEntry(short position);
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdApgm_GotFocus();
  void CmdFpgm_GotFocus();
  void CmdFpgm_Click();
  void CmdApgm_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdExit_GotFocus();

  void VEK000VP_OpenFiles(short& status);
  void VEK000VP_FillSuffixListM(short& count);
  void VEK000VP_FillSuffixListF(short& count);
  void VEK000VP_FillSuffixListH(short& count);
  void VEK000VP_ReadPackage(const QString& packageKey, const QString& storeLetter, short& status);
  void VEK000VP_ShowPackage(short& status);
  void VEK000VP_ReadVariantName(QString& name, short& status);
  void VEK000VP_TakePackageFieldsM();
  void VEK000VP_TakePackageFieldsF();
  void VEK000VP_TakePackageFieldsH();
  void VEK000VP_SavePackage(const QString& storeLetter, short& status);
  void VEK000VP_PutScreenFieldsM();
  void VEK000VP_PutScreenFieldsF();
  void VEK000VP_PutScreenFieldsH();
  void VEK000VP_ReleasePackage(short channel);

  void VEK000VP_SetInitialState();
  void VEK000VP_LockOtherFields(short field);
  void VEK000VP_UnlockEditFields();
  void VEK000VP_EnablePackageChoice();
  void VEK000VP_EnableNumberPad();
  void VEK000VP_ClearShownPackage();
  void VEK000VP_DisableCommands();
  void VEK000VP_DisableNumberPad();

 private:
  void PressStore(QPushButton* button, const char* heading, const char* letter, const char* planing);
  void CheckCodeInput(short field);
  void AcceptCode(short field);
  // The field that takes pad digits for the current field, and how many it takes.
  QLineEdit* PadField() const;
  int PadLimit() const;
  void FillSuffixList(PackageStore store, short channel, short& count);
  void TakePackageFields(PackageStore store);
  void PutScreenFields(PackageStore store);
  // Field n of the edit fields 2 to 8.
  QWidget* EditField(int n) const;
  // Gives the widget the focus; its focus handler runs also when it had the focus already.
  void FocusTo(QWidget* widget);
  void ShowText(QWidget* field, const QString& text);
};

}  // namespace vek::VEK000VP
