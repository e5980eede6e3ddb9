#pragma once
// VEK00401, the customer-delivery print: the delivery note or the delivery specification of
// a customer delivery, with 0 to 3 copies, on a chosen printer, portrait or (specification)
// landscape. The print run (PrintRun.cpp) orders the packages by product through the sort
// file, prints every pass, writes the quantities back and stamps the head.
#include <QString>

#include "documents/DeliveryPrintForm.h"
#include "documents/DeliveryPrintRun.h"

namespace vek::VEK00401 {

// The working fields of one print run.
struct PrintRunState : DeliveryRunState {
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
};

class MASTER : public DeliveryPrintForm {
  Q_OBJECT
 public:
  MASTER();

  void Form_Load() override;

  // The form's procedures.
  void VEK00401_InitForm() { InitForm(); }
  void VEK00401_OpenFiles(short& result);
  void VEK00401_EnableNumberPad() { PadOn(); }
  void VEK00401_DisableNumberPad() { PadOff(); }
  void VEK00401_DisableInputs() { EntryOff(); }
  void VEK00401_ClearSelection() { ClearSelection(); }
  void VEK00401_CheckSpecNumberDigits() { CheckSpecNumberDigits(); }
  void VEK00401_CheckSpecificationForPrint();
  void VEK00401_ReadSpecHead(short& result);
  void VEK00401_ShowHeadCodes();
  void VEK00401_ReadCustomerCodes(short& result);
  void VEK00401_AcceptDeliveryNoteNumber() { AcceptDeliveryNoteNumber(); }
  void VEK00401_ShowDocumentTitle(const QString& code) { ShowDocumentTitle(code); }
  void VEK00401_ChooseDocument(const QString& type) { ChooseDocument(type); }
  void VEK00401_ChooseOrientation(const QString& letter) { ChooseOrientation(letter); }
  void VEK00401_CheckCopiesEntry() { CheckCopiesEntry(); }
  void VEK00401_AssignChosenPrinter() { AssignChosenPrinter(); }

  // The print run.
  void VEK00401_PrintDeliveryDocument(short& result);
  void VEK00401_BuildPrintSortFile(short& result);
  void VEK00401_ReadQualityName(short& result);
  void VEK00401_ReadMoistureText(short& result);
  void VEK00401_ReadSpeciesName(short& result);
  void VEK00401_ReadExecutionAndDimension();
  void VEK00401_ClearPassTotals();
  void VEK00401_MarkDocumentPrinted(QString& type, short& result);

  PrintRunState run;

 protected:
  void OpenFiles(short& result) override { VEK00401_OpenFiles(result); }
  void CheckSpecificationForPrint() override { VEK00401_CheckSpecificationForPrint(); }
  void PrintDocument(short& result) override { VEK00401_PrintDeliveryDocument(result); }

 private:
  bool Aborted() const { return deliveryprint::Aborted(run); }
  void CloseRun(bool failed);
  void PrintPasses(bool& failed);
  bool PrintPackage(bool& failed);
};

}  // namespace vek::VEK00401
