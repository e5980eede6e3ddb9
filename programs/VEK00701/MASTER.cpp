/*
 * Registers the invoice of one delivery specification that belongs to a contract, and to a
 * call-off when the contract uses them. The start reads specification, contract, call-off and
 * customer in that order, later reads replacing some values of earlier ones, and then walks
 * positions and article lines to show volumes and amounts before a number is taken. The number
 * leads either to a new head or to an existing invoice that is checked against this contract.
 * Saving writes head and link and then marks the records the invoice came from, while deleting
 * starts with the rows and ends with the head. Records sit in shared buffers that each read
 * refills, so the order of calls matters throughout, and a status of 0 means success.
 */
#include "programs/VEK00701/MASTER.h"

#include <QFont>
#include <optional>

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/ChannelOpen.h"
#include "frame/Colors.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "frame/SPARHTDM.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTCKOD.h"
#include "platform/Clock.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_ARPD.h"
#include "records/QEM/QEM_BFPD.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTCF.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_NOTE.h"
#include "records/SYS/SYSOREVP.h"
#include "records/QEM/QEMCLSXP.h"
#include "records/QEM/QEMNLSSP.h"
#include "records/QEM/QEMXFTKI.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_PSFL.h"
#include "records/WUT/WUT_PSHL.h"
#include "records/WUT/WUT_PSML.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAFSNMMR.h"
#include "records/YAF/YAF_BTVK.h"
#include "records/YAF/YAF_FKHD.h"
#include "records/YAF/YAF_GRPP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_NMMR.h"
#include "records/YAF/YAF_SORT.h"
#include "records/YAF/YAF_XTRA.h"
#include "shared/ContractInvoicePositions.h"
#include "shared/LANDSFIL.h"
#include "shared/QEMSBFVV.h"
#include "shared/TouchForm.h"
#include "shared/WUTSXLPA.h"
#include "shared/WUTTEHAT.h"
#include "shared/WUTTPSXL.h"
#include "shared/YAFPREHK.h"

namespace vek::VEK00701 {

using namespace entrycolor;
using touch::MakeField;
using touch::MakeLabel;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QString WithoutBlanks(QString text) {
  text.remove(QChar(' '));
  return text;
}

// Makes blanks visible in a message, so that an empty code of two characters shows as two dots
// instead of nothing.
QString BlanksAsDots(QString text) { return text.replace(QChar(' '), QChar(0x00B7)); }

QString Formatted(double value, short integerDigits, int decimals) {
  QString text = NumText(value);
  short signCode = 0;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
  return text;
}

}  // namespace

// The values in braces are matched to the base's fields by position only. Channels changed round
// here would send the common form code to the wrong files.
MASTER::MASTER()
    : InvoiceRegistrationForm({"VEK00701",
                               U(" Registrera KontraktFaktura!"),
                               U("K/A avser Kontrakt/Avrop!"),
                               "VEK00702",
                               "VEK00700",
                               {kInvoiceHeadChannel, kInvoiceLinkChannel, kInvoicePositionChannel,
                                kInvoiceSpecSumChannel, kInvoiceArticleLineChannel, kInvoiceArticleIndexChannel,
                                kInvoiceFreeTextChannel, kNumberSeriesChannel, kNoteChannel,
                                kCustomerInvoiceIndexChannel, kSpecHeadChannel, kCustomerChannel, kSpecArticleChannel,
                                kArticleChannel, kArticleIdentityChannel}}) {
  MakeLabel(this, nullptr, "K/A:", 120, 4300, 1000);
  LblKtnmr = MakeField(this, "LblKtnmr", 1150, 4300, 1000);
  LblArnmr = MakeField(this, "LblArnmr", 2200, 4300, 600);
  MakeLabel(this, nullptr, "L/P-kod:", 120, 2050, 1000);
  LblLkod = MakeField(this, "LblLkod", 1150, 2050, 400);
  LblBokat = MakeField(this, "LblBokat", 9000, 4300, 600);
  // Never shown; it only carries the number of account records counted when the goods value is
  // computed.
  LblBokat->setVisible(false);
}

QString MASTER::CompanyKey() const { return Fit(LinkArea().companyCode, 3); }
QString MASTER::OwnCurrencyCode() const { return SysFrtg().currencyCountry; }

void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  PrepareForm();
  // The idle count runs from the start here.
  if (TidVisa) TidVisa->start();
  short status = 0;
  DISKUNIT_Read(status);
  // Each step runs only if the one before gave 0. The channel numbers need their files open before
  // the company record can be read, and everything below uses that record.
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00701_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) return CmdExit_Click();
  LblVisas->setText(SysFrtg().lastInvoiceNumber);
  receivedParameter_ = Fit(LinkArea().parameter, 60);
  // The first six characters of the hand-over parameter are the specification number; the rest is
  // not used here.
  specNumber_ = Cut(receivedParameter_, 1, 6);
  LblLsnmr->setText(specNumber_);

  LANDSFIL_ReadLanguages(status);
  // Only status 1 ends the start here, unlike the reads around it, where any value but 0 does.
  if (status == 1) return CmdExit_Click();
  QString tableIdentity;
  WUTLFTAB_ReadLengthTable(kLengthTableChannel, tableIdentity, status);
  if (status != 0) return CmdExit_Click();

  READMOFS_ReadCode(kShippingCodeChannel, "OTK", "F", status);
  if (status != 0) return CmdExit_Click();

  VEK00701_LoadSpecHead(status);
  if (status != 0) return CmdExit_Click();

  const DeliverySpecHeadRecord& spec = QemLshd();
  // An invoiced specification is not refused. Its invoice number is kept as preset, and the end of
  // the start takes that invoice up without waiting for a typed number.
  if (spec.invoiced == "J") {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(U("Angivet SPECIFIKATIONS-nummer '") + specNumber_ + U("' tillhör FAKTURA redan!") +
                             f.paragraphBreak +
                             U("För UPPDATERING av PRISER skall FAKTURA-programmet QEM-R07 anropas!") +
                             f.paragraphBreak + "FAKTURA-nummer: " + spec.invoiceNumber + U(" · ") + spec.invoiceDate,
                         2);
    work_.presetNumber = spec.invoiceNumber;
  } else {
    work_.presetNumber.clear();
  }

  // MofData holds the last code read, and loading the specification read other currencies into it.
  // The company's own currency is therefore read here and its text copied before the next lookup.
  READMOFS_ReadCode(kShippingCodeChannel, "VK", SysFrtg().currencyCountry, status);
  if (status != 0) return CmdExit_Click();
  work_.ownCurrencyText = MofData().currencyCode;

  // The two statistics codes are checked only when both the customer and the company ask for it. A
  // code that fails ends the start.
  if (YafKund().shippingCodesSwitch == "J" && SysFrtg().customerDigitsSwitch == "J") {
    const QString currency = YafKund().currencyCountry;
    const QString ist = YafKund().istCode;
    VEK00701_CheckIssCode(currency, YafKund().issCode, status);
    if (status == 0) VEK00701_CheckIstCode(currency, ist, status);
    if (status != 0) return CmdExit_Click();
  }

  int positions = 0;
  int specSums = 0;
  int articleLines = 0;
  // This walk also writes: it refreshes the positions and builds the specification sums. The count
  // of sums has to come after it, or sums created now would be missed.
  VEK00701_SumPositions(positions);
  VEK00701_CountSpecSums(specSums);
  VEK00701_SumArticleLines(articleLines);
  // Either kind of row is enough for an invoice. Positions whose price or package could not be
  // read are not in the count, so a specification with only such positions is refused too.
  if (positions == 0 && articleLines == 0) {
    AUTOMORE_ShowMessage(U("Angivet SPECIFIKATIONS-nummer '") + specNumber_ +
                             U("' har EJ några SPECIFIKATIONS-positioner!"),
                         2);
    return CmdExit_Click();
  }

  FillListAndResetPaging();
  // A preset number goes through the same allocation as a typed one, and the return keeps the
  // number field from being opened for entry.
  if (!IsBlank(work_.presetNumber)) {
    SetEntryTextLocked(work_.presetNumber);
    VEK00701_AllocateInvoiceNumber();
    return;
  }
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  Frame().focusTextLock = 0;
  Focus(TxtNmmr);
}

