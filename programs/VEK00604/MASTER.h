#pragma once
// Customer invoice printing: the user picks one of the company's customer invoices (typed,
// keyed, paged or handed over), the program checks it and assigns the printer, and [OK]
// prints it on A4 with the copies of print code "FT" and writes the printed totals back into
// the invoice head. [ÅTER] always goes back to the invoice selection VEK00600.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "shared/NumberEntry.h"

namespace vek::VEK00604 {

// Channels opened at start, in this order; the page layout's label and code readers use
// the same numbers (documents/VEK00604Lookups.h).
constexpr short kCompanyChannel = 1;
constexpr short kInvoiceHeadChannel = 2;
constexpr short kCustomerChannel = 3;
constexpr short kInvoiceSpecSumChannel = 4;
constexpr short kInvoiceArticleLineChannel = 5;
constexpr short kSpecHeadChannel = 6;
constexpr short kProductionOrderChannel = 7;
constexpr short kSpecContractLinkChannel = 8;
constexpr short kFormTextChannel = 9;
constexpr short kPrintCodeChannel = 10;
constexpr short kBankAccountChannel = 11;
constexpr short kIbanChannel = 12;
constexpr short kShippingCodeChannel = 13;
constexpr short kQualityCodeChannel = 14;
constexpr short kExecutionCodeChannel = 15;
constexpr short kVariantCodeChannel = 16;
constexpr short kMoistureCodeChannel = 17;
constexpr short kInvoiceFreeTextChannel = 18;
constexpr short kDeliverySpecSumChannel = 19;
constexpr short kSellerContactChannel = 20;
constexpr short kDimensionChannel = 21;
constexpr short kArticleChannel = 22;
constexpr short kArticleIdentityChannel = 23;
constexpr short kLengthTableChannel = 24;
constexpr short kEdiSettingsChannel = 25;
constexpr short kCustomerExtraChannel = 26;
constexpr short kMarkingTextChannel = 27;
constexpr short kMultilingualTextChannel = 28;

class MASTER : public NumberEntryForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* RubText = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblRtyp = nullptr;
  QLabel* LblUkod = nullptr;
  QLabel* LblEkod = nullptr;
  QLabel* LblSpkod = nullptr;
  QLabel* LblPfkod = nullptr;
  QLabel* LblCfkod = nullptr;
  QLabel* LblLsnmr = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblSkod = nullptr;
  QLabel* LblSats = nullptr;
  QLabel* LblKurs = nullptr;
  QLabel* LblVkod = nullptr;
  QLabel* LblLkgln = nullptr;
  QLabel* LblFtgln = nullptr;
  QLabel* LblVisas = nullptr;
  QLabel* LblLasta = nullptr;  // "Lästa:"
  QLabel* LblPage = nullptr;
  QLabel* LblLine = nullptr;
  QComboBox* CboPrnt = nullptr;
  // The print code's settings as the print-code reader shows them.
  QLabel* LblData0 = nullptr;
  QLabel* LblData1 = nullptr;
  QLabel* LblData2 = nullptr;
  QLabel* LblData3 = nullptr;
  QLabel* LblData4 = nullptr;
  QLabel* LblData5 = nullptr;
  QLabel* LblData6 = nullptr;
  QLabel* LblCode1 = nullptr;
  QLabel* LblCode2 = nullptr;
  QLabel* LblCode3 = nullptr;
  QLabel* LblBfile = nullptr;
  QLabel* LblBokat = nullptr;
  QPushButton* CmdKlar = nullptr;  // [OK]
  QPushButton* CmdSand = nullptr;  // [Skicka]
  QPushButton* CmdBryt = nullptr;  // [AvBryt]
  QPushButton* Command2 = nullptr;
  QLabel* LblKlara = nullptr;
  QLabel* LblAntal = nullptr;
  QLabel* LblIndex = nullptr;
  QLineEdit* TxtUkod = nullptr;  // hidden print choice

  void Form_Load() override;
  void CmdExit_Click() override;

  int MASTER_FillNumberList() override;
  void MASTER_CheckNumber() override { VEK00604_CheckInvoiceNumber(); }
  void MASTER_DisableCommands() override { VEK00604_DisableCommands(); }
  void MASTER_ClearShownRecord() override {}
  void TxtNmmr_GotFocus() override;
  void CboNmmr_GotFocus() override;
  // Paging acts on the invoice list or on the printer list, by the paging target.
  void CmdUpp_Click();
  void CmdNer_Click();
  void CmdNmr_Click(int index) override;
  void CmdSudda_Click() override;
  void CmdSpara_Click() override;
  void CboPrnt_GotFocus();
  void CboPrnt_Change();
  void CboPrnt_KeyPress();
  void CboPrnt_LostFocus();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdExit_GotFocus();
  void CmdSand_GotFocus();
  void CmdSand_Click() { VEK00604_UploadInvoiceFile(); }

  void VEK00604_PrepareForm();
  void VEK00604_OpenFiles(short& status);
  void VEK00604_ListInvoices(int& printedCount, int& unprintedCount);
  void VEK00604_CheckInvoiceNumber();
  void VEK00604_AssignPrinter();
  void VEK00604_ColourCertificationCodes();
  void VEK00604_DisableCommands();
  void VEK00604_DisablePad();
  void VEK00604_EnablePad();
  void VEK00604_UnlockAfterPrint();
  // Prints the invoice of TxtNmmr with its copies and writes the head back as printed.
  // Status 0, or above 0 when a step failed; the head is never left locked.
  void VEK00604_PrintInvoice(short& status);
  // [Skicka]: sends the e-invoice file of the last print run by the upload script and marks
  // the invoice head as sent once the server has stored it.
  void VEK00604_UploadInvoiceFile();

  // 1 the invoice list, 2 the printer list: what paging and [Klart] act on.
  int PagingTarget() const { return pagingTarget_; }
  int PrintedCount() const { return printedCount_; }
  int UnprintedCount() const { return unprintedCount_; }
  // The last print run wrote and finished an e-invoice file, named so (company-invoice).
  bool EInvoiceWritten() const { return eInvoiceWritten_; }
  QString EInvoiceStem() const { return eInvoiceStem_; }

 private:
  void BackToNumberEntry();
  void PagePrinters(int step);

  QString invoiceNumber_;  // padded to 6
  int pagingTarget_ = 1;
  int printerIndex_ = 0;
  short printerPagingStarted_ = 0;
  int printedCount_ = 0;
  int unprintedCount_ = 0;
  QString rowAddition_;  // handed to every spec-sum row; always empty here
  bool eInvoiceWritten_ = false;
  QString eInvoiceStem_;
};

}  // namespace vek::VEK00604
