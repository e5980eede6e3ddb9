#pragma once
// The main form the customer and contract invoice registrations share: the number entry, the
// customer, currency, volume and amount fields, the FAS deduction (per unit, then as an
// amount) and the buttons [Nästa], [AvBryt], [TaBort] and [ÅTER] with their sequences. A
// program derives its MASTER from it, adds the fields only it shows, and supplies its own
// procedures through the hooks: reading the specification, taking a number, saving and
// deleting the invoice.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>

#include "shared/NumberEntry.h"

namespace vek {

namespace invoicecolor {
constexpr quint32 kSalmon = 0x8080FF;     // [TaBort]
constexpr quint32 kPaleGrey = 0xE0E0E0;   // the order field without an order
}  // namespace invoicecolor

// The invoice forms' head, in tab order: the title (Arial 18 bold) with its info button, the
// company row and the customer rows.
void MakeInvoiceHead(QWidget* form, const QString& title, QLabel*& heading, QPushButton*& info, QLabel*& company,
                     QLabel*& companyName, QLabel*& country, QLabel*& group, QLabel*& identity, QLabel*& customerName);

class InvoiceRegistrationForm : public NumberEntryForm {
  Q_OBJECT
 public:
  // The files the shared save, deletion and article walk work on, as the program opened them.
  struct Channels {
    short head;                  // invoice heads; also the lock of a reopened head
    short link;                  // the links of order or contract to invoice
    short positions;             // invoice positions
    short specSums;              // invoice spec-sum lines
    short articleLines;          // invoice article lines
    short articleIndex;          // their index
    short freeText;              // invoice free texts
    short numberSeries;          // number series
    short notes;                 // notes
    short customerInvoiceIndex;  // the customer's invoice index
    short specHead;              // delivery specification heads
    short customer;              // customers
    short specArticles;          // the specification's article lines
    short articles;              // articles
    short articleIdentities;     // article identities
  };
  struct Settings {
    QString designCaption;  // "VEK00601"
    QString title;          // " Registrera KundFaktura!"
    QString orderCaption;   // the fixed text beside the order fields
    QString nextProgram;    // started by [Nästa] with the invoice number
    QString returnProgram;  // started by [ÅTER]
    Channels channels;
  };
  explicit InvoiceRegistrationForm(const Settings& settings);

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
  QLineEdit* TxtEdfas = nullptr;
  QLineEdit* TxtFblpp = nullptr;
  QLabel* LblSpkod = nullptr;
  QLabel* LblKurs = nullptr;
  QLabel* LblVkod = nullptr;
  QLabel* LblSkod = nullptr;
  QLabel* LblSats = nullptr;
  std::array<QLabel*, 3> LblVolym{};  // 1 packages, 2 article lines sold by length
  QLabel* LblKdtid = nullptr;
  std::array<QLabel*, 4> LblKblp{};  // 1, 2 and 3 (FAS) at the rate
  std::array<QLabel*, 3> LblBlpp{};  // 0, 1 and 2
  QLabel* LblBvkod = nullptr;
  QLabel* LblPfkod = nullptr;
  QLabel* LblCfkod = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label26 = nullptr;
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
  // 0 none, 1 new invoice, 2 existing invoice (its head locked).
  int InvoiceState() const { return invoiceState_; }
  // 1 when a printed or sent invoice was taken up again: its prices are built anew.
  int RebuildMark() const { return rebuildMark_; }
  // 1 invoice number, 2 FAS per unit, 3 FAS amount.
  int InputMode() const { return inputMode_; }
  // The rate of the invoice's currency in effect and the FAS amount converted at it.
  const QString& Rate() const { return rate_; }
  const QString& ConvertedFasAmount() const { return convertedFas_; }

  void CmdExit_Click() override;
  void TidVisa_Timer() override;
  void TxtNmmr_GotFocus() override;
  void CboNmmr_GotFocus() override;
  void CmdNmr_Click(int index) override;
  void CmdSudda_Click() override;
  void CmdSpara_Click() override;
  void MASTER_DisableCommands() override { DisableCommands(); }
  void MASTER_ClearShownRecord() override {}

  void CmdExit_GotFocus();
  void CmdKlar_GotFocus();
  void CmdKlar_Click();
  void CmdBryt_GotFocus();
  void CmdBryt_Click();
  void CmdBort_GotFocus();
  void CmdBort_Click();
  void CmdDot_Click();
  void TxtEdfas_GotFocus();
  void TxtEdfas_Change();
  void TxtFblpp_GotFocus();
  void TxtFblpp_Change();

  // FAS per unit accepted: the amount from the volumes as shown, then on to the amount.
  void AcceptFasPerUnit();
  // FAS amount accepted: converted at the rate, then on to [Nästa].
  void AcceptFasAmount();