// The table pairs each channel with the routine that opens its file. A channel that the form or
// its helpers read or write needs a row here before it is used.
void MASTER::VEK00701_OpenFiles(short& status) {
  static const ChannelFile files[] = {
      {kCompanyChannel, SYS_FRTG_Open},
      {kLengthTableChannel, WUT_LFID_Open},
      {kShippingCodeChannel, MOF_DATA_Open},
      {kSpecHeadChannel, QEM_LSHD_Open},
      {kCustomerChannel, YAF_KUND_Open},
      {kContractHeadChannel, QEM_KTHD_Open},
      {kCallOffHeadChannel, QEM_ARHD_Open},
      {kInvoiceHeadChannel, QEM_FTHD_Open},
      {kInvoiceLinkChannel, QEM_FTKP_Open},
      {kInvoicePositionChannel, QEM_FTPD_Open},
      {kInvoiceSpecSumChannel, QEM_FTSP_Open},
      {kInvoiceArticleLineChannel, QEM_FTAP_Open},
      {kInvoiceArticleIndexChannel, QEM_FTAI_Open},
      {kPaymentTermsChannel, YAF_BTVK_Open},
      {kSpecPositionChannel, QEM_LSPD_Open},
      {kSpecArticleChannel, QEM_LSAP_Open},
      {kContractPositionChannel, QEM_KTPD_Open},
      {kCallOffPositionChannel, QEM_ARPD_Open},
      {kSpecSumChannel, QEM_LSSP_Open},
      {kPackageStoreMChannel, WUT_PSML_Open},
      {kPackageStoreFChannel, WUT_PSFL_Open},
      {kPackageStoreHChannel, WUT_PSHL_Open},
      {kArticleChannel, DUQ_ATKL_Open},
      {kArticleIdentityChannel, DUQ_AVID_Open},
      {kContractBookingChannel, QEM_BFPD_Open},
      {kInvoiceFreeTextChannel, QEM_FKFT_Open},
      {kExecutionCodeChannel, WUT_UFKD_Open},
      {kLedgerInvoiceHeadChannel, YAF_FKHD_Open},
      {kNumberSeriesChannel, YAF_NMMR_Open},
      {kCustomerGroupChannel, YAF_GRPP_Open},
      {kNoteChannel, QEM_NOTE_Open},
      {kCustomerSortChannel, YAF_SORT_Open},
      {kInvoiceCertificationChannel, QEM_FTCF_Open},
      {kCustomerExtraChannel, YAF_XTRA_Open},
      {kCustomerInvoiceIndexChannel, QEM_FTKI_Open},
  };
  OpenChannels(files, status);
}

int MASTER::MASTER_FillNumberList() {
  int count = 0;
  VEK00701_FillInvoicePickList(count);
  return count;
}

void MASTER::VEK00701_FillInvoicePickList(int& count) { FillInvoicePickList(count); }

// The allocation answers 0 for a new number, 2 for one that already has an invoice and anything
// else for a refusal. Only the last sends the user straight back to the entry.
void MASTER::VEK00701_AllocateInvoiceNumber() {
  LockNumberEntry();

  short status = 1;
  AllocateTypedNumber(kCompanyChannel, kLedgerInvoiceHeadChannel, status);
  if (status == 2) return TakeExistingInvoice();
  if (status != 0) return BackToNumberEntry();

  // Cleared before the rate is read, because a rate above zero in the head wins over the table.
  // Without this a rate left from an earlier invoice would be used for the new one.
  QEM_FTHD_Clear();
  InvoiceHeadRecord& head = QemFthd();
  head.code945 = QemLshd().deliveryCountryCode;
  head.currencyCode = QemLshd().currencyCountry;
  VEK00701_ReadCurrencyRate(head.currencyCode, status);
  if (status != 0) return BackToNumberEntry();
  ShowAcceptedNew();
}

// Takes up an invoice that already exists and checks that it belongs to this contract. Once the
// head has been read, each refusal must call ReleaseHead before returning to the entry; a new
// early return has to do the same.
void MASTER::TakeExistingInvoice() {
  const QString number = TxtNmmr->text();
  short result = 1;
  BTRSUBIO_Read(CompanyKey() + "F" + number, kInvoiceHeadChannel, 2, 0, result);
  if (result != 0) {
    if (result == 2) AUTOMORE_ClearAbort();
    return BackToNumberEntry();
  }
  QEM_FTHD_Unpack();
  VEK00701_ShowInvoiceCodes();
  const InvoiceHeadRecord& h = QemFthd();

  short status = 0;
  VEK00701_ReadCurrencyRate(h.currencyCode, status);
  if (status != 0) {
    ReleaseHead();
    return BackToNumberEntry();
  }
  // The stored amount is in the invoice's currency, so it is multiplied back for display: rate
  // 10.5 and stored 20 show 210. The rate must have been read just above.
  ShowFasAmounts(NumText(Val(rate_) * Val(h.fasAmount)));
  // A save without a new entry keeps the stored FAS per unit.
  SetTextLocked(TxtEdfas, h.fasPerUnit);

  // An empty reason means accepted. The tests run in order and the first that fits gives the
  // message: production order, customer sale, another contract, and last the common check for an
  // invoice taken again.
  QString reason, label;
  if (h.orderFlag == "J") {
    reason = U("' tillhör PRODUKTIONS-order!");
    label = "REGISTRERINGS-datum: " + h.invoiceDate;
  } else if (h.specFlag == "J") {
    reason = U("' tillhör KUND-försäljning!");
    label = "KUND-identitet: " + WithoutBlanks(h.countryCode + h.customerGroup + h.customerIdentity);
  } else if (h.orderNumber != work_.contractNumber) {
    reason = U("' tillhör EJ detta KONTRAKTS-nummer!");
    label = "KONTRAKTS-nummer: " + h.orderNumber;
  } else {
    RefusedAsTakenAgain(h, specNumber_, reason, label);
  }
  if (!reason.isEmpty()) {
    AUTOMORE_ShowMessage(U("Angivet FAKTURA-nummer '") + number + reason + Frame().paragraphBreak + label, 2);
    ReleaseHead();
    return BackToNumberEntry();
  }
  // Only a notice: a printed invoice is still accepted for change.
  if (h.printedFlag == "J") {
    AUTOMORE_ShowMessage(U("Angivet FAKTURA-nummer '") + number + U("' är UTSKRIVET redan!"), 2);
  }
  ShowAcceptedExisting();
}

