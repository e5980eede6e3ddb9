#pragma once
// VEK00402, the contract-delivery print: the delivery note or the delivery specification of
// a delivery against a customer contract or one of its call-offs, with 0 to 3 copies, on a
// chosen printer, portrait or (specification) landscape.
#include <QString>

#include "documents/DeliveryPrintForm.h"

namespace vek::VEK00402 {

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
  void VEK00402_PrintDeliveryDocument(short& result);

 protected:
  void OpenFiles(short& result) override { VEK00402_OpenFiles(result); }
  void CheckSpecificationForPrint() override { VEK00402_CheckSpecificationForPrint(); }
  void PrintDocument(short& result) override { VEK00402_PrintDeliveryDocument(result); }
};

}  // namespace vek::VEK00402
