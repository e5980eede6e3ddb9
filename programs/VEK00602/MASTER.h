#pragma once
// Invoice positions and totals, for customer invoices (VEK00602) and contract invoices
// (VEK00702): the invoice saved by the invoice registration is shown with its customer,
// currency and codes, its head totals are worked out anew from its lines, and the specification
// behind it is previewed (on the contract side also brought up to date from the packages);
// from here the user goes on to the invoice's positions, its article lines or its print, or
// back to the registration.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>
#include <memory>

#include "frame/MainForm.h"

namespace vek::VEK00602 {

// The programs a build hands over to: the customer side (VEK00602) or the contract side
// (VEK00702), which prices from the contract and call-off positions instead of the customer.
struct Side {
  bool contract = false;
  QString programName;      // "VEK00602"
  QString backProgram;      // [ÅTER]: the registration
  QString articlesProgram;  // [Artiklar]
  QString printProgram;     // [Utskrift]
  QString printReturnTo;    // where the print goes back to
  bool printKeepsLineFour = false;  // [Utskrift] leaves line 4 as received
};
Side SideOf(const QString& programName);
// The side this build was compiled as.
Side BuildSide();

// Channels opened at start, in this order; on the customer side 8, 9 and 19 stay unused.
constexpr short kCompanyChannel = 1;
constexpr short kLengthTableChannel = 2;
constexpr short kShippingCodeChannel = 3;
constexpr short kInvoiceHeadChannel = 4;
constexpr short kCustomerChannel = 5;
constexpr short kSpecHeadChannel = 6;
constexpr short kCustomerExtraChannel = 7;
constexpr short kInvoicePositionChannel = 10;
constexpr short kInvoiceSpecSumChannel = 11;
constexpr short kInvoiceArticleLineChannel = 12;
constexpr short kInvoiceArticleIndexChannel = 13;
constexpr short kPaymentTermsChannel = 14;
constexpr short kSpecPositionChannel = 15;
constexpr short kSpecArticleChannel = 16;
constexpr short kSpecSumChannel = 17;
constexpr short kCustomerPackageChannel = 18;
constexpr short kPackageStoreMChannel = 20;
constexpr short kPackageStoreFChannel = 21;
constexpr short kPackageStoreHChannel = 22;
constexpr short kArticleChannel = 23;
constexpr short kArticleIdentityChannel = 24;
constexpr short kContractBookingChannel = 25;
constexpr short kInvoiceFreeTextChannel = 26;
constexpr short kExecutionCodeChannel = 27;
// The contract side's own channels (in place of the customer extra record on 7, the
// specification sums on 17 and the customer package numbers on 18).
constexpr short kContractHeadChannel = 7;
constexpr short kCallOffHeadChannel = 8;
constexpr short kContractCustomerExtraChannel = 9;
constexpr short kContractPositionChannel = 17;
constexpr short kCallOffPositionChannel = 18;
constexpr short kContractSpecSumChannel = 19;

class MASTER : public MainForm {
  Q_OBJECT
 public:
  explicit MASTER(const Side& side = BuildSide());
  ~MASTER() override;

  QLabel* RubText = nullptr;
  QPushButton* CmdInfo = nullptr;
  QLabel* LblFtgid = nullptr;
  QLabel* LblFnamn = nullptr;
  QLabel* LblKoden = nullptr;
  QLabel* LblGrupp = nullptr;
  QLabel* LblIdent = nullptr;
  QLabel* LblKnamn = nullptr;
  QLabel* LblFtnmr = nullptr;
  QLabel* LblDatum = nullptr;
  QLabel* LblLsnmr = nullptr;
  QLabel* LblPonmr = nullptr;  // customer side
  QLabel* LblKtnmr = nullptr;  // contract side
  QLabel* LblSpkod = nullptr;
  QLabel* LblKurs = nullptr;
  QLabel* LblVkod = nullptr;
  QLabel* LblSkod = nullptr;
  QLabel* LblSats = nullptr;
  std::array<QLabel*, 4> LblFpris{};  // 1 to 3
  std::array<QLabel*, 5> LblBlpp{};   // 1 to 4
  QLabel* LblNetto = nullptr;
  QLabel* LblRader = nullptr;  // customer side
  QLabel* LblTotal = nullptr;
  QLabel* LblSkatt = nullptr;
  std::array<QLabel*, 3> LblVolym{};  // 1 and 2
  QLabel* LblEhkod = nullptr;
  QLabel* LblAtenh = nullptr;
  QLabel* LblFpkod = nullptr;
  QLabel* LblPskod = nullptr;
  QLabel* LblPsenh = nullptr;
  QLabel* LblBvkod = nullptr;
  QLabel* LblPfkod = nullptr;
  QLabel* LblIndex = nullptr;
  QLabel* LblAntal = nullptr;
  QLabel* LblTrans = nullptr;
  QLabel* LblBokat = nullptr;
  QGroupBox* Frame1 = nullptr;
  QPushButton* CmdKlar = nullptr;  // [OK]
  QPushButton* CmdKoll = nullptr;  // [Kontroll]
  QPushButton* CmdProg = nullptr;  // [Artiklar]
  QPushButton* CmdNext = nullptr;  // [Utskrift]

  const QString& InvoiceNumber() const { return invoiceNumber_; }
  const QString& WorkingRate() const { return workingRate_; }

  void Form_Load() override;
  void CmdExit_Click() override;
  // [OK]: the invoice body deleted and built again from the specification, then totalled.
  void CmdKlar_Click();
  void CmdExit_GotFocus();
  void CmdKlar_GotFocus();
  void CmdKoll_GotFocus();
  void CmdProg_GotFocus();
  void CmdNext_GotFocus();
  void CmdKoll_Click();
  void CmdProg_Click();
  void CmdNext_Click();