// Corrects both values in place. An unknown code becomes "N" with flag "N", so "X" and "J" give
// "N" and "N". A valid "N" keeps a flag of "J", and the flag beside "B", "F" or "P" is not
// touched.
void MASTER::NormaliseCertification(QString& code, QString& flag) {
  if (code != "N" && code != "B" && code != "F" && code != "P") {
    code = "N";
    flag = "N";
  }
  if (code == "N" && flag != "J" && flag != "N") flag = "N";
}

// The check leaves its answer colours in the frame state, so they are taken directly after each
// check, before the next label overwrites them. Both labels must hold their text before this is
// called. The check works on a copy and cannot change what is shown.
void MASTER::VEK00701_ColourCertificationCodes() {
  for (QLabel* label : {LblPfkod, LblCfkod}) {
    QString checked = label->text();
    short status = 0;
    TESTCKOD_CheckCode(checked, status);
    SetForeColor(label, Frame().answerForeColor);
    SetBackColor(label, Frame().answerBackColor);
  }
}

// Stricter than the rule for contracts: code "N" forces the flag to "N" here. The correction is
// made in the specification record in memory, and the invoice head later copies its certification
// from there. It runs after contract and call-off, so the specification's values are the ones left
// on the form.
void MASTER::VEK00701_ShowSpecCertification() {
  DeliverySpecHeadRecord& spec = QemLshd();
  if (spec.certificationActive != "J" && spec.certificationActive != "N") spec.certificationActive = "N";
  if (spec.certification != "N" && spec.certification != "B" && spec.certification != "F" &&
      spec.certification != "P") {
    spec.certification = "N";
    spec.certificationActive = "N";
  }
  if (spec.certification == "N") spec.certificationActive = "N";
  LblPfkod->setText(spec.certification);
  LblCfkod->setText(spec.certificationActive);
  VEK00701_ColourCertificationCodes();
}

// Rate, currency flag and labels change only when the code was read and its rate can convert, so a
// refusal leaves the former currency standing. A failed read passes its own status on, while 2
// means a currency without a usable rate; the callers show their message only for 1.
void MASTER::TakeHeadCurrency(const QString& currencyCode, short& status) {
  READMOFS_ReadCode(kShippingCodeChannel, "VK", currencyCode, status);
  if (status != 0) return;
  const ShippingCodeRecord& code = MofData();
  // Every amount of the invoice is divided by the rate: a currency without one is refused here.
  QString probe;
  if (!SYSOREVP_ToCurrencyPrice(probe, "1", code.value)) {
    status = 2;
    return;
  }
  rate_ = code.value;
  work_.currencyFlag = code.invoiceCode;
  LblVkod->setText(code.currencyCode);
  LblKurs->setText(rate_);
}

// Status stays 1 until the last test has passed, so each early return is a refusal. What is taken
// here is a first setting: the call-off may replace terms, certification and currency, and the
// customer replaces language and terms code.
void MASTER::VEK00701_ReadContractHead(short& status) {
  status = 1;
  short result = 1;
  BTRSUBIO_Read(CompanyKey() + "K" + Fit(work_.contractNumber, 6), kContractHeadChannel, 0, 1, result);
  if (result != 0) return;
  QEM_KTHD_Unpack();
  ContractHeadRecord& contract = QemKthd();
  NormaliseCertification(contract.certificationCode, contract.certificationClaim);
  // Grey shows that the contract has no call-offs. The specification load sets the field white
  // first, so the colour does not linger from before.
  if (contract.callOffFlag == "N") SetBackColor(LblArnmr, kLightGrey);
  work_.language = contract.invoicingFlag;
  work_.termsCode = contract.paymentTermsCode;
  LblBvkod->setText(work_.termsCode);
  work_.termsText = contract.paymentTermsText;
  work_.creditDays = contract.paymentTermsDays;
  // The flag beside the code, so that both labels the check colours hold a value.
  LblPfkod->setText(contract.certificationCode);
  LblCfkod->setText(contract.certificationClaim);
  VEK00701_ColourCertificationCodes();
  LblSkod->setText(contract.taxCode);
  LblSats->setText(contract.taxRate);

  // The lookup key is the field called customerCode, while the message below shows the record's
  // currencyCode.
  TakeHeadCurrency(contract.customerCode, result);
  if (result == 1) {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(U("Ändra KONTRAKT-nummer '") + work_.contractNumber +
                             U("' med ANNAN gällande VALUTA-kod!") + f.paragraphBreak +
                             "Eller REGISTRERA visad KOD via MOF-V01 programmet!" + f.paragraphBreak +
                             "VALUTA-kod: " + BlanksAsDots(Fit(contract.currencyCode, 2)),
                         2);
  }
  if (result != 0) return;
  // The goods value is converted at the contract's own rate: one that cannot convert is
  // refused here, before the walk writes anything.
  QString probe;
  if (!SYSOREVP_ToCurrencyPrice(probe, "1", contract.exchangeRate)) return;
  status = 0;
}

