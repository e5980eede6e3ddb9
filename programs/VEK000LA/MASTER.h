#pragma once
// The length count: the piece counts per length of one stored package, or one fixed length
// with its total, keyed on the number pad and saved back under the package's record lock.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "frame/MainForm.h"
#include "records/WUT/PackageRecord.h"

namespace vek::VEK000LA {

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLabel* RubNamn = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblTbkod = nullptr;
  QLabel* LblPaket = nullptr;
  QLabel* LblSufix = nullptr;
  QLabel* LblTskod = nullptr;
  QLabel* LblFkod = nullptr;
  QLabel* LblKkod = nullptr;
  QLabel* LblTjock = nullptr;
  QLabel* LblBredd = nullptr;
  QLabel* LblVolym = nullptr;
  QLabel* LblKtkod = nullptr;
  QLabel* LblXnamn = nullptr;
  QLabel* LblUfkod = nullptr;
  QLabel* LblVnamn = nullptr;
  QLabel* LblUnamn = nullptr;
  QLabel* LblFtkod = nullptr;
  QLabel* LblYnamn = nullptr;
  std::array<QLabel*, 14> LblLangd{};       // LblLängd(1) .. (14): the length of row r
  std::array<QLineEdit*, 45> TxtAntal{};    // TxtAntal(1) .. (45), slot k at [k - 1]
  QLineEdit* TxtFlngd = nullptr;
  QLineEdit* TxtTotal = nullptr;
  // Hidden working fields.
  QLineEdit* TxtNtjk = nullptr;
  QLineEdit* TxtNbrd = nullptr;
  QLineEdit* TxtAtjk = nullptr;
  QLineEdit* TxtAbrd = nullptr;
  QLineEdit* TxtTlngd = nullptr;
  QLineEdit* TxtKorta = nullptr;
  QLineEdit* TxtKlngd = nullptr;
  QLineEdit* TxtNvol = nullptr;
  QLineEdit* TxtNyta = nullptr;
  QLineEdit* TxtAvol = nullptr;
  QLineEdit* TxtAyta = nullptr;
  QPushButton* CmdUpp = nullptr;
  QPushButton* CmdNer = nullptr;
  QPushButton* CmdSpara = nullptr;
  QPushButton* CmdSudda = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdBryt = nullptr;

  QString CompanyCode;
  QString PackageNumber;
  QString Suffix;
  QString StoreLetter;
  short PackageChannel = 0;
  QString LinkedSpecNo;
  QString LengthCutFlag;
  QString FreeCutFlag;
  QString SplitCode;
  QString SpeciesMode;
  QString SpeciesCode, QualityCode, ExecutionCode, MoistureCode;
  QString NominalThickness, NominalWidth, ActualThickness, ActualWidth;
  short InputKind = 0;  // 0 none, 1 fixed length, 2 total, 3 a count field
  short CurrentSlot = 1;
  short FirstSlot = 1;
  short LastSlot = 42;
  QString PreviousValue;
  short CountWidth = 4;
  short status = 0;
  QString StartDate;

  QLineEdit* Antal(int slot) const { return TxtAntal[slot - 1]; }

  void Form_Load() override;
  void CmdExit_GotFocus();
  void CmdExit_Click() override;

  void VEK000LA_OpenFiles(short& status);
  void VEK000LA_ReadPackageCounts(const QString& key, const QString& storeLetter, short& status);
  void VEK000LA_ShowMlPackage();
  void VEK000LA_ShowFlPackage();
  void VEK000LA_ShowHlPackage();
  void VEK000LA_ShowPackageCodes(short& status);
  void VEK000LA_ReadVariantName(QString& name, short& status);
  void VEK000LA_ReleasePackage();
  void VEK000LA_InitialState();
  void VEK000LA_ShowLengthLabels();
  void VEK000LA_FreezeFields(short kind);
  void VEK000LA_DisableButtons();
  void VEK000LA_DisablePad();
  void VEK000LA_EnablePad();

  void TxtFlngd_GotFocus();
  void TxtFlngd_Change();
  void TxtFlngd_KeyPress(int keyAscii);
  void TxtFlngd_LostFocus();
  void TxtTotal_GotFocus();
  void TxtTotal_Change();
  void TxtTotal_KeyPress(int keyAscii);
  void TxtTotal_LostFocus();
  void TxtAntal_GotFocus(short slot);
  void TxtAntal_Change(short slot);
  void TxtAntal_KeyPress(short slot, int keyAscii);
  void TxtAntal_LostFocus(short slot);
  void VEK000LA_CheckFixedLengthInput();
  void VEK000LA_CheckTotalInput();
  void VEK000LA_AcceptFixedLength();
  void VEK000LA_CheckFixedLength();
  void VEK000LA_AcceptTotal();
  void VEK000LA_AcceptCount(short slot);
  void VEK000LA_AcceptCountAndStep(short& slot);
  void VEK000LA_GoToSlot(short& slot);
  void VEK000LA_EnableFields();
  void VEK000LA_SaveLengthCounts(const QString& key, const QString& storeLetter, short& status);
  void VEK000LA_StoreMlPackage();
  void VEK000LA_StoreFlPackage();
  void VEK000LA_StoreHlPackage();

  void CmdNmr_Click(int digit);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();

 private:
  void ShowPackage(PackageStore store);
  void StorePackage(PackageStore store);
  // 1 with a three-column length table, 3 with a one-column one.
  short Step() const;
  void FocusTo(QWidget* widget);
  void SetText(QLineEdit* field, const QString& text);
  // The field being keyed, taken as its accept takes it but without moving on; false when
  // refused, the input then back in it.
  bool TakeFieldInEntry();
  // The keys of a count field: [ENTER] goes on, [ESC] steps down.
  bool TxtAntal_KeyDown(short slot, const QKeyEvent& key);
  // Entering this control first takes the field being keyed: false when that was refused.
  bool EntryTakenFirst(QWidget* control);
  // Totals of a package without pieces: zero, not the values of an earlier count.
  void ZeroTotalsWithoutPieces();
  // The accept of a count without moving on; false when a volume went over the limit.
  bool TakeCount(short slot);
  bool TakeFixedLength();
  bool TakeTotal();
};

}  // namespace vek::VEK000LA
