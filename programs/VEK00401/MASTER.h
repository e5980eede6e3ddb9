#pragma once
// VEK00401, the customer-delivery print: the delivery note or the delivery specification of
// a customer delivery, with 0 to 3 copies, on a chosen printer, portrait or (specification)
// landscape. The print run (PrintRun.cpp) orders the packages by product through the sort
// file, prints every pass, writes the quantities back and stamps the head.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "frame/MainForm.h"

namespace vek::VEK00401 {

// The working fields of one print run.
struct PrintRunState {
  short xmlOpen = 0;
  short copyNumber = 0;
  QString previousGroupKey;
  int sortRecordCounter = 0;
  int passPackageLines = 0;
  short groupPackageCount = 0;
  short groupLineCount = 0;
  int summaryPackageLines = 0;
  int piecesTotal = 0;
  int weightTotal = 0;
  QString moisturePercentText;  // the moisture code's 16:5, for the packing file
  QString speciesText, qualityText, moistureText, executionText, variantText;
  QString customerCountry, customerGroup, customerIdentity;
  // The head the run locked (channel and key), released on every end.
  short lockedChannel = 0;
  QString lockedKey;
  short secondLockedChannel = 0;
  QString secondLockedKey;
  // [AvBryt] answered Yes: kept here, since the readers' channel checks clear the frame's flag.
  bool aborted = false;
  // The packing file got its header and every line item of the first pass.
  bool xmlComplete = false;
  QString xmlPath;
};

class MASTER : public MainForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QLabel* RubNamn = nullptr;
  QPushButton* CmdFtyp = nullptr;
  QPushButton* CmdStyp = nullptr;
  QPushButton* CmdProg = nullptr;
  QPushButton* CmdSval = nullptr;
  QPushButton* CmdLval = nullptr;
  QPushButton* CmdBryt = nullptr;
  QPushButton* CmdKlar = nullptr;
  QPushButton* CmdSpara = nullptr;
  QPushButton* CmdSudda = nullptr;
  QPushButton* CmdInfo = nullptr;
  QPushButton* Command2 = nullptr;
  QLineEdit* TxtSnmr = nullptr;
  QLineEdit* TxtFnmr = nullptr;
  QLineEdit* TxtKant = nullptr;
  QLineEdit* TxtUkod = nullptr;
  QComboBox* CboPrnt = nullptr;
  QRadioButton* OptionS = nullptr;
  QRadioButton* OptionL = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblRtyp = nullptr;
  QLabel* LblData0 = nullptr;
  QLabel* LblFkod = nullptr;
  QLabel* Lbl1kod = nullptr;
  QLabel* Lbl2kod = nullptr;
  QLabel* Lbl3kod = nullptr;
  QLabel* LblWkod = nullptr;
  QLabel* LblValet = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblTiden = nullptr;
  QLabel* LblLftat = nullptr;
  QLabel* LblData1 = nullptr;
  QLabel* LblData2 = nullptr;
  QLabel* LblData3 = nullptr;
  QLabel* LblData4 = nullptr;
  QLabel* LblData5 = nullptr;
  QLabel* LblData6 = nullptr;
  QLabel* LblCode1 = nullptr;
  QLabel* LblCode2 = nullptr;
  QLabel* LblCode3 = nullptr;
  QLabel* LblLskod = nullptr;
  QLabel* LblLkod = nullptr;
  QLabel* LblKmkod = nullptr;
  QLabel* LblVisas = nullptr;
  QLabel* LblAntal = nullptr;
  QLabel* LblXfile = nullptr;
  QLabel* LblBfile = nullptr;
  QLabel* LblPage = nullptr;
  QLabel* LblLine = nullptr;
  QLabel* LblPrint = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label15 = nullptr;

  void Form_Load() override;
  void CmdExit_Click() override;

  // Event handlers.
  void TxtSnmr_GotFocus();
  void TxtSnmr_Change();
  void TxtSnmr_KeyPress(int keyAscii);
  void TxtFnmr_GotFocus();
  void TxtFnmr_Change();
  void TxtFnmr_KeyPress(int keyAscii);
  void TxtKant_GotFocus();
  void TxtKant_Change();
  void TxtKant_KeyPress(int keyAscii);
  void TxtKant_LostFocus();
  void CboPrnt_GotFocus();
  void CboPrnt_Change();
  void CboPrnt_KeyPress(int keyAscii);
  void CmdFtyp_Click();
  void CmdStyp_Click();
  void CmdSval_Click();
  void CmdLval_Click();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdNmr_Click(int index);
  void CmdSpara_Click();
  void CmdSudda_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdProg_Click();
  void CmdExit_GotFocus();

  // The form's procedures.
  void VEK00401_InitForm();
  void VEK00401_OpenFiles(short& result);
  void VEK00401_EnableNumberPad();
  void VEK00401_DisableNumberPad();
  void VEK00401_DisableInputs();
  void VEK00401_ClearSelection();
  void VEK00401_CheckSpecNumberDigits();
  void VEK00401_CheckSpecificationForPrint();
  void VEK00401_ReadSpecHead(short& result);
  void VEK00401_ShowHeadCodes();
  void VEK00401_ReadCustomerCodes(short& result);
  void VEK00401_AcceptDeliveryNoteNumber();
  void VEK00401_ShowDocumentTitle(const QString& code);
  void VEK00401_ChooseDocument(const QString& type);
  void VEK00401_ChooseOrientation(const QString& letter);
  void VEK00401_CheckCopiesEntry();
  void VEK00401_AssignChosenPrinter();

  // The print run.
  void VEK00401_PrintDeliveryDocument(short& result);
  void VEK00401_BuildPrintSortFile(short& result);
  void VEK00401_ReadQualityName(short& result);
  void VEK00401_ReadMoistureText(short& result);
  void VEK00401_ReadSpeciesName(short& result);
  void VEK00401_ReadExecutionAndDimension();
  void VEK00401_ClearPassTotals();
  void VEK00401_MarkDocumentPrinted(QString& type, short& result);

  // The form state.
  QString specNumber;
  QString lastSpecNumber;
  QString noteNumber;
  QString documentType;
  QString orientation = "S";
  QString printName;
  short inputMode = 0;
  QString rememberedCopies;
  short languageCode = 0;
  short status = 0;
  PrintRunState run;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Focuses the control and runs its focus handler also where no focus event comes.
  void FocusOn(QWidget* w);
  void Lock(bool on);
  void ShowYesNo(QLabel* label, const QString& value, short& result);
  void ShowCode(QLabel* label, const QString& value, short& result);
  void ReleaseRunLocks();
  // An end before the passes: the head let go, a begun packing file deleted.
  void EndEarly();
  bool Aborted() const;
  void CloseRun(bool failed);
  void PrintPasses(bool& failed);
  bool PrintPackage(bool& failed);
  bool PrintArticleLines();
  int focusEvents_ = 0;
};

}  // namespace vek::VEK00401