// A contract with call-off flag "N" is done at once with status 0, and the contract's own values
// stand. With any other flag the call-off head must exist, or the start is stopped with a message
// that shows the flag.
void MASTER::VEK00701_ReadCallOffHead(short& status) {
  status = 0;
  const ContractHeadRecord& contract = QemKthd();
  if (contract.callOffFlag == "N") return;
  status = 1;
  const FrameState& f = Frame();
  const QString pair = work_.contractNumber + "'-'" + work_.callOffNumber;
  short result = 1;
  BTRSUBIO_Read(CompanyKey() + "A" + Fit(work_.contractNumber, 6) + Fit(work_.callOffNumber, 3),
                kCallOffHeadChannel, 0, 0, result);
  if (result != 0) {
    AUTOMORE_ShowMessage(U("Aktuellt AVROPS-nummer '") + pair + U("' finns EJ för FAKTURA-underlaget!") +
                             f.paragraphBreak + U("Kan KONTRAKTET vara ÄNDRAT vad GÄLLER dess AVROPS-kod?") +
                             f.paragraphBreak + U("Ändra KODEN för AVROP via QEM-R01 programmet!") +
                             f.paragraphBreak + "AVROPS-kod: " + contract.callOffFlag,
                         2);
    return;
  }
  QEM_ARHD_Unpack();
  CallOffHeadRecord& callOff = QemArhd();
  NormaliseCertification(callOff.certificationCode, callOff.certificationClaim);
  // Terms text and credit days come from the call-off from here on; the terms code is left alone.
  work_.termsText = callOff.paymentTermsText;
  work_.creditDays = callOff.paymentTermsDays;
  LblPfkod->setText(callOff.certificationCode);
  LblCfkod->setText(callOff.certificationClaim);
  VEK00701_ColourCertificationCodes();

  // Replaces the rate and currency that the contract set, so the invoice follows the call-off when
  // there is one.
  TakeHeadCurrency(callOff.code479, result);
  if (result == 1) {
    AUTOMORE_ShowMessage(U("Ändra AVROPS-nummer '") + pair + U("' med ANNAN gällande VALUTA-kod!") +
                             f.paragraphBreak + "Eller REGISTRERA visad KOD via MOF-V01 programmet!" +
                             f.paragraphBreak + "VALUTA-kod: " + BlanksAsDots(Fit(callOff.currencyCode, 2)),
                         2);
  }
  if (result != 0) return;
  status = 0;
}

// Reads everything the invoice head depends on, and status 0 is given only at the very end. The
// contract needs the numbers from the specification, the call-off needs the contract's flag, and
// the specification's certification has to be shown last of the three.
void MASTER::VEK00701_LoadSpecHead(short& status) {
  status = 1;
  short result = 1;
  BTRSUBIO_Read(CompanyKey() + "S" + specNumber_, kSpecHeadChannel, 0, 1, result);
  if (result != 0) return;
  QEM_LSHD_Unpack();
  {
    const DeliverySpecHeadRecord& spec = QemLshd();
    QString date;
    AUTOMORE_FormatDate(spec.registrationDate, date);
    LblDatum->setText(date);
    work_.contractNumber = spec.contractNumber;
    work_.callOffNumber = spec.callOffNumber;
    LblKtnmr->setText(work_.contractNumber);
    LblArnmr->setText(work_.callOffNumber);
    SetBackColor(LblArnmr, color::kWhite);
    work_.contractPosition = QString(3, QChar(' '));
    work_.callOffPosition = QString(3, QChar(' '));
  }
  VEK00701_ReadContractHead(result);
  if (result != 0) return;
  VEK00701_ReadCallOffHead(result);
  if (result != 0) return;
  VEK00701_ShowSpecCertification();

  QString country = QemLshd().customerCountry;
  QString group = QemLshd().customerGroup;
  QString identity = QemLshd().customerIdentity;
  LblKoden->setText(country);
  LblGrupp->setText(group);
  LblIdent->setText(identity);
  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, kCustomerExtraChannel, country, group, identity, result);
  if (result != 0) return;

  QString firstText, secondText, firstCode, secondCode;
  YAFPREHK_UnitCodes(firstText, secondText, firstCode, secondCode);
  const CustomerRecord& customer = YafKund();
  LblKnamn->setText(customer.name);
  // The customer's language and terms code take over from the contract's, while the terms text and
  // credit days already chosen remain.
  work_.language = customer.languageCode;
  LblSpkod->setText(work_.language);
  work_.termsCode = customer.paymentTermsCode;
  work_.lpCode = customer.priceSwitch;

  // Language, terms code and price switch were copied above, before these reads can refill the
  // shared customer record.
  if (customer.status == "R") {
    YAFLKIXP_ReadAssociatedCustomer(kCustomerChannel, result);
    if (result == 0) YAFLKIXP_RereadCustomer(kCustomerChannel, result);
    if (result != 0) return;
  }

  LblLkod->setText(work_.lpCode);
  SetForeColor(LblLkod, color::kWhite);
  SetBackColor(LblLkod, work_.lpCode == "J" ? color::kGreen : color::kDarkRed);

  // A language outside the known range is reported but does not stop here; the terms read below
  // uses the same code and decides whether the start goes on. The comparison is by text, which
  // suits a code of one character.
  if (work_.language > Languages().highestCodeText || work_.language < QLatin1String("0")) {
    LANDSFIL_ReportBadLanguageCode(WithoutBlanks(YafKund().countryCode + YafKund().customerGroup +
                                                 YafKund().customerIdentity),
                                   "YAF", "KUND", work_.language);
  }

  // Payment terms are kept per language: company of 3 characters, language of 1 and terms code of
  // 2, so company 001, language 1 and terms 30 give 001130.
  const QString termsKey = CompanyKey() + Fit(work_.language, 1) + Fit(work_.termsCode, 2);
  BTRSUBIO_Read(termsKey, kPaymentTermsChannel, 0, 1, result);
  if (result != 0) return;
  YAF_BTVK_Unpack();

  // A blocked customer gives a warning with the date, and registration goes on.
  if (YafKund().status == "S") {
    AUTOMORE_ShowMessage(U("Angiven KUND-identitet '") + WithoutBlanks(YafKund().customerIdentity) +
                             U("' spärrad!") + Frame().paragraphBreak + U("SPÄRR-datum: ") + YafKund().blockDate,
                         2);
  }

  const DeliverySpecHeadRecord& spec = QemLshd();
  work_.presetNumber.clear();
  if (spec.invoiced == "J") {
    AUTOMORE_ShowMessage(U("Angivet SPECIFIKATIONS-nummer '") + specNumber_ + U("' tillhör FAKTURA redan!") +
                             Frame().paragraphBreak + "FAKTURA-nummer: " + spec.invoiceNumber,
                         2);
    work_.presetNumber = spec.invoiceNumber;
  }
  status = 0;
}

// Two lookups: the currency first, to see whether it takes part in the statistics at all, then the
// code itself under its type. The status of the second is the answer. The same currency flag is
// used for both types.
void MASTER::CheckStatisticsCode(const QString& type, const QString& currencyCode, const QString& code,
                                 short& status) {
  READMOFS_ReadCode(kShippingCodeChannel, "VK", currencyCode, status);
  if (status != 0) return;
  // Brought to two characters, so that looking at the second is valid even when the field is
  // shorter.
  const QString flags = Fit(MofData().flags, 2);
  if (flags.at(1) == QChar('N')) {
    // Said here, so the start does not end without a word.
    AUTOMORE_ShowMessage(U("Angiven VALUTA-kod '") + currencyCode + U("' saknar ") + type +
                             U("-kod för statistiken!"),
                         2);
    status = 1;
    return;
  }
  READMOFS_ReadCode(kShippingCodeChannel, type, code, status);
}

