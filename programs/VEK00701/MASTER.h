#pragma once
// Contract invoice registration: the delivery specification of a customer contract handed
// over by the contract invoice selection gets a new invoice number from the company's counter
// (shared with the customer invoices) or reopens one of its invoices; the head is shown from
// the specification, its contract and call-off and its customer.
#include <QLabel>
#include <QSet>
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

  // The start-up walks: the specification's positions (package quantities written back and
  // summed into the spec sums at the contract's prices, then the goods value), its spec sums
  // and its article lines.
  void VEK00701_SumPositions(int& count);
  void VEK00701_CountSpecSums(int& count);
  void VEK00701_SumArticleLines(int& count);
  // Reads the position's package in its store and takes its figures; status 1 when it
  // cannot be read (nothing taken).
  void VEK00701_AddPackageVolume(const QString& packageKey, const QString& store, short& status);
  void VEK00701_TakePackage(const QString& store);
  void VEK00701_AddToSpecSum(const QString& unitPrice, const QString& limit, const QString& quantity,
                             const QString& secondQuantity, short& status);
  void VEK00701_AddArticleVolume(short& status);

  // [Nästa]: the head and what records it; [TaBort]: the invoice with everything below it.
  void VEK00701_SaveInvoiceHead(const QString& dueDate, short& status);
  void VEK00701_WriteInvoiceHead(const QString& dueDate, short& status);
  void VEK00701_MarkSpecHead(short action, short& status) { MarkSpecHead(action, status); }
  void VEK00701_MarkContractHead(short& status);
  void VEK00701_MarkCallOffHead(short& status);
  void VEK00701_DeleteInvoice(short& status);
  void VEK00701_DeleteInvoicePositions(short& status);
  void VEK00701_DeleteInvoiceSpecSums(short& status);
  void VEK00701_DeleteInvoiceArticleLines(short& status) { DeleteInvoiceArticleLines(status); }
  void VEK00701_DeleteCertificationRecords(short& status);
  void VEK00701_ClearPositionInvoicedFlags(short& status);

  // What the walks gathered.
  double PackageVolume() const { return packageVolume_; }
  double ArticleVolume() const { return articleVolume_; }
  const QString& GoodsValue() const { return goodsValue_; }
  const QString& ReducedValue() const { return reducedValue_; }

 protected:
  void LoadSpecHead(short& status) override { VEK00701_LoadSpecHead(status); }
  void SaveInvoice(const QString& dueDate, short& status) override { VEK00701_SaveInvoiceHead(dueDate, status); }
  void DeleteInvoice(short& status) override { VEK00701_DeleteInvoice(status); }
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
  QString LinkKey() const;
  // The contract procedures shared with the invoice positions program work on this.
  void ShareContractState();

  ContractWorkingValues work_;
  double packageVolume_ = 0;
  double articleVolume_ = 0;
  QString goodsValue_, fullValue_, reducedValue_;
  // The package of the position: thicknesses and widths, figures, as taken.
  QString packageThickness_, packageWidth_;
  // Spec sums this walk inserted: only they take quantities and counters, so that a new
  // start does not count the same packages twice.
  QSet<QString> createdSums_;
};

}  // namespace vek::VEK00701
