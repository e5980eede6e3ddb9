#pragma once
// Contract invoice registration: the delivery specification of a customer contract handed
// over by the contract invoice selection gets a new invoice number from the company's counter
// (shared with the customer invoices) or reopens one of its invoices; the head is shown from
// the specification, its contract and call-off and its customer.
#include <QLabel>
#include <QString>

#include "shared/InvoiceRegistrationForm.h"

namespace vek::VEK00701 {

// Channels opened at start, in this order.
constexpr short kCompanyChannel = 1;
constexpr short kLengthTableChannel = 2;
constexpr short kShippingCodeChannel = 3;
constexpr short kSpecHeadChannel = 4;
constexpr short kCustomerChannel = 5;
constexpr short kContractHeadChannel = 6;
constexpr short kCallOffHeadChannel = 7;
constexpr short kInvoiceHeadChannel = 8;
constexpr short kInvoiceLinkChannel = 9;
constexpr short kInvoicePositionChannel = 10;
constexpr short kInvoiceSpecSumChannel = 11;
constexpr short kInvoiceArticleLineChannel = 12;
constexpr short kInvoiceArticleIndexChannel = 13;
constexpr short kPaymentTermsChannel = 14;
constexpr short kSpecPositionChannel = 15;
constexpr short kSpecArticleChannel = 16;
constexpr short kContractPositionChannel = 17;
constexpr short kCallOffPositionChannel = 18;
constexpr short kSpecSumChannel = 19;
constexpr short kPackageStoreMChannel = 20;
constexpr short kPackageStoreFChannel = 21;
constexpr short kPackageStoreHChannel = 22;
constexpr short kArticleChannel = 23;
constexpr short kArticleIdentityChannel = 24;
constexpr short kContractBookingChannel = 25;
constexpr short kInvoiceFreeTextChannel = 26;
constexpr short kExecutionCodeChannel = 27;
constexpr short kLedgerInvoiceHeadChannel = 28;
constexpr short kNumberSeriesChannel = 29;
constexpr short kCustomerGroupChannel = 30;
constexpr short kNoteChannel = 31;
constexpr short kCustomerSortChannel = 32;
constexpr short kInvoiceCertificationChannel = 33;
constexpr short kCustomerExtraChannel = 34;
constexpr short kCustomerInvoiceIndexChannel = 35;

// What the start gathered for the invoice head.
struct ContractWorkingValues {
  QString contractNumber;    // 6
  QString callOffNumber;     // 3
  QString contractPosition;  // 3, blank until the walk
  QString callOffPosition;   // 3
  QString language;          // 1, the customer's; a reopened invoice's own
  QString termsCode;         // 2, the customer's; a reopened invoice's own
  QString termsText;         // 47, the contract's, a call-off's in its place
  QString creditDays;        // 3, the contract's, a call-off's in its place
  QString currencyFlag;      // 1
  QString lpCode;            // 1
  QString ownCurrencyText;   // 3
  QString presetNumber;      // 6, the invoice of an invoiced specification
};

class MASTER : public InvoiceRegistrationForm {
  Q_OBJECT
 public:
  MASTER();

  QLabel* LblKtnmr = nullptr;
  QLabel* LblArnmr = nullptr;
  QLabel* LblLkod = nullptr;
  QLabel* LblBokat = nullptr;

  const ContractWorkingValues& Working() const { return work_; }

  void Form_Load() override;
  int MASTER_FillNumberList() override;
  void MASTER_CheckNumber() override { VEK00701_AllocateInvoiceNumber(); }

  void VEK00701_OpenFiles(short& status);
  void VEK00701_AllocateInvoiceNumber();
  void VEK00701_FillInvoicePickList(int& count);

  void VEK00701_LoadSpecHead(short& status);
  void VEK00701_ReadContractHead(short& status);
  void VEK00701_ReadCallOffHead(short& status);
  void VEK00701_ShowSpecCertification();
  void VEK00701_ColourCertificationCodes();
  void VEK00701_CheckIssCode(const QString& currencyCode, const QString& statisticsCode, short& status);
  void VEK00701_CheckIstCode(const QString& currencyCode, const QString& statisticsCode, short& status);
  void VEK00701_ReadCurrencyRate(const QString& currencyCode, short& status);
  void VEK00701_ShowInvoiceCodes();
  // The invoice head in memory from the working values, the contract and the specification;
  // an existing invoice keeps its rate, status flags and dates.
  void VEK00701_FillInvoiceHead(const QString& dueDate);

  // Positions and article lines of the specification, for the start's check.
  void VEK00701_CountPositions(int& positions, int& articleLines);

 protected:
  void LoadSpecHead(short& status) override { VEK00701_LoadSpecHead(status); }
  // Saving and deleting come with the contract invoice's save.
  void SaveInvoice(const QString&, short& status) override { status = 1; }
  void DeleteInvoice(short& status) override { status = 1; }
  QString CreditDays() const override { return work_.creditDays; }
  QString OwnCurrencyCode() const override;
  QString OwnCurrencyText() const override { return work_.ownCurrencyText; }

 private:
  // Rate, flag and text of a contract's or call-off's currency; status 1 when missing or
  // without a rate (the reader's or the conversion's message shown).
  void TakeHeadCurrency(const QString& currencyCode, short& status);
  void CheckStatisticsCode(const QString& type, const QString& currencyCode, const QString& code, short& status);
  static void NormaliseCertification(QString& code, QString& flag);
  void TakeExistingInvoice();
  QString CompanyKey() const;

  ContractWorkingValues work_;
};

}  // namespace vek::VEK00701