void MASTER::VEK00701_CheckIssCode(const QString& currencyCode, const QString& statisticsCode, short& status) {
  CheckStatisticsCode("ISS", currencyCode, statisticsCode, status);
}

void MASTER::VEK00701_CheckIstCode(const QString& currencyCode, const QString& statisticsCode, short& status) {
  CheckStatisticsCode("IST", currencyCode, statisticsCode, status);
}

// A rate already in the invoice head wins over the table, so an existing invoice keeps the rate it
// was made with: head 11.25 and table 11.40 give 11.25, while an empty or zero head rate gives
// 11.40. The form's rate and labels change only if the rate can convert.
void MASTER::VEK00701_ReadCurrencyRate(const QString& currencyCode, short& status) {
  READMOFS_ReadCode(kShippingCodeChannel, "VK", currencyCode, status);
  if (status != 0) return;
  const ShippingCodeRecord& code = MofData();
  const QString headRate = QemFthd().exchangeRate;
  const QString rate = Val(headRate) > 0 ? headRate : code.value;
  QString probe;
  if (!SYSOREVP_ToCurrencyPrice(probe, "1", rate)) {
    status = 1;
    return;
  }
  rate_ = rate;
  LblVkod->setText(code.currencyCode);
  LblKurs->setText(rate_);
}

// Completes an older head in memory before it is shown. A blank certification code is taken from
// the specification, so blank with "F" there gives "F", whereas an unknown code becomes "N" with
// claim "N".
void MASTER::VEK00701_ShowInvoiceCodes() {
  InvoiceHeadRecord& h = QemFthd();
  const DeliverySpecHeadRecord& spec = QemLshd();
  if (h.certificationClaim != "J" && h.certificationClaim != "N") h.certificationClaim = "N";
  if (IsBlank(h.code945)) h.code945 = spec.deliveryCountryCode;
  if (IsBlank(h.certificationCode)) h.certificationCode = spec.certification;
  if (IsBlank(h.certificationClaim)) h.certificationClaim = spec.certificationActive;
  if (h.certificationCode != "N" && h.certificationCode != "B" && h.certificationCode != "F" &&
      h.certificationCode != "P") {
    h.certificationCode = "N";
    h.certificationClaim = "N";
  }
  if (h.certificationCode == "N") h.certificationClaim = "N";
  // From here the invoice's own terms code and language replace those of the customer, and a later
  // save writes them back unchanged.
  work_.termsCode = h.paymentTermsCode;
  work_.language = h.languageCode;
  LblPfkod->setText(h.certificationCode);
  LblCfkod->setText(h.certificationClaim);
  LblSpkod->setText(work_.language);
  LblBvkod->setText(work_.termsCode);
  VEK00701_ColourCertificationCodes();
}

// Builds the head from four sources: customer identity, delivery and certification from the
// specification, names and tax from the contract, terms and currency flag from the working values,
// and amounts from the form. All of them must be loaded first. The record is only filled here;
// writing it is the caller's part.
void MASTER::VEK00701_FillInvoiceHead(const QString& dueDate) {
  InvoiceHeadRecord& h = QemFthd();
  const DeliverySpecHeadRecord& spec = QemLshd();
  const ContractHeadRecord& contract = QemKthd();
  const bool isNew = invoiceState_ == 1;
  h.companyCode = CompanyKey();
  h.recordKind = "F";
  h.invoiceNumber = TxtNmmr->text();
  // An empty or blank digit sorts below "0" and is set to it; a digit already stored is kept.
  if (h.digit872 < QLatin1String("0")) h.digit872 = "0";
  h.specNumber = specNumber_;
  h.orderNumber = work_.contractNumber;
  h.callOffNumber = work_.callOffNumber;
  h.countryCode = spec.customerCountry;
  h.customerGroup = spec.customerGroup;
  h.customerIdentity = spec.customerIdentity;
  h.customerName = contract.customerName;
  h.customerContact = contract.customerContact;
  h.sellerContactName = contract.sellerContact;
  h.secondContactName = contract.secondContact;
  h.buyerReference = contract.buyerReference;
  h.associatedCustomer = contract.associatedCustomer;
  h.customerCode = contract.customerCode;
  h.contract189 = contract.contractField178;
  h.contract193 = contract.contractField182;
  h.contract218 = contract.contractField207;
  h.contract223 = contract.contractField212;
  h.contract227 = contract.contractField216;
  h.contract252 = contract.contractField241;
  h.sellerContactCode = contract.sellerContactCode;
  h.currencyName = contract.currencyLetters;
  h.taxCode = contract.taxCode;
  h.taxRate = contract.taxRate;
  FillHeadAddresses(h, spec);
  h.contract873 = contract.contractType;
  h.contract874 = contract.contractValue;
  h.flag882 = contract.callOffFlag;
  h.flag982 = contract.flag611;
  h.contractFlag = spec.contractDelivery;
  h.orderFlag = spec.productionOrderDelivery;
  h.specFlag = spec.customerDelivery;
  h.customerFlag797 = contract.customerFlag729;
  h.customerFlag798 = contract.customerFlag730;
  h.code945 = spec.deliveryCountryCode;
  h.certificationCode = spec.certification;
  h.certificationClaim = spec.certificationActive;
  h.printCodeDigit = spec.logoCode;
  // Rate, status flags and invoice date are set once, when the invoice is created. Saving an
  // existing invoice leaves them alone, so it keeps its date and rate and does not lose the mark
  // that it was printed or posted.
  if (isNew) {
    h.exchangeRate = rate_;
    for (QString* flag : {&h.changedAfterPrint, &h.flag880, &h.printedFlag, &h.flag947, &h.postedFlag,
                          &h.bookedFlag, &h.sentFlag})
      *flag = "N";
    h.invoiceDate = Now().toString("yyyyMMdd");
    h.lastChangeDate = h.invoiceDate;
  }
  h.fasPerUnit = TxtEdfas->text();
  h.paymentTermsDays = work_.creditDays;
  h.paymentTermsText = work_.termsText;
  // Taken from the label as formatted, so the position walk must have filled it before a save.
  h.computedAmount = LblKblp[1]->text();
  h.fasAmount = convertedFas_;
  h.paymentTermsCode = work_.termsCode;
  h.languageCode = work_.language;
  h.currencyFlag = work_.currencyFlag;
  h.dueDate = dueDate;
  h.userSignature = LinkArea().userSignature;
}

