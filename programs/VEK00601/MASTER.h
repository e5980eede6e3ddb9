#pragma once
// Customer invoice registration: the delivery specification handed over by the invoice
// selection gets a new invoice number from the company's counter or reopens one of its
// invoices; the head is shown from the specification, its customer and the specification's
// totals, [Nästa] saves it and goes on to the invoice positions, [ÅTER] back to the selection.
#include <QLabel>
#include <QString>
#include <array>

#include "shared/InvoiceRegistrationForm.h"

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

// What the start gathered for the invoice head.
struct InvoiceWorkingValues {
  QString language;          // 1, the associated customer's for kind "R"; a reopened invoice's own
  QString priceClass;        // 1
  QString priceList;         // 2
  QString lpCode;            // 1
  QString termsCode;         // 2, a reopened invoice's own
  QString discount;          // 5, the customer's percent as read at start
  QString priceUnitCode;     // 1, the customer's price-unit code
  QString orderNumber;       // 6, blank without a production order
  QString currencyFlag;      // 1, of the invoice's currency
  QString ownCurrencyText;   // 3
  QString lastPriceUnit;     // price-unit text of the last position walked
  QString woodAmount;        // the product sums less the discount
  QString convertedWood;     // at the customer currency's rate
  QString articleAmount;
  QString convertedArticles;
  int positionsWithoutPrice = 0;
};

class MASTER : public InvoiceRegistrationForm {
  Q_OBJECT
 public:
  MASTER();

  std::array<QLabel*, 3> LblKod{};  // LblKod(1) L/P code, LblKod(2) price class; 0 unused
  QLabel* LblPonmr = nullptr;
  QLabel* LblEhkod = nullptr;
  QLabel* LblAtenh = nullptr;
  QLabel* LblFpkod = nullptr;
  QLabel* LblPskod = nullptr;
  QLabel* LblPsenh = nullptr;

  const InvoiceWorkingValues& Working() const { return work_; }

  void Form_Load() override;
  int MASTER_FillNumberList() override;
  void MASTER_CheckNumber() override { VEK00601_AllocateInvoiceNumber(); }

  void VEK00601_OpenFiles(short& status);
  // Accepts the number in TxtNmmr (empty: the next of the company's counter) as a new
  // invoice, reopens an existing one of this specification, or goes back to the entry.
  void VEK00601_AllocateInvoiceNumber();
  // The list hook: the specification's invoices not yet posted, highest number first.
  void VEK00601_FillInvoicePickList(int& count);

  // The specification head, customer, terms, currency, order and seller contact; status 0
  // loaded, 1 failed (the read's message was shown).
  void VEK00601_LoadSpecHead(short& status);
  // The currency's "VK" record: the head's rate when above 0, else the record's. A rate of
  // 0 is refused with the conversion's message: status 1.
  void VEK00601_ReadCurrencyRate(const QString& currencyCode, short& status);
  void VEK00601_TakeAssociatedCustomerCodes(short& status);
  void VEK00601_AcceptFasPerUnit() { AcceptFasPerUnit(); }
  void VEK00601_AcceptFasAmount() { AcceptFasAmount(); }

  // The three walks over the specification at start.
  void VEK00601_SumPositions(int& count);
  void VEK00601_SumSpecSums(int& withoutPrice);
  void VEK00601_SumArticleLines(int& count);
  void VEK00601_ReadExecutionCode(const QString& species, const QString& execution, short& status);
  // The package of the current position: status 0 found (its volume added), 1 not in its
  // store, 2 the read failed otherwise.
  void VEK00601_AddPackageVolume(const QString& packageCompany, short& status);
  void VEK00601_AddArticleVolume();
  void VEK00601_PricePosition(QString& price, QString& priceType);
  void VEK00601_WarnMissingWoodPrices();

  // [Nästa] and [TaBort].
  void VEK00601_SaveInvoice(const QString& dueDate, short& status);
  void VEK00601_DeleteInvoice(short& status);
  void VEK00601_WriteInvoiceHead(const QString& dueDate, short& status);
  void VEK00601_FillInvoiceHead(const QString& dueDate);
  void VEK00601_MarkSpecHead(short mark, short& status);
  void VEK00601_MarkProductionOrder(short& status);
  void VEK00601_DeleteInvoicePositions(short& status);
  void VEK00601_DeleteInvoiceSpecSums(short& status);
  void VEK00601_DeleteInvoiceArticleLines(short& status);

 protected:
  void LoadSpecHead(short& status) override { VEK00601_LoadSpecHead(status); }
  void SaveInvoice(const QString& dueDate, short& status) override { VEK00601_SaveInvoice(dueDate, status); }
  void DeleteInvoice(short& status) override { VEK00601_DeleteInvoice(status); }
  QString CreditDays() const override;
  QString OwnCurrencyCode() const override;
  QString OwnCurrencyText() const override { return work_.ownCurrencyText; }

 private:
  void ReadRate(const QString& currencyCode, const QString& headRate, short& status);
  void ShowCertification(const QString& code, const QString& flag);
  void TakeExistingInvoice();
  void RefuseExisting(const QString& reason, const QString& label);
  QString CompanyKey() const;
  QString SpecKeyPrefix() const;

  InvoiceWorkingValues work_;
  // The customer's codes as the start loaded them: a new invoice takes them again after a
  // reopened one showed its own.
  QString loadedLanguage_, loadedTerms_;
  double packageVolume_ = 0;
  double articleVolume_ = 0;
};

}  // namespace vek::VEK00601
