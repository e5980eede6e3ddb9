#pragma once
// VEK00402, the contract-delivery print: the delivery note or the delivery specification of
// a delivery against a customer contract or one of its call-offs, with 0 to 3 copies, on a
// chosen printer, portrait or (specification) landscape. The print run (PrintRun.cpp) orders
// the packages by call-off sort fields and product through the sort file, refreshes each
// package line from its contract or call-off position, prints every copy and marks the heads.
#include <QString>

#include "documents/DeliveryPrintForm.h"
#include "documents/DeliveryPrintRun.h"

namespace vek::VEK00402 {

// The working values of one print run.
struct PrintRunState : DeliveryRunState {
  QString languageText;  // the customer's language code as stored
  QString previousProduct;
  QString callOffSortPart;
  QString positionText, positionCode;
  short groupLines = 0;
  short groupCounter = 0;
  int packageCount = 0;
  int printedPackages = 0;
  int pieceTotal = 0;
  int weightTotal = 0;
  double packageWeight = 0;
  int lineNumber = 0;
  QString week;  // of the delivery date, for the marks
  QString speciesName, qualityName, moistureText, moisturePercent;
};

class MASTER : public DeliveryPrintForm {
  Q_OBJECT
 public:
  MASTER();

  void Form_Load() override;

  // The form's procedures.
  void VEK00402_OpenFiles(short& result);
  void VEK00402_InitForm() { InitForm(); }
  void VEK00402_CheckSpecNoInput() { CheckSpecNumberDigits(); }
  void VEK00402_CheckSpecificationForPrint();
  void VEK00402_AcceptNoteNumber() { AcceptDeliveryNoteNumber(); }
  void VEK00402_CheckCopiesInput() { CheckCopiesEntry(); }
  void VEK00402_ConfirmPrinter() { AssignChosenPrinter(); }
  void VEK00402_ShowDocumentKindName(const QString& code) { ShowDocumentTitle(code); }
  void VEK00402_ReadSpecHead(short& result);
  void VEK00402_ReadContractHead(short& result);
  void VEK00402_ReadCustomer(short& result);
  void VEK00402_ShowSpecFlags();
  void VEK00402_EnableNumberPad() { PadOn(); }
  void VEK00402_DisableInputs() { PadOff(); }
  void VEK00402_LockEntry() { EntryOff(); }
  void VEK00402_ClearShownCodes() { ClearSelection(); }

  // The print run.
  void VEK00402_PrintDeliveryDocument(short& result);
  void VEK00402_FillSortRecords(short& result);
  void VEK00402_MarkDocumentPrinted(const QString& type, short& result);
  void VEK00402_ReadQualityName(short& result);
  void VEK00402_ReadMoistureText(short& result);
  void VEK00402_ReadSpeciesName(short& result);
  void VEK00402_ReadExecutionAndDimension(short& result);
  void VEK00402_ClearPrintTotals();

  PrintRunState run;

 protected:
  void OpenFiles(short& result) override { VEK00402_OpenFiles(result); }
  void CheckSpecificationForPrint() override { VEK00402_CheckSpecificationForPrint(); }
  void PrintDocument(short& result) override { VEK00402_PrintDeliveryDocument(result); }

 private:
  void EndRun(bool failed);
  void PrintCopies(bool& failed);
  // One sort record's package. False when the walk must end (failed says whether it failed).
  bool PrintPackage(bool& failed);
  // The contract or call-off position of the package line in QemLspd(): its values taken
  // into the line. False when it is missing.
  bool TakeContractData();
};

}  // namespace vek::VEK00402