// Company, "K", contract number and invoice number, the same values that are put into the link
// record when it is written. The two must agree, or a deletion would not find the link. The number
// is read from the entry field, which has to keep it until the save or deletion is finished.
QString MASTER::LinkKey() const {
  return CompanyKey() + "K" + Fit(work_.contractNumber, 6) + TxtNmmr->text();
}

// Hands numbers and channels to the shared contract routines, which take them from this one object
// instead of as arguments. It is called anew before positions are marked, because at the start
// walk no invoice number has been chosen yet.
void MASTER::ShareContractState() {
  ContractInvoiceState& s = ContractInvoice();
  s.companyCode = CompanyKey();
  s.specNumber = specNumber_;
  s.invoiceNumber = TxtNmmr->text();
  s.contractNumber = work_.contractNumber;
  s.callOffNumber = work_.callOffNumber;
  s.contractPositionChannel = kContractPositionChannel;
  s.callOffPositionChannel = kCallOffPositionChannel;
  s.specPositionChannel = kSpecPositionChannel;
  s.invoicePositionChannel = kInvoicePositionChannel;
  s.packageStoreMChannel = kPackageStoreMChannel;
  s.packageStoreFChannel = kPackageStoreFChannel;
  s.packageStoreHChannel = kPackageStoreHChannel;
  s.specSumChannel = kSpecSumChannel;
  s.accountChannel = kContractBookingChannel;
  s.executionCodeChannel = kExecutionCodeChannel;
  s.specArticleChannel = kSpecArticleChannel;
  s.articleChannel = kArticleChannel;
  s.articleIdentityChannel = kArticleIdentityChannel;
}

// ---- The start-up walks --------------------------------------------------------------------

void MASTER::VEK00701_SumPositions(int& count) {
  // For each position the walk finds the price, reads the package, writes the package's figures
  // back into the position and adds them to a specification sum. The goods value is computed once
  // at the end from those sums. All totals are emptied first, so a repeated call does not add to
  // the former result.
  ShareContractState();
  count = 0;
  packageVolume_ = 0;
  goodsValue_.clear();
  fullValue_.clear();
  reducedValue_.clear();
  createdSums_.clear();
  // The goods value prices by the position in memory: the last one priced, not a skipped one.
  std::optional<DeliverySpecPositionRecord> lastPriced;
  const QString prefix = CompanyKey() + "S" + specNumber_;
  // The search starts at the bare prefix filled out to full key length and ends at the first key
  // that does not begin with it.
  QString key = Fit(prefix, kSpecPositionKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecPositionChannel, 1, result);
    if (result != 0) break;
    // Kept as a copy, since every later file call in the loop can replace the key in the call
    // block.
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    key = found;
    QEM_LSPD_Unpack();
    // The second read is the one that prepares the update. From here the position is either
    // written back or, when skipped, unlocked; a new way out of the loop body has to do one of
    // them.
    BTRSUBIO_Read(found, kSpecPositionChannel, 1, 1, result);
    if (result != 0) break;
    QEM_LSPD_Unpack();
    QString price, limit;
    short status = 1;
    QEMSBFVV_ReadPositionPrice(kContractPositionChannel, kCallOffPositionChannel, kExecutionCodeChannel, price, limit,
                               status);
    // A position without its contract position, call-off position or execution code is
    // left as it is.
    if (status != 0) {
      BTRSUBIO_Unlock(found, kSpecPositionChannel, result);
      continue;
    }
    DeliverySpecPositionRecord& p = QemLspd();
    // The price number is the last part of the key of the sum, so a stray value would open a sum
    // of its own. Anything but a single digit from 1 to 9 becomes "1"; "0", "12" and an empty
    // value are examples.
    if (p.priceNumber.size() != 1 || p.priceNumber < QLatin1String("1") || p.priceNumber > QLatin1String("9"))
      p.priceNumber = "1";
    QString packageCompany = p.packageCompany;
    // Blank or nothing but asterisks means that the package belongs to the own company.
    if (IsBlank(packageCompany) || QString(packageCompany).remove(QChar('*')).trimmed().isEmpty())
      packageCompany = CompanyKey();
    VEK00701_AddPackageVolume(Fit(packageCompany, 3) + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4),
                              p.storeCode, status);
    // A package that cannot be read gives the position nothing: another package's figures
    // would be written into it.
    if (status != 0) {
      BTRSUBIO_Unlock(found, kSpecPositionChannel, result);
      continue;
    }
    ++count;
    LblAntal->setText(QString::number(count));
    lastPriced = p;
    // The pointer needs no test: a store without routines has already failed in the volume step
    // above.
    const PackageRecord& package = StoreOpsOf(p.storeCode)->record();
    QString priceQuantity, quantity, secondQuantity;
    // The quantity in the price's unit only serves to tell whether there is anything to price;
    // what is stored is the quantity in the position's own unit.
    WUTTEHAT_PackageQuantity(p.storeCode, p.code82, priceQuantity);
    WUTTEHAT_PackageQuantity(p.storeCode, p.unit, quantity);
    WUTTEHAT_PackageSecondQuantity(p.storeCode, p.unit, secondQuantity);
    p.runningMetres = package.runningMetres;
    p.volume = package.nominalVolume;
    p.pieces = package.pieces;
    p.quantity = quantity;
    QEM_LSPD_Pack();
    // Written before the contract position is looked up, so the position gets its new figures even
    // when no price is found below.
    BTRSUBIO_Write(found, kSpecPositionChannel, 2, 1, result);
    if (result != 0) break;
    BTRSUBIO_Read(CompanyKey() + "K" + Fit(work_.contractNumber, 6) + Fit(p.contractPosition, 3),
                  kContractPositionChannel, 0, 1, result);
    if (result != 0) continue;
    QEM_KTPD_Unpack();
    // Nothing to price: the position has been counted and updated, but adds nothing to any sum.
    if (Val(priceQuantity) == 0) continue;
    QString unitPrice = QemKtpd().ownUnitPrice;
    // The price comes from the contract position, unless the contract uses call-offs; then the
    // call-off position's price replaces it, and without that record the position is left out of
    // the sums.
    if (QemKthd().callOffFlag == "J") {
      BTRSUBIO_Read(CompanyKey() + "A" + Fit(work_.contractNumber, 6) + Fit(p.contractPosition, 3) +
                        Fit(work_.callOffNumber, 3) + Fit(p.calloffPosition, 3),
                    kCallOffPositionChannel, 0, 1, result);
      if (result != 0) continue;
      QEM_ARPD_Unpack();
      unitPrice = QemArpd().ownUnitPrice;
    }
    // A sum that cannot be written ends the walk, but the goods value is still computed from the
    // sums made so far.
    VEK00701_AddToSpecSum(unitPrice, limit, quantity, secondQuantity, status);
    if (status != 0) break;
  }

  if (lastPriced) QemLspd() = *lastPriced;
  short status = 1;
  QEMSBFVV_ComputeGoodsValue(kSpecSumChannel, kContractBookingChannel, kContractPositionChannel,
                             kCallOffPositionChannel, kExecutionCodeChannel, goodsValue_, fullValue_, reducedValue_,
                             status);
  LblBokat->setText(QString::number(QEMSBFVV_AccountRecordCount()));
  // Without a goods value the volume and amount labels are left as they were.
  if (status != 0) return;
  LblVolym[1]->setText(Formatted(packageVolume_, 6, 1));
  LblBlpp[0]->setText(Formatted(Val(goodsValue_), 11, 2));
  LblBlpp[1]->setText(Formatted(Val(reducedValue_), 11, 2));
  // The contract's rate was checked when its head was read.
  QString converted;
  if (!SYSOREVP_ToCurrencyPrice(converted, NumText(Val(reducedValue_)), QemKthd().exchangeRate)) converted.clear();
  // This text is also what the invoice head stores as its computed amount.
  LblKblp[1]->setText(Formatted(Val(converted), 11, 2));
}