 protected:
  // The program's procedures.
  virtual void LoadSpecHead(short& status) = 0;
  virtual void SaveInvoice(const QString& dueDate, short& status) = 0;
  virtual void DeleteInvoice(short& status) = 0;
  // Credit days of the payment terms, for the due date.
  virtual QString CreditDays() const = 0;
  // The own currency's code and text (the FAS prompts).
  virtual QString OwnCurrencyCode() const = 0;
  virtual QString OwnCurrencyText() const = 0;

  // The form's start state: entry boxes off on light grey, every button off, the timer off.
  void PrepareForm();
  void DisableCommands();
  // The pick list again, TxtNmmr enabled on white and focused.
  void BackToNumberEntry();
  // A number accepted as a new invoice (state 1) or an existing one (state 2): [Nästa]
  // enabled and focused; [TaBort] only for an existing one.
  void ShowAcceptedNew();
  void ShowAcceptedExisting();
  // Releases the lock of the current invoice head (a reopened one).
  void ReleaseHead();
  // Amounts into fields: 14 characters with 11 integer digits and 2 decimals.
  static QString AmountText(double value);
  static QString AmountText(const QString& value);
  // The FAS amount (own currency) and its conversion at the rate, as a reopened head has them.
  void ShowFasAmounts(const QString& ownAmount);
  // Writes a box's text without running its change handler.
  static void SetTextLocked(QLineEdit* box, const QString& text);
  void Focus(QWidget* w);

  // The pick list of the specification's invoices not yet posted, by invoice number.
  void FillInvoicePickList(int& count);
  // A number accepted: the entry boxes, [ÅTER] and the arrows off, the pad off, under the
  // focus lock. Then the number typed (blank or zero: the next of the series) allocated,
  // a proposal shown on light red; status 2 for an invoice that exists.
  void LockNumberEntry();
  void AllocateTypedNumber(short companyChannel, short ledgerHeadChannel, short& status);

  // ---- Steps of the save and the deletion both registrations take ----
  QString InvoiceKey() const;  // company + "F" + the invoice number
  // The head in memory (filled by the caller) inserted for a new invoice, updated for an
  // existing one, and read back; then the link record under linkKey, written by fillLink
  // when it is missing. Status 1 when a write failed (the frame's message).
  void WriteHeadAndLink(const QString& linkKey, const std::function<void()>& fillLink, short& status);
  // The specification head marked invoiced by this invoice (1) or unmarked (0).
  void MarkSpecHead(short mark, short& status);
  // The question when the invoice's payment-terms code differs from the customer's and
  // sorts above "00"; [Ja] stores it in the customer the start read (YafKund(), by its own
  // key). Status 1 when that read or update failed; [Nej] and no question give 0.
  void AskToStorePaymentTermsCode(const QString& customerCode, const QString& invoiceCode, short& status);
  // Deletes every record under the prefix on the channel, first key on; beforeDelete runs on
  // each record read (unpacked by the caller's hook if it needs it). Status 1 when a read
  // other than the end or a delete failed.
  void DeleteRecordsUnder(const QString& prefix, int keyLength, short channel,
                          const std::function<void()>& beforeDelete, short& status);
  // The invoice's article lines, each with its stock given back and its index record gone.
  void DeleteInvoiceArticleLines(short& status);
  // The head, the link under linkKey, free text, number series, note and index entry: what
  // names the invoice, once nothing under it is left.
  void DeleteHeadAndReferences(const QString& linkKey, short& status);
  // The specification's article lines recomputed and rewritten under a fresh lock (relockType
  // as the read's type), counting them and summing their amounts as read; addVolume runs for
  // the lines sold by length. Ends at the first failed step with what it has.
  void WalkSpecArticleLines(short relockType, const std::function<void(int)>& counted,
                            const std::function<void()>& addVolume, int& count, double& amount);

  Settings settings_;
  QString receivedParameter_;
  QString specNumber_;
  int invoiceState_ = 0;
  int rebuildMark_ = 0;
  int inputMode_ = 1;
  QString rate_;
  QString convertedFas_;
  QString fallback_;  // the FAS box's text when it was entered: an empty accept takes it back

 private:
  void EnterFasBox(QLineEdit* box, int mode, const QString& hint);
  void CheckFasText(QLineEdit* box, short integerDigits, int maxLength);
  QLineEdit* ActiveFasBox() const;
};

struct InvoiceHeadRecord;
struct DeliverySpecHeadRecord;

// The head's delivery address from the specification head, and its invoice address as the
// associated-customer lookup left it (the name and address for kind "R").
void FillHeadAddresses(InvoiceHeadRecord& head, const DeliverySpecHeadRecord& spec);

// The refusals of an invoice taken again that every registration makes after its own: another
// specification, posted already, booked already. The message's reason and its second line; false
// when none applies.
bool RefusedAsTakenAgain(const InvoiceHeadRecord& head, const QString& specNumber, QString& reason, QString& label);

}  // namespace vek
