#pragma once
// Customer invoice registration: the delivery specification handed over by the invoice
// selection gets a new invoice number from the company's counter or reopens one of its
// invoices; [ÅTER] goes back to the selection.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>

#include "shared/NumberEntry.h"

namespace vek::VEK00601 {

// Channels opened at start, in this order; 3, 25 and 32 stay unused.
constexpr short kCompanyChannel = 1;
constexpr short kShippingCodeChannel = 2;
constexpr short kSpecHeadChannel = 4;
constexpr short kCustomerChannel = 5;
constexpr short kCustomerExtraChannel = 6;
constexpr short kProductionOrderChannel = 7;
constexpr short kInvoiceHeadChannel = 8;
constexpr short kInvoiceLinkChannel = 9;
constexpr short kInvoicePositionChannel = 10;
constexpr short kInvoiceSpecSumChannel = 11;
constexpr short kInvoiceArticleLineChannel = 12;
constexpr short kInvoiceArticleIndexChannel = 13;
constexpr short kPaymentTermsChannel = 14;
constexpr short kSpecPositionChannel = 15;
constexpr short kSpecArticleChannel = 16;
constexpr short kCustomerPackageChannel = 17;
constexpr short kSpecSumChannel = 18;
constexpr short kWoodPriceChannel = 19;
constexpr short kPackageStoreMChannel = 20;
constexpr short kPackageStoreFChannel = 21;
constexpr short kPackageStoreHChannel = 22;
constexpr short kArticleChannel = 23;
constexpr short kArticleIdentityChannel = 24;
constexpr short kInvoiceFreeTextChannel = 26;
constexpr short kExecutionCodeChannel = 27;
constexpr short kLedgerInvoiceHeadChannel = 28;
constexpr short kNumberSeriesChannel = 29;
constexpr short kCustomerGroupChannel = 30;
constexpr short kNoteChannel = 31;
constexpr short kSellerContactChannel = 33;
constexpr short kLengthTableChannel = 34;
constexpr short kSpecIndexChannel = 35;
constexpr short kCustomerPriceChannel = 36;
constexpr short kCustomerInvoiceIndexChannel = 37;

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
  QLabel* LblLsnmr = nullptr;
  QLabel* LblDatum = nullptr;
  std::array<QLabel*, 3> LblKod{};  // LblKod(1) L/P code, LblKod(2) price class; 0 unused
  QLineEdit* TxtEdfas = nullptr;
  QLineEdit* TxtFblpp = nullptr;
  QLabel* LblSpkod = nullptr;
  QLabel* LblKurs = nullptr;
  QLabel* LblVkod = nullptr;
  QLabel* LblSkod = nullptr;
  QLabel* LblSats = nullptr;
  std::array<QLabel*, 3> LblVolym{};  // 1 and 2
  QLabel* LblKdtid = nullptr;
  std::array<QLabel*, 4> LblKblp{};  // 1, 2 and 3
  std::array<QLabel*, 3> LblBlpp{};  // 0, 1 and 2
  QLabel* LblPonmr = nullptr;
  QLabel* LblEhkod = nullptr;
  QLabel* LblAtenh = nullptr;
  QLabel* LblFpkod = nullptr;
  QLabel* LblPskod = nullptr;
  QLabel* LblPsenh = nullptr;
  QLabel* LblBvkod = nullptr;
  QLabel* LblPfkod = nullptr;
  QLabel* LblCfkod = nullptr;
  QPushButton* CmdDot = nullptr;
  QPushButton* CmdKlar = nullptr;  // [Nästa]
  QPushButton* CmdBryt = nullptr;  // [AvBryt]
  QPushButton* CmdBort = nullptr;  // [TaBort]
  QLabel* LblVisas = nullptr;
  QLabel* LblAntal = nullptr;
  QLabel* LblTrans = nullptr;
  QLabel* LblIndex = nullptr;

  // The specification handed over (first six characters of the parameter).
  const QString& SpecificationNumber() const { return specNumber_; }

  void Form_Load() override;
  void CmdExit_Click() override;
  void TidVisa_Timer() override;

  int MASTER_FillNumberList() override;
  void MASTER_CheckNumber() override { VEK00601_AllocateInvoiceNumber(); }
  void MASTER_DisableCommands() override { VEK00601_DisableCommands(); }
  void MASTER_ClearShownRecord() override {}
  void TxtNmmr_GotFocus() override;
  void CboNmmr_GotFocus() override;
  void CmdExit_GotFocus();
  void CmdKlar_GotFocus();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();

  void VEK00601_PrepareForm();
  void VEK00601_OpenFiles(short& status);
  void VEK00601_DisableCommands();
  // Accepts the number in TxtNmmr (empty: the next of the company's counter) as a new invoice,
  // or goes back to the number entry.
  void VEK00601_AllocateInvoiceNumber();
  void VEK00601_BackToNumberEntry();
  // 0 none, 1 new invoice, 2 existing invoice.
  int InvoiceState() const { return invoiceState_; }
  // The list hook: the specification's invoices not yet posted, highest number first.
  void VEK00601_FillInvoicePickList(int& count);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString receivedParameter_;  // the hand-over parameter as received, line-4 text of [Nästa]
  QString specNumber_;
  int invoiceState_ = 0;
};

}  // namespace vek::VEK00601