// Adds one package to the volume total and leaves its record in the store's buffer, where the
// caller reads the other figures. Stores "F" and "H" have their own channels and every other known
// store uses the "M" channel. Status 0 is set only after the read, so a failed package never
// leaves half a result.
void MASTER::VEK00701_AddPackageVolume(const QString& packageKey, const QString& store, short& status) {
  status = 1;
  const PackageStoreOps* ops = StoreOpsOf(store);
  if (!ops) return;
  const short channel = store == "F" ? kPackageStoreFChannel : store == "H" ? kPackageStoreHChannel
                                                                            : kPackageStoreMChannel;
  short result = 1;
  BTRSUBIO_Read(packageKey, channel, 0, 1, result);
  if (result != 0) return;
  ops->unpack();
  VEK00701_TakePackage(store);
  packageVolume_ += Val(ops->record().nominalVolume);
  status = 0;
}

void MASTER::VEK00701_TakePackage(const QString& store) {
  const PackageStoreOps* ops = StoreOpsOf(store);
  if (!ops) return;
  PackageRecord& package = ops->record();
  QString mode = package.writeMode;
  NormalisePackage(ops->store, mode);
  // Taken after the package has been normalised, and used for the sum of the same position. The
  // package step must therefore have run for that position before its sum is updated.
  packageThickness_ = package.actualThickness;
  packageWidth_ = package.actualWidth;
  short usedSlots = 0;
  PreparePackage(ops->store, usedSlots);
}

void MASTER::VEK00701_AddToSpecSum(const QString& unitPrice, const QString& limit, const QString& quantity,
                                   const QString& secondQuantity, short& status) {
  status = 1;
  short result = 1;
  // The result has two uses: 1 tells that no such sum is on file, and the same value goes to the
  // write below as its mode.
  QEMCLSXP_ReadSpecSum(kSpecSumChannel, "N", result);
  const DeliverySpecPositionRecord& p = QemLspd();
  QString sortPart;
  QEMNLSSP_BuildSortKey(sortPart);
  const QString key = CompanyKey() + "S" + specNumber_ + "N" + sortPart + Fit(p.priceNumber, 1);
  if (result == 1) createdSums_.insert(key);
  DeliverySpecSumRecord& r = QemLssp();
  // Only sums created in this walk grow with each position. Two packages of 2.5 and 3.0 give 5.5
  // and a count of 2 at the first start; at the next start the sum is already on file, is not in
  // the set, and stays at 5.5 instead of being doubled.
  if (createdSums_.contains(key)) {
    QString sum = NumText(Val(r.quantity) + Val(quantity));
    WUTTEHAT_FormatQuantity(p.unit, sum);
    r.quantity = sum;
    QString second = NumText(Val(r.secondQuantity) + Val(secondQuantity));
    WUTTEHAT_FormatQuantity(p.unit, second);
    r.secondQuantity = second;
    QEM_LSSP_StepCounter(r.packageCount, 1);
    QEM_LSSP_StepCounter(r.secondPackageCount, 1);
  }
  r.actualThickness = packageThickness_;
  r.actualWidth = packageWidth_;
  r.storeCode = p.storeCode;
  r.unitNumber = p.unitNumber;
  r.unit = p.unit;
  r.code77 = p.code82;
  // A price already in the sum is kept. Only a sum without one gets the price of the contract or
  // call-off, along with its share percent.
  if (Val(r.unitPrice) == 0) {
    r.unitPrice = unitPrice;
    r.contractMark = "N";
    r.sharePercent = limit;
  }
  r.contractNumber = work_.contractNumber;
  r.contractPosition = p.contractPosition;
  r.calloffNumber = work_.callOffNumber;
  r.calloffPosition = p.calloffPosition;
  r.calloffValue108 = QemArpd().reference339;
  r.calloffValue114 = QemArpd().reference345;
  r.userSignature = LinkArea().userSignature;
  r.changeDate = Now().toString("yyyyMMdd");
  QEM_LSSP_Pack();
  // A new record gets its key put into the buffer after packing, at its first position; a record
  // that was read already has it.
  if (result == 1) Put(RecordBuffer(), 1, kSpecSumKeyLength, key);
  short written = 1;
  BTRSUBIO_Write(key, kSpecSumChannel, result, 1, written);
  if (written == 0) status = 0;
}

// Counts all sums under the specification. The execution code of each must be found, and a missing
// one ends the count at that sum. Reading the code on another channel does not disturb the walk,
// which goes on from its own copy of the key.
void MASTER::VEK00701_CountSpecSums(int& count) {
  count = 0;
  const QString prefix = CompanyKey() + "S" + specNumber_;
  QString key = Fit(prefix, kSpecSumKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecSumChannel, 1, result);
    if (result != 0) break;
    key = CallBlock().key;
    if (!key.startsWith(prefix)) break;
    QEM_LSSP_Unpack();
    BTRSUBIO_Read(CompanyKey() + Fit(QemLssp().species, 1) + Fit(QemLssp().execution, 5), kExecutionCodeChannel, 0,
                  1, result);
    if (result != 0) break;
    ++count;
  }
}

void MASTER::VEK00701_SumArticleLines(int& count) {
  articleVolume_ = 0;
  double amount = 0;
  // The common walk counts the lines and adds up the amount, while the callback collects the
  // volume. The callback drops its status, so a line whose volume cannot be had simply adds
  // nothing.
  WalkSpecArticleLines(
      2, nullptr,
      [this] {
        short status = 1;
        VEK00701_AddArticleVolume(status);
      },
      count, amount);
  LblVolym[2]->setText(Formatted(articleVolume_, 5, 1));
  LblBlpp[2]->setText(Formatted(amount, 11, 2));
}