  void VEK00602_OpenFiles(short& status);
  void VEK00602_DisableButtons();
  void VEK00602_ReadInvoiceHead(short& status);
  void VEK00602_ReadCurrencyRate(const QString& currencyCode, short& status);
  void VEK00602_ShowHeadCodes();
  void VEK00602_ReadSpecHead(short& status);
  // The head's totals worked out anew from its spec-sum and article lines and written back.
  void VEK00602_TotalInvoiceHead(short& status);
  void VEK00602_ShowHeadAmounts();
  // The articles of the invoice's article lines sold by length: status 1 when one is missing.
  void VEK00602_CheckArticleLines(short& status);
  void VEK00602_PreviewPackages(int& count);
  void VEK00602_PreviewSpecSums(int& count);
  void VEK00602_PreviewArticleLines(int& count);
  void VEK00602_AddArticleVolume(short& status);

  // The invoice's positions, spec-sum lines and the article lines built from the
  // specification (433:1 "J") removed, each file walked from the invoice's first key (or the
  // last line kept) again after every deletion. Status 1 when one could not be deleted
  // (reported). A removed article line gives its quantity back to the stock and loses its
  // index entry with it; a line entered in the article program stays with both.
  void VEK00602_DeleteInvoicePositions(short& status);
  void VEK00602_DeleteInvoiceSpecSums(short& status);
  void VEK00602_DeleteInvoiceArticleLines(short& status);

  // One invoice position per package of the specification, added into its spec-sum line,
  // and one invoice article line per article line of the specification. Status 1 ends at
  // the first failing step (reported); what was written up to there stays. What the pass
  // reads once is kept for it (a specification sum, an execution code, the spec-sum line as
  // written last, the date), and the form is brought up to date about every 50 ms.
  void VEK00602_RebuildInvoicePositions(short& status);
  // The package of the key (package company, number, suffix) in the store: its volume into
  // the package-volume sum and its share percent kept for the pass. Status 1 when missing.
  void VEK00602_ReadPackage(QString& packageKey, QString& description, const QString& store, short& status);
  void VEK00602_WriteInvoicePosition(short& status);
  void VEK00602_UpdateInvoiceSpecSum(short& status);
  // A line already there is kept as it is (its stock was moved when it was written); a new
  // one is kept only with its quantity taken off the stock.
  void VEK00602_WriteInvoiceArticleLine(short& status);
  void VEK00602_FillInvoicePosition();
  void VEK00602_FillInvoiceSpecSum();
  void VEK00602_FillInvoiceArticleLine();
  // 278:14 of the current article line from the rate given; status 1 (reported) when the
  // invoice head's rate is zero.
  void VEK00602_RecalcArticleRateDifference(const QString& rate, short& status);

  // The contract side's names. Its channels and heads differ; its positions are priced from
  // the contract (or call-off) position each package was delivered against, in that
  // position's units; its article lines are kept over [OK] and only added.
  void VEK00702_OpenFiles(short& status);
  void VEK00702_ReadInvoiceHead(short& status);
  // Missing: the frame's message, status 1.
  void VEK00702_ReadContractHead(short& status);
  // Read only when the contract is delivered through call-offs (928:1 not "N").
  void VEK00702_ReadCallOffHead(short& status);
  void VEK00702_RebuildInvoicePositions(short& status);
  void VEK00702_WriteInvoicePosition(short& status);
  void VEK00702_UpdateInvoiceSpecSum(short& status);
  void VEK00702_FillInvoicePosition();
  void VEK00702_FillInvoiceSpecSum();
  void VEK00702_DeleteInvoiceSpecSums(short& status);
  void VEK00702_WriteInvoiceArticleLine(short& status);
  void VEK00702_FillInvoiceArticleLine();
  void VEK00702_RecalcArticleRateDifference(const QString& rate, short& status);
  // Every article line's article (and identity) must exist: status 1 otherwise.
  void VEK00702_CheckArticleLines(short& status);

  // Read by tests: what the last package pass held.
  struct PackagePass {
    QString store;
    QString packageKey;
    QString kind;
    double share = 0;
    double limit = 0;
    QString quantity;
    QString secondQuantity;
    QString currencyPriceFlag;  // contract side: from the pricing
  };
  const PackagePass& Pass() const { return pass_; }

 private:
  void StartProgram(const QString& program, bool returnToSelection);
  QString InvoiceKey() const;
  QString SpecPrefix() const;
  QString PackageKeyOf() const;
  void DeleteInvoiceRecords(short channel, int keyLength, short& status);
  // The contract side's steps for the specification position in memory.
  void WriteContractPackage(short& status);
  const QString& PriceUnit() const;
  // The rebuild pass's own reads, each a record read once per pass.
  bool ReadSpecSum(const QString& key);
  bool ReadExecutionCode(const QString& key);
  void TakeSpecSumLine(const QString& key);
  // The package's quantity (or second quantity) in the unit, as WUTTEHAT gives it.
  QString PackageQuantity(const QString& unit, bool second) const;
  // The counter shown and the window's events handled, at most every 50 ms unless last.
  void ShowPassProgress(bool last);
  // The date the pass writes: its start's.
  QString WriteDate() const;

  Side side_;
  QString receivedParameter_;
  QString invoiceNumber_;
  QString specNumber_;
  QString orderNumber_;  // the contract number on the contract side
  QString workingRate_;
  QString priceUnitText_;
  QString languageCode_;
  double packageVolume_ = 0;
  double articleVolume_ = 0;
  int packageCounter_ = 0;
  PackagePass pass_;
  struct RebuildPass;
  std::unique_ptr<RebuildPass> rebuild_;
};

}  // namespace vek::VEK00602