void MASTER::VEK00701_AddArticleVolume(short& status) {
  ContractInvoiceState& s = ContractInvoice();
  // The shared routine leaves its answer in this field, so it is zeroed first and added only on
  // success. The routine also relies on the channels shared by the position walk, which runs
  // earlier in the start.
  s.articleVolume = 0;
  VEK00702_AddArticleVolume(status);
  if (status == 0) articleVolume_ += s.articleVolume;
}

// ---- [Nästa]: the head and what records it -------------------------------------------------

void MASTER::VEK00701_WriteInvoiceHead(const QString& dueDate, short& status) {
  // The head is complete in memory before anything is written. The link record is built in the
  // callback, with the values that LinkKey is made of, and the common code decides when it is
  // needed.
  VEK00701_FillInvoiceHead(dueDate);
  WriteHeadAndLink(
      LinkKey(),
      [this] {
        QEM_FTKP_Clear();
        InvoiceLinkRecord& link = QemFtkp();
        link.companyCode = CompanyKey();
        link.kind = "K";
        link.orderNumber = Fit(work_.contractNumber, 6);
        link.invoiceNumber = TxtNmmr->text();
        link.callOffNumber = work_.callOffNumber;
        link.userSignature = LinkArea().userSignature;
        link.dateWritten = Now().toString("yyyyMMdd");
        QEM_FTKP_Pack();
      },
      status);
}

// Reads the contract again for update, so only the latest invoice number, its date and the
// language are changed in what is on file now. After the write the record is unpacked again, so
// that memory holds what was written.
void MASTER::VEK00701_MarkContractHead(short& status) {
  status = 1;
  const QString key = CompanyKey() + "K" + Fit(work_.contractNumber, 6);
  short result = 1;
  BTRSUBIO_Read(key, kContractHeadChannel, 1, 1, result);
  if (result != 0) return;
  QEM_KTHD_Unpack();
  ContractHeadRecord& contract = QemKthd();
  contract.latestInvoiceNumber = TxtNmmr->text();
  contract.latestInvoiceDate = Now().toString("yyyyMMdd");
  contract.invoicingFlag = work_.language;
  QEM_KTHD_Pack();
  BTRSUBIO_Write(key, kContractHeadChannel, 2, 1, result);
  if (result != 0) return;
  QEM_KTHD_Unpack();
  status = 0;
}

// Does the same for the call-off head. A contract without call-offs has nothing to mark, which
// counts as success.
void MASTER::VEK00701_MarkCallOffHead(short& status) {
  status = 0;
  if (QemKthd().callOffFlag == "N") return;
  status = 1;
  const QString key = CompanyKey() + "A" + Fit(work_.contractNumber, 6) + Fit(work_.callOffNumber, 3);
  short result = 1;
  BTRSUBIO_Read(key, kCallOffHeadChannel, 1, 1, result);
  if (result != 0) return;
  QEM_ARHD_Unpack();
  CallOffHeadRecord& callOff = QemArhd();
  callOff.latestInvoiceNumber = TxtNmmr->text();
  callOff.latestInvoiceDate = Now().toString("yyyyMMdd");
  callOff.invoicingFlag = work_.language;
  QEM_ARHD_Pack();
  BTRSUBIO_Write(key, kCallOffHeadChannel, 2, 1, result);
  if (result != 0) return;
  QEM_ARHD_Unpack();
  status = 0;
}

// The head and its link come first, and the source records are marked only when those are written.
// A failed step stops the ones after it, but what has been written stays. Any failure is handed
// back as 1.
void MASTER::VEK00701_SaveInvoiceHead(const QString& dueDate, short& status) {
  VEK00701_WriteInvoiceHead(dueDate, status);
  if (status != 0) return;
  // The result of storing the number in its series is not looked at: the head is already on file
  // and the save goes on.
  short ignored = 0;
  YAFSNMMR_StoreNumber(kNumberSeriesChannel, "F", TxtNmmr->text(), "3", "N", ignored);
  VEK00701_MarkSpecHead(1, status);
  if (status == 0) VEK00701_MarkContractHead(status);
  if (status == 0) VEK00701_MarkCallOffHead(status);
  if (status == 0) QEMXFTKI_WriteEntry(kCustomerInvoiceIndexChannel, status);
  if (status == 0) AskToStorePaymentTermsCode(YafKund().paymentTermsCode, work_.termsCode, status);
  if (status != 0) status = 1;
}

// ---- [TaBort]: the invoice with everything below it ---------------------------------------

void MASTER::VEK00701_ClearPositionInvoicedFlags(short& status) {
  // Shared again here, because the number of the invoice being deleted was chosen after the start.
  ShareContractState();
  VEK00702_MarkContractPositions("B", status);
}

void MASTER::VEK00701_DeleteInvoicePositions(short& status) {
  // Each position is unpacked before its flag is cleared, since the marking routine gets no
  // position as argument and has to find it in the shared record.
  DeleteRecordsUnder(
      InvoiceKey(), kInvoicePositionKeyLength, kInvoicePositionChannel,
      [this] {
        QEM_FTPD_Unpack();
        // A contract or call-off position already gone has no flag to clear.
        short ignored = 0;
        VEK00701_ClearPositionInvoicedFlags(ignored);
      },
      status);
}

void MASTER::VEK00701_DeleteInvoiceSpecSums(short& status) {
  // The sums need no work on other records before they go, so no callback is given.
  DeleteRecordsUnder(InvoiceKey(), kInvoiceSpecSumKeyLength, kInvoiceSpecSumChannel, nullptr, status);
}

void MASTER::VEK00701_DeleteCertificationRecords(short& status) {
  // The key is built from certification code and invoice date in the head, 3 + 1 + 8 + 1
  // characters before the invoice number. The head must therefore still be in memory, unchanged,
  // when this runs.
  const InvoiceHeadRecord& h = QemFthd();
  const QString prefix = CompanyKey() + Fit(h.certificationCode, 1) + Fit(h.invoiceDate, 8) + "F" + TxtNmmr->text();
  DeleteRecordsUnder(prefix, kInvoiceCertificationKeyLength, kInvoiceCertificationChannel, nullptr, status);
}

void MASTER::VEK00701_DeleteInvoice(short& status) {
  // What names the invoice goes only once nothing below it is left: a failed step keeps the
  // head, so the deletion can be tried again.
  VEK00701_DeleteInvoicePositions(status);
  if (status == 0) VEK00701_DeleteInvoiceSpecSums(status);
  if (status == 0) VEK00701_DeleteInvoiceArticleLines(status);
  if (status == 0) VEK00701_DeleteCertificationRecords(status);
  if (status != 0) {
    status = 1;
    return;
  }
  // The specification's mark is taken back last, and only when the head is gone; until then the
  // specification still counts as belonging to this invoice.
  DeleteHeadAndReferences(LinkKey(), status);
  if (status == 0) VEK00701_MarkSpecHead(0, status);
}

}  // namespace vek::VEK00701
