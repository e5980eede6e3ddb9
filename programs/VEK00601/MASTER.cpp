/*
 * Turns one delivery specification into a customer invoice. The specification number arrives in
 * the link parameter; its head, customer, terms and rate are loaded, its positions, price sums and
 * article lines are totalled, and an invoice number then leads to a new head or to an existing one
 * taken over. Loading must come before totalling, since discount, price codes and rate are left in
 * work_ and rate_. Records sit in shared buffers such as QemLshd(), QemFthd() and YafKund(), so an
 * unpack replaces what the previous record of that type left there. Saving and deleting run step
 * by step and stop at a failed write.
 */
#include "programs/VEK00601/MASTER.h"

#include <QFont>

#include "frame/AUTOLOAD.h"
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
#include "platform/recordmanager/Status.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/DUQ/DUQ_AVID.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/QEM/QEMBLSPI.h"
#include "records/QEM/QEMTFTHD.h"
#include "records/QEM/QEMTLSHD.h"
#include "records/QEM/QEMXFTKI.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAI.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTKI.h"
#include "records/QEM/QEM_FTKP.h"
#include "records/QEM/QEM_FTPD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_KIPN.h"
#include "records/QEM/QEM_LSAP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSPD.h"
#include "records/QEM/QEM_LSPI.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_NOTE.h"
#include "records/SYS/SYSOREVP.h"
#include "records/WUT/PackageStores.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_POHD.h"
#include "records/WUT/WUT_PRIS.h"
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
#include "records/YAF/YAF_PRIS.h"
#include "records/YAF/YAF_XTRA.h"
#include "records/ZIL/ZIL_SFSH.h"
#include "shared/LANDSFIL.h"
#include "shared/PROCENTS.h"
#include "shared/TouchForm.h"
#include "shared/WUTTEHAT.h"
#include "shared/YAFLPRIS.h"
#include "shared/YAFPREHK.h"

namespace vek::VEK00601 {

using namespace entrycolor;
using touch::MakeField;
using touch::MakeLabel;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The number is formatted as text and rewritten in place. Amounts use 11 integer digits and 2
// decimals, the two volumes 1 decimal. The sign code that comes back is dropped.
QString Format(double value, short integerDigits, int decimals) {
  QString text = NumText(value);
  short digits = integerDigits;
  short signCode = 0;
  SPARHTDM_FormatNumber(text, digits, decimals, signCode);
  return text;
}

// Eight digits with the year first, so 5 March 2024 gives 20240305 and dates sort correctly as
// text.
QString Today() { return Now().toString("yyyyMMdd"); }

// Removes inner blanks as well as those at the ends, so it suits identities shown in messages but
// not keys, whose parts depend on their fixed width.
QString WithoutBlanks(QString text) {
  text.remove(QChar(' '));
  return text;
}

// Converted at the rate; a rate that cannot convert was refused where it was read.
QString Converted(double amount, const QString& rate) {
  // The conversion works on text, so the amount goes in through NumText and comes back through
  // Val. On failure the result is emptied, so that nothing half converted is formatted.
  QString result;
  if (!SYSOREVP_ToCurrencyPrice(result, NumText(amount), rate)) result.clear();
  return Format(Val(result), 11, 2);
}

// A letter other than F or H, a blank included, means store M. StoreOf must make the same choice:
// a package is read through the channel picked here and unpacked with the operations picked there.
short PackageChannel(const QString& store) {
  if (store == "F") return kPackageStoreFChannel;
  if (store == "H") return kPackageStoreHChannel;
  return kPackageStoreMChannel;
}

// Must stay in step with PackageChannel, fallback to M included; otherwise a record of one store
// would be unpacked as that of another.
PackageStore StoreOf(const QString& store) {
  if (store == "F") return kStoreF;
  if (store == "H") return kStoreH;
  return kStoreM;
}

}  // namespace

MASTER::MASTER()
    : InvoiceRegistrationForm({"VEK00601",
                               U(" Registrera KundFaktura!"),
                               U("Order avser ProduktionsOrder!"),
                               "VEK00602",
                               "VEK00600",
                               {kInvoiceHeadChannel, kInvoiceLinkChannel, kInvoicePositionChannel,
                                kInvoiceSpecSumChannel, kInvoiceArticleLineChannel, kInvoiceArticleIndexChannel,
                                kInvoiceFreeTextChannel, kNumberSeriesChannel, kNoteChannel,
                                kCustomerInvoiceIndexChannel, kSpecHeadChannel, kCustomerChannel, kSpecArticleChannel,
                                kArticleChannel, kArticleIdentityChannel}}) {
  // LblKod[1] later shows the customer's price switch and LblKod[2] the price class, both filled
  // when the specification head is loaded.
  MakeLabel(this, nullptr, "L/P-kod:", 120, 2050, 1000);
  LblKod[1] = MakeField(this, "LblKod_1", 1150, 2050, 400);
  LblKod[2] = MakeField(this, "LblKod_2", 1150, 2500, 400);
  MakeLabel(this, nullptr, "Order:", 120, 4300, 1000);
  LblPonmr = MakeField(this, "LblPonmr", 1150, 4300, 1000);
  MakeLabel(this, nullptr, "Enhetskod:", 2300, 4300, 1200);
  LblEhkod = MakeField(this, "LblEhkod", 3500, 4300, 400);
  LblAtenh = MakeField(this, "LblAtenh", 3950, 4300, 800);
  MakeLabel(this, nullptr, U("Försäljningspris:"), 4900, 4300, 1900);
  LblFpkod = MakeField(this, "LblFpkod", 6800, 4300, 400);
  MakeLabel(this, nullptr, "Priskod:", 7400, 4300, 1000);
  LblPskod = MakeField(this, "LblPskod", 8400, 4300, 400);
  LblPsenh = MakeField(this, "LblPsenh", 8850, 4300, 800);
}

// Brought to exactly three characters, because the parts that follow it in a key are found by
// position.
QString MASTER::CompanyKey() const { return Fit(LinkArea().companyCode, 3); }
// Company, the letter S and the specification number: company 001 and specification 123456 give
// 001S123456. This is the whole key of the specification head and also the start of the keys of
// its positions and sums, which is how the loops below know where to stop.
QString MASTER::SpecKeyPrefix() const { return CompanyKey() + "S" + specNumber_; }
// Read from the payment terms buffer at the moment of the call, so it has a meaning only after
// VEK00601_LoadSpecHead has read the terms.
QString MASTER::CreditDays() const { return YafBtvk().creditDays; }
QString MASTER::OwnCurrencyCode() const { return SysFrtg().currencyCountry; }

// Each step runs only if the one before it gave status 0, and a failure leaves the program through
// CmdExit_Click. The company record comes last in the first group because its channel is opened by
// VEK00601_OpenFiles.
void MASTER::Form_Load() {
  BTRWRARD_InitProgram("2022-10-19");
  PrepareForm();
  short status = 0;
  DISKUNIT_Read(status);
  if (status == 0) LINKAREA_Read(status);
  if (status == 0) VEK00601_OpenFiles(status);
  if (status == 0) READFRTG_ReadCompany(kCompanyChannel, status);
  if (status != 0) return CmdExit_Click();
  LblVisas->setText(SysFrtg().lastInvoiceNumber);
  // Brought to 60 characters first, so a short parameter can still be cut; the first six
  // characters are the specification number.
  receivedParameter_ = Fit(LinkArea().parameter, 60);
  specNumber_ = Cut(receivedParameter_, 1, 6);
  LblLsnmr->setText(specNumber_);

  // A missing language list has been reported and counts as language 0 only.
  LANDSFIL_ReadLanguages(status);
  // Only status 1 ends the program here. Another value is let through and then overwritten by the
  // read of the length table.
  if (status == 1) return CmdExit_Click();
  QString tableIdentity;
  WUTLFTAB_ReadLengthTable(kLengthTableChannel, tableIdentity, status);
  if (status == 0) VEK00601_LoadSpecHead(status);
  if (status != 0) return CmdExit_Click();

  QString preset;
  const DeliverySpecHeadRecord& spec = QemLshd();
  // A specification that is already invoiced is not turned away. Its invoice number is kept in
  // preset and, once the totals are done, put through the same route as a typed number, where the
  // existing invoice is taken over.
  if (spec.invoiced == "J") {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(U("Angivet SPECIFIKATIONS-nummer '") + specNumber_ + U("' tillhör FAKTURA redan!") +
                             f.paragraphBreak +
                             U("För UPPDATERING av PRISER skall FAKTURA-programmet QEM-010 anropas!") +
                             f.paragraphBreak + "FAKTURA-nummer: " + spec.invoiceNumber + U(" · ") + spec.invoiceDate,
                         2);
    preset = spec.invoiceNumber;
  }

  // ReadRate has used this same buffer for the customer's currency, so the company's own currency
  // text is read afterwards and copied at once. The rate already lies in rate_ and is not touched
  // by this read.
  READMOFS_ReadCode(kShippingCodeChannel, "VK", SysFrtg().currencyCountry, status);
  if (status != 0) return CmdExit_Click();
  work_.ownCurrencyText = MofData().currencyCode;

  int positions = 0;
  int withoutPrice = 0;
  int articleLines = 0;
  // Positions are summed first: the message about missing prices in VEK00601_SumSpecSums names the
  // price unit that this walk leaves in work_.lastPriceUnit. The conversions in the two later sums
  // need rate_ from the loaded head.
  VEK00601_SumPositions(positions);
  VEK00601_SumSpecSums(withoutPrice);
  VEK00601_SumArticleLines(articleLines);
  // Either kind of line is enough: a specification with no positions but at least one article line
  // can be invoiced.
  if (positions == 0 && articleLines == 0) {
    AUTOMORE_ShowMessage(U("Angivet SPECIFIKATIONS-nummer '") + specNumber_ +
                             U("' har EJ några SPECIFIKATIONS-positioner!"),
                         2);
    return CmdExit_Click();
  }
  // Counts sum records without a unit price, which have been reported by now and stop the invoice.
  // Positions without a price, counted in work_.positionsWithoutPrice, only give a warning.
  if (withoutPrice > 0) return CmdExit_Click();

  FillListAndResetPaging();
  // With a preset number the user types nothing: it is entered and accepted at once, and the
  // return skips the opening of the entry field below.
  if (!IsBlank(preset)) {
    SetEntryTextLocked(preset);
    VEK00601_AllocateInvoiceNumber();
    return;
  }
  TxtNmmr->setEnabled(true);
  SetBackColor(TxtNmmr, color::kWhite);
  Frame().focusTextLock = 0;
  Focus(TxtNmmr);
}

// Pairs each channel with the function that opens it. A record type read through a new channel
// needs its entry here first, or the read meets a channel that was not opened.
void MASTER::VEK00601_OpenFiles(short& status) {
  static const ChannelFile files[] = {
      {kCompanyChannel, SYS_FRTG_Open},
      {kShippingCodeChannel, MOF_DATA_Open},
      {kSpecHeadChannel, QEM_LSHD_Open},
      {kCustomerChannel, YAF_KUND_Open},
      {kCustomerExtraChannel, YAF_XTRA_Open},
      {kProductionOrderChannel, WUT_POHD_Open},
      {kInvoiceHeadChannel, QEM_FTHD_Open},
      {kInvoiceLinkChannel, QEM_FTKP_Open},
      {kInvoicePositionChannel, QEM_FTPD_Open},
      {kInvoiceSpecSumChannel, QEM_FTSP_Open},
      {kInvoiceArticleLineChannel, QEM_FTAP_Open},
      {kInvoiceArticleIndexChannel, QEM_FTAI_Open},
      {kPaymentTermsChannel, YAF_BTVK_Open},
      {kSpecPositionChannel, QEM_LSPD_Open},
      {kSpecArticleChannel, QEM_LSAP_Open},
      {kCustomerPackageChannel, QEM_KIPN_Open},
      {kSpecSumChannel, QEM_LSSP_Open},
      {kWoodPriceChannel, WUT_PRIS_Open},
      {kPackageStoreMChannel, WUT_PSML_Open},
      {kPackageStoreFChannel, WUT_PSFL_Open},
      {kPackageStoreHChannel, WUT_PSHL_Open},
      {kArticleChannel, DUQ_ATKL_Open},
      {kArticleIdentityChannel, DUQ_AVID_Open},
      {kInvoiceFreeTextChannel, QEM_FKFT_Open},
      {kExecutionCodeChannel, WUT_UFKD_Open},
      {kLedgerInvoiceHeadChannel, YAF_FKHD_Open},
      {kNumberSeriesChannel, YAF_NMMR_Open},
      {kCustomerGroupChannel, YAF_GRPP_Open},
      {kNoteChannel, QEM_NOTE_Open},
      {kSellerContactChannel, ZIL_SFSH_Open},
      {kLengthTableChannel, WUT_LFID_Open},
      {kSpecIndexChannel, QEM_LSPI_Open},
      {kCustomerPriceChannel, YAF_PRIS_Open},
      {kCustomerInvoiceIndexChannel, QEM_FTKI_Open},
  };
  OpenChannels(files, status);
}

int MASTER::MASTER_FillNumberList() {
  int count = 0;
  VEK00601_FillInvoicePickList(count);
  return count;
}

void MASTER::VEK00601_FillInvoicePickList(int& count) { FillInvoicePickList(count); }

// Decides between a new and an existing invoice. Status 0 means the number is free to use, 2 that
// the invoice exists and is to be taken over, and the rest lead back to number entry. Status
// starts at 1, so an outcome that was never set counts as a refusal.
void MASTER::VEK00601_AllocateInvoiceNumber() {
  LockNumberEntry();
  if (TidVisa) TidVisa->stop();

  short status = 1;
  AllocateTypedNumber(kCompanyChannel, kLedgerInvoiceHeadChannel, status);
  if (status == 2) return TakeExistingInvoice();
  if (status != 0) return BackToNumberEntry();

  // An existing invoice tried earlier may have put its own language and terms in work_, so a new
  // invoice starts again from the customer's values kept at load.
  work_.language = loadedLanguage_;
  work_.termsCode = loadedTerms_;
  LblSpkod->setText(work_.language);
  LblBvkod->setText(work_.termsCode);
  ShowCertification(QemLshd().certification, QemLshd().certificationActive);
  // Must come before the rate is read: VEK00601_ReadCurrencyRate looks at the exchange rate in
  // this buffer, and one left from another invoice would win over the rate in the code table.
  QEM_FTHD_Clear();
  InvoiceHeadRecord& head = QemFthd();
  head.code945 = QemLshd().deliveryCountryCode;
  head.currencyCode = QemLshd().currencyCountry;
  VEK00601_ReadCurrencyRate(head.currencyCode, status);
  if (status != 0) return BackToNumberEntry();
  ShowAcceptedNew();
}

// The reason completes a sentence whose quotation mark is still open, so it must begin with the
// closing one: number 123456 and the reason "' tillhör KUND-kontrakt!" give '123456' tillhör
// KUND-kontrakt! The label follows as a paragraph of its own.
void MASTER::RefuseExisting(const QString& reason, const QString& label) {
  AUTOMORE_ShowMessage(U("Angivet FAKTURA-nummer '") + TxtNmmr->text() + reason + Frame().paragraphBreak + label, 2);
}

// Loads the head of an invoice that exists and decides whether it may be rebuilt from this
// specification. Once the head has been read, a refusal must call ReleaseHead before going back to
// number entry; the refusals before that point have no head to release.
void MASTER::TakeExistingInvoice() {
  const QString number = TxtNmmr->text();
  short result = 1;
  BTRSUBIO_Read(CompanyKey() + "F" + number, kInvoiceHeadChannel, 2, 0, result);
  if (result != 0) {
    if (result == 2) AUTOMORE_ClearAbort();
    return BackToNumberEntry();
  }
  QEM_FTHD_Unpack();
  QEMTFTHD_NormaliseInvoiceHead();
  const InvoiceHeadRecord& h = QemFthd();
  // The invoice's own terms and language replace the customer's, because VEK00601_FillInvoiceHead
  // writes work_ back into the head and would otherwise change them on a save.
  work_.termsCode = h.paymentTermsCode;
  work_.language = h.languageCode;
  LblBvkod->setText(work_.termsCode);
  LblSpkod->setText(work_.language);
  ShowCertification(h.certificationCode, h.certificationClaim);

  short status = 0;
  VEK00601_ReadCurrencyRate(h.currencyCode, status);
  if (status != 0) {
    ReleaseHead();
    return BackToNumberEntry();
  }
  // The stored FAS amount is in the invoice currency, so it is multiplied by the rate to get back
  // to the company's own: 200 at rate 11.5 gives 2300. The rate must therefore have been read just
  // before.
  ShowFasAmounts(NumText(Val(rate_) * Val(h.fasAmount)));
  // A save without a new entry keeps the stored FAS per unit.
  SetTextLocked(TxtEdfas, h.fasPerUnit);

  // The first ground that fits is reported: a contract invoice, then an invoice of another order,
  // then what RefusedAsTakenAgain finds. The order is compared only when the specification
  // delivers a production order, since otherwise work_.orderNumber is just blanks. An empty reason
  // means accepted.
  QString reason, label;
  if (h.contractFlag == "J") {
    reason = U("' tillhör KUND-kontrakt!");
    label = "KONTRAKTS-nummer: " + h.orderNumber;
  } else if (h.orderNumber != work_.orderNumber && QemLshd().productionOrderDelivery == "J") {
    reason = U("' tillhör EJ detta ORDER-nummer!");
    label = "ORDER-nummer: " + h.orderNumber;
  } else {
    RefusedAsTakenAgain(h, specNumber_, reason, label);
  }
  if (!reason.isEmpty()) {
    RefuseExisting(reason, label);
    ReleaseHead();
    return BackToNumberEntry();
  }

  // Cleared first so that the mark of a number tried earlier does not follow along. With 1,
  // VEK00601_FillInvoiceHead records that the invoice was changed after printing and gives it a
  // new change date.
  rebuildMark_ = 0;
  if (h.printedFlag == "J") {
    const FrameState& f = Frame();
    // Whether the invoice has been sent only alters the wording; the rebuild mark depends on the
    // printed flag alone.
    const QString first = h.sentFlag == "J" ? U("' är SKICKAD till KUND redan!") : U("' är UTSKRIVET redan!");
    AUTOMORE_ShowMessage(U("Angivet FAKTURA-nummer '") + number + first + f.paragraphBreak +
                             U("Nu UPPDATERAS från SPECEN alla PRISER-uppgifter!") + f.paragraphBreak +
                             U("Gör KONTROLL vid FAKTURA-utskriften!"),
                         2);
    rebuildMark_ = 1;
  }
  ShowAcceptedExisting();
}

// The check of a code is followed directly by fetching the answer colours from the frame, which is
// shared, so the check and the colouring of a label must stay together. The label shows the value
// as given; the check works on a copy.
void MASTER::ShowCertification(const QString& code, const QString& flag) {
  const std::pair<QLabel*, QString> shown[] = {{LblPfkod, code}, {LblCfkod, flag}};
  for (const auto& [label, value] : shown) {
    label->setText(value);
    QString checked = value;
    short status = 0;
    TESTCKOD_CheckCode(checked, status);
    SetForeColor(label, Frame().answerForeColor);
    SetBackColor(label, Frame().answerBackColor);
  }
}

// Status is 1 from the start and becomes 0 only on the last line, so each early return counts as a
// failure and makes Form_Load leave the program.
void MASTER::VEK00601_LoadSpecHead(short& status) {
  status = 1;
  short result = 1;
  BTRSUBIO_Read(SpecKeyPrefix(), kSpecHeadChannel, 0, 1, result);
  if (result != 0) return;
  QEM_LSHD_Unpack();
  {
    const DeliverySpecHeadRecord& spec = QemLshd();
    ShowCertification(spec.certification, spec.certificationActive);
    QString date;
    AUTOMORE_FormatDate(spec.registrationDate, date);
    LblDatum->setText(date);
    LblSkod->setText(spec.taxCode);
    LblSats->setText(spec.taxRate);
  }
  QString country = QemLshd().customerCountry;
  QString group = QemLshd().customerGroup;
  QString identity = QemLshd().customerIdentity;
  LblKoden->setText(country);
  LblGrupp->setText(group);
  LblIdent->setText(identity);
  YAFLKIXP_ReadCustomerAndExtra(kCustomerChannel, kCustomerExtraChannel, country, group, identity, result);
  if (result != 0) return;
  QEMTLSHD_NormaliseSpecHead();

  const CustomerRecord& customer = YafKund();
  // The discount is taken before an associated customer is looked at and is not replaced there, so
  // it stays the customer's own.
  work_.discount = customer.discount;
  QString firstText, secondText, firstCode, secondCode;
  YAFPREHK_UnitCodes(firstText, secondText, firstCode, secondCode);
  YAFPREHK_ShowUnitCodes(firstText, secondText, firstCode, secondCode);
  work_.priceUnitCode = secondCode;
  LblKnamn->setText(customer.name);

  work_.language = customer.languageCode;
  work_.priceClass = customer.priceClass;
  work_.priceList = customer.priceListCode;
  work_.lpCode = customer.priceSwitch;
  work_.termsCode = customer.paymentTermsCode;
  VEK00601_TakeAssociatedCustomerCodes(result);
  if (result != 0) return;

  LblKod[1]->setText(work_.lpCode);
  SetForeColor(LblKod[1], color::kWhite);
  SetBackColor(LblKod[1], work_.lpCode == "J" ? color::kGreen : color::kDarkRed);
  LblKod[2]->setText(work_.priceClass);
  LblBvkod->setText(work_.termsCode);
  LblSpkod->setText(work_.language);
  // Kept apart from work_ because taking over an existing invoice overwrites the working codes;
  // VEK00601_AllocateInvoiceNumber restores them from here for a new one.
  loadedLanguage_ = work_.language;
  loadedTerms_ = work_.termsCode;

  // Company, one character of language and two of terms: 001, language 0 and terms 30 give 001030.
  // The language may come from the associated customer, so this read has to follow that step.
  const QString termsKey = CompanyKey() + Fit(work_.language, 1) + Fit(work_.termsCode, 2);
  BTRSUBIO_Read(termsKey, kPaymentTermsChannel, 0, 1, result);
  if (result != 0) return;
  YAF_BTVK_Unpack();

  // No head rate is passed, as no invoice has been chosen yet, so the value in the code table
  // applies.
  ReadRate(YafKund().currencyCountry, QString(), result);
  if (result != 0) return;

  // The codes are compared as text. One below 0 or above the highest language is reported, but
  // loading goes on; only the credit days stay unshown.
  if (work_.language > Languages().highestCodeText || work_.language < QLatin1String("0")) {
    LANDSFIL_ReportBadLanguageCode(WithoutBlanks(YafKund().countryCode + YafKund().customerGroup +
                                                 YafKund().customerIdentity),
                                   "YAF", "KUND", work_.language);
  } else {
    LblKdtid->setText(YafBtvk().creditDays);
  }

  // A blocked customer gives a message with the blocking date and does not stop the load.
  if (YafKund().status == "S") {
    AUTOMORE_ShowMessage(U("Angiven KUND-identitet '") + WithoutBlanks(YafKund().customerIdentity) +
                             U("' spärrad!") + Frame().paragraphBreak + U("SPÄRR-datum: ") + YafKund().blockDate,
                         2);
  }

  const DeliverySpecHeadRecord& spec = QemLshd();
  // Without a production order the number becomes six blanks, not an empty text, so that the link
  // key built from it keeps its width. With one, the order record must be readable or the load
  // fails.
  if (spec.productionOrderDelivery != "J") {
    work_.orderNumber = QString(6, QChar(' '));
    LblPonmr->setText("SAKNAS");
    SetBackColor(LblPonmr, invoicecolor::kPaleGrey);
  } else {
    work_.orderNumber = spec.productionOrderNumber;
    LblPonmr->setText(work_.orderNumber);
    SetBackColor(LblPonmr, color::kWhite);
    BTRSUBIO_Read(CompanyKey() + "P" + work_.orderNumber, kProductionOrderChannel, 0, 1, result);
    if (result != 0) return;
    WUT_POHD_Unpack();
  }

  // The seller contact is optional. When it is blank or cannot be read the buffer is cleared, so
  // that the invoice head does not pick up a name left from before.
  if (IsBlank(YafKund().sellerContact)) {
    ZIL_SFSH_Clear();
  } else {
    BTRSUBIO_Read(CompanyKey() + Fit(YafKund().sellerContact, 4), kSellerContactChannel, 0, 0, result);
    if (result == 0) ZIL_SFSH_Unpack();
    else ZIL_SFSH_Clear();
  }
  status = 0;
}

// A customer with status R borrows language, price class, price list and price switch from the
// associated customer, while terms and discount stay its own. The associated record lands in the
// same buffer, so the customer is read again before returning; the caller goes on to use its name,
// currency and status.
void MASTER::VEK00601_TakeAssociatedCustomerCodes(short& status) {
  status = 0;
  if (YafKund().status != "R") return;
  YAFLKIXP_ReadAssociatedCustomer(kCustomerChannel, status);
  if (status != 0) return;
  const CustomerRecord& associated = YafKund();
  work_.language = associated.languageCode;
  work_.priceClass = associated.priceClass;
  work_.priceList = associated.priceListCode;
  work_.lpCode = associated.priceSwitch;
  YAFLKIXP_RereadCustomer(kCustomerChannel, status);
}

// A positive rate from the invoice head wins over the code table: head 11.50 and table 11.20 give
// 11.50, an empty head gives 11.20. This keeps an existing invoice at the rate it was made with.
// rate_ and the labels change only after the rate has been tried, so a refusal leaves the previous
// ones standing.
void MASTER::ReadRate(const QString& currencyCode, const QString& headRate, short& status) {
  READMOFS_ReadCode(kShippingCodeChannel, "VK", currencyCode, status);
  if (status != 0) return;
  const ShippingCodeRecord& code = MofData();
  const QString rate = Val(headRate) > 0 ? headRate : code.value;
  // Every amount of the invoice is divided by the rate: a currency without one is refused here.
  QString probe;
  // Converts 1 merely to see whether the rate can be used; the converted text is thrown away.
  // Status must be set here because the code read just before has left it at 0.
  if (!SYSOREVP_ToCurrencyPrice(probe, "1", rate)) {
    status = 1;
    return;
  }
  rate_ = rate;
  LblVkod->setText(code.currencyCode);
  LblKurs->setText(rate_);
  work_.currencyFlag = code.invoiceCode;
}

// Takes the rate from the invoice head buffer, so that buffer must hold the chosen invoice or have
// been cleared before the call.
void MASTER::VEK00601_ReadCurrencyRate(const QString& currencyCode, short& status) {
  ReadRate(currencyCode, QemFthd().exchangeRate, status);
}

// The key is company, one character of species and five of execution. After a failed read the
// buffer still holds the previous code, so callers must test the status before using WutUfkd().
void MASTER::VEK00601_ReadExecutionCode(const QString& species, const QString& execution, short& status) {
  short result = 1;
  BTRSUBIO_Read(CompanyKey() + Fit(species, 1) + Fit(execution, 5), kExecutionCodeChannel, 0, 1, result);
  status = result;
  if (result == 0) WUT_UFKD_Unpack();
}

// Status tells three outcomes apart: 0 when the volume was added, 1 when the package does not
// exist, 2 for another read error. The difference matters because VEK00601_SumPositions deletes
// the position on 1 but only stops on 2.
void MASTER::VEK00601_AddPackageVolume(const QString& packageCompany, short& status) {
  const DeliverySpecPositionRecord& p = QemLspd();
  const PackageStoreOps& ops = StoreOps(StoreOf(p.storeCode));
  short result = 1;
  BTRSUBIO_Read(Fit(packageCompany, 3) + Fit(p.packageNumber, 6) + Fit(p.packageSuffix, 4),
                PackageChannel(p.storeCode), 0, 1, result);
  if (result != 0) {
    status = CallBlock().operation == rm::status::kKeyNotFound ? 1 : 2;
    return;
  }
  ops.unpack();
  packageVolume_ += Val(ops.record().nominalVolume);
  status = 0;
}

// Works entirely on what the caller has left in the buffers: the position, its package and its
// execution code. It may be called only after VEK00601_ReadExecutionCode and
// VEK00601_AddPackageVolume have succeeded for the same position.
void MASTER::VEK00601_PricePosition(QString& price, QString& priceType) {
  const PackageRecord& package = StoreOps(StoreOf(QemLspd().storeCode)).record();
  QString slot = package.lastSlot;
  YAFLPRIS_PickCustomerPrice(kCustomerPriceChannel, kWoodPriceChannel, work_.priceList, work_.lpCode,
                             WutUfkd().customerPriceFlag, work_.priceClass, WutUfkd().customerPriceDigit,
                             work_.priceUnitCode, priceType, package.fixedLength, slot, price);
}

void MASTER::VEK00601_WarnMissingWoodPrices() {
  const FrameState& f = Frame();
  AUTOMORE_ShowMessage(U("Angivet SPECIFIKATIONS-nummer '") + specNumber_ + U("' har EJ alla VIRKES-priser!") +
                           f.paragraphBreak + U("Gör KONTROLL av POSITIONERNA till PRIS-sättning!") +
                           f.paragraphBreak + U("Anropa YAF-002 eller WUT-V10 programmen!"),
                       2);
}

// Walks the positions in key order, adding package volume, counting missing prices and removing
// positions whose package is gone. The totals are reset first, so the walk can be repeated.
void MASTER::VEK00601_SumPositions(int& count) {
  packageVolume_ = 0;
  count = 0;
  work_.positionsWithoutPrice = 0;
  const QString prefix = SpecKeyPrefix();
  // The prefix is filled out to the full key length, so the search starts ahead of the first
  // position. Each key found becomes the next starting point, and the first key without the prefix
  // belongs to another specification and ends the loop.
  QString key = Fit(prefix, kSpecPositionKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecPositionChannel, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    key = found;
    QEM_LSPD_Unpack();
    ++count;
    LblAntal->setText(QString::number(count));
    short status = 0;
    VEK00601_ReadExecutionCode(QemLspd().species, QemLspd().execution, status);
    if (status != 0) break;
    // The position is read a second time by its key so that it is held while its package is looked
    // up, since it may have to be deleted. When the package is there, the unlock further down lets
    // the position go.
    BTRSUBIO_Read(found, kSpecPositionChannel, 1, 1, result);
    if (result != 0) break;
    QEM_LSPD_Unpack();
    const DeliverySpecPositionRecord& p = QemLspd();
    work_.lastPriceUnit = p.unit;
    QString packageCompany = p.packageCompany;
    // A blank company or three asterisks stand for the own company. The resolved value is used
    // both for the package and for the customer package key below.
    if (IsBlank(packageCompany) || packageCompany == "***") packageCompany = CompanyKey();
    VEK00601_AddPackageVolume(packageCompany, status);
    if (status == 2) break;  // only a package that is not there removes its position
    // The index entry is removed before the position, so no entry is left pointing at a position
    // that has gone. If either deletion fails the walk ends; otherwise it goes on with the next
    // key, without adding volume or pricing.
    if (status == 1) {
      QEMBLSPI_DeleteIndex(kSpecIndexChannel, status);
      if (status == 0) BTRSUBIO_Delete(found, kSpecPositionChannel, 1, result);
      if (status != 0 || result != 0) break;
      continue;
    }
    BTRSUBIO_Unlock(found, kSpecPositionChannel, result);
    QString price, priceType;
    VEK00601_PricePosition(price, priceType);
    if (Val(price) == 0) ++work_.positionsWithoutPrice;
    QString quantity;
    WUTTEHAT_PackageQuantity(p.storeCode, p.unit, quantity);
    // Only checks that the customer package record exists: it is not unpacked, and a missing one
    // gives a message while the walk goes on. In this key the suffix stands before the package
    // number, the opposite of the package key in VEK00601_AddPackageVolume.
    if (Val(quantity) != 0 && QemLshd().productionOrderDelivery == "J") {
      const DeliverySpecHeadRecord& spec = QemLshd();
      const QString packageKey = Fit(packageCompany, 3) + spec.customerCountry + spec.customerGroup +
                                 spec.customerIdentity + Fit(p.storeCode, 1) + Fit(p.packageSuffix, 4) +
                                 Fit(p.packageNumber, 6);
      BTRSUBIO_Read(packageKey, kCustomerPackageChannel, 0, 1, result);
      if (result != 0) {
        AUTOMORE_ShowMessage(U("Läst PAKERT-nummer '") + p.packageNumber + "'-'" + p.packageSuffix +
                                 U(" kommer INTE att UPPDATERA avsedd PRIS-uppgift!") + Frame().paragraphBreak +
                                 "KUND-identitet: " +
                                 WithoutBlanks(spec.customerCountry + spec.customerGroup + spec.customerIdentity),
                             2);
      }
    }
  }
  LblVolym[1]->setText(Format(packageVolume_, 6, 1));
  if (work_.positionsWithoutPrice > 0) VEK00601_WarnMissingWoodPrices();
}

// Adds up quantity times unit price per sum record, taking off the customer's discount on each
// record before adding: 12 at 250 is 3000, and with 5 percent off 2850 goes into the total.
// Records without a price are counted for the caller, which then ends the program.
void MASTER::VEK00601_SumSpecSums(int& withoutPrice) {
  double wood = 0;
  withoutPrice = 0;
  const QString prefix = SpecKeyPrefix();
  QString key = Fit(prefix, kSpecSumKeyLength);
  for (;;) {
    short result = 1;
    BTRSUBIO_ReadNext(key, kSpecSumChannel, 1, result);
    if (result != 0) break;
    const QString found = CallBlock().key;
    if (!found.startsWith(prefix)) break;
    key = found;
    QEM_LSSP_Unpack();
    const DeliverySpecSumRecord sum = QemLssp();
    short status = 0;
    VEK00601_ReadExecutionCode(sum.species, sum.execution, status);
    if (status != 0) break;
    const double amount = Val(sum.quantity) * Val(sum.unitPrice);
    if (Val(sum.unitPrice) == 0) ++withoutPrice;
    QString discounted;
    PROCENTS_DeductPercent(discounted, NumText(amount), work_.discount, status);
    wood += Val(discounted);
  }
  work_.woodAmount = Format(wood, 11, 2);
  // Divided by the rate, so 2850 at rate 11.4 gives 250.00. This converted figure is what the
  // invoice head later stores as its computed amount.
  work_.convertedWood = Converted(wood, rate_);
  LblBlpp[0]->setText(work_.woodAmount);
  LblBlpp[1]->setText(work_.woodAmount);
  LblKblp[1]->setText(work_.convertedWood);
  if (withoutPrice > 0) {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(U("Någon LEVERANS-position SAKNAR gällande PRIS från PRIS-lista!") + f.paragraphBreak +
                             U("Registrera PRISET innan FAKTURAN kan ÅTER-skapas!") + f.paragraphBreak +
                             U("Kundens FÖRSÄLJNINGS-pris: ") + YafKund().priceClass + U(" med PRIS-enhet: ") +
                             work_.lastPriceUnit + f.paragraphBreak + U("Kan REGISTRERAS via WUT-V10-01 programmat!"),
                         2);
  }
}

// Runs once per article line during the walk and uses the line and article then in the buffers. If
// an identity record cannot be read, the line adds no volume.
void MASTER::VEK00601_AddArticleVolume() {
  const DeliverySpecArticleRecord& line = QemLsap();
  const ArticleRecord& article = DuqAtkl();
  double section = 0;
  // Compared as text, so a blank length also counts as no identity, and the factors come from the
  // article itself. Otherwise the identity has factors of its own, found by group, code and
  // identity.
  if (article.identityLength <= QLatin1String("0")) {
    section = Val(article.volumeFactor2) * Val(article.volumeFactor1);
  } else {
    short result = 1;
    BTRSUBIO_Read(CompanyKey() + Fit(line.articleGroup, 5) + Fit(line.articleCode, 20) + Fit(line.articleIdentity, 5),
                  kArticleIdentityChannel, 0, 1, result);
    if (result != 0) return;
    DUQ_AVID_Unpack();
    section = Val(DuqAvid().volumeFactor2) * Val(DuqAvid().volumeFactor1);
  }
  // Factors 50 and 100 with quantity 300 give 50 × 100 × 300 / 1000000 = 1.5.
  articleVolume_ += section * Val(line.quantity) / 1000000.0;
}

void MASTER::VEK00601_SumArticleLines(int& count) {
  // The volume is collected in a member by the callback, while count and amount come back as
  // arguments, so the member has to be cleared before the walk.
  articleVolume_ = 0;
  double amount = 0;
  WalkSpecArticleLines(
      1, [this](int n) { LblTrans->setText(QString::number(n)); }, [this] { VEK00601_AddArticleVolume(); }, count,
      amount);
  LblVolym[2]->setText(Format(articleVolume_, 5, 1));
  work_.articleAmount = Format(amount, 11, 2);
  work_.convertedArticles = Converted(amount, rate_);
  LblBlpp[2]->setText(work_.articleAmount);
  LblKblp[2]->setText(work_.convertedArticles);
}

// ---- [Nästa]: the invoice head and what points to it -------------------------------------

void MASTER::VEK00601_FillInvoiceHead(const QString& dueDate) {
  // The buffer is the starting point: cleared for a new invoice, or holding the stored head of an
  // existing one. Fields not set here therefore keep their stored values, and those set only when
  // isNew must not be touched on a later save.
  InvoiceHeadRecord& h = QemFthd();
  const DeliverySpecHeadRecord& spec = QemLshd();
  const CustomerRecord& customer = YafKund();
  const bool isNew = invoiceState_ == 1;
  const QString today = Today();
  h.companyCode = CompanyKey();
  h.recordKind = "F";
  h.invoiceNumber = TxtNmmr->text();
  h.specNumber = specNumber_;
  h.orderNumber = work_.orderNumber;
  h.countryCode = spec.customerCountry;
  h.customerGroup = spec.customerGroup;
  h.customerIdentity = spec.customerIdentity;
  if (isNew) h.invoiceDate = today;
  h.buyerReference = spec.reference15;
  h.customerName = customer.name;
  h.customerContact = customer.contactName;
  h.secondContactName = customer.contactName;
  // A name is brought to 25 characters and followed by five blanks, 30 in all; without a contact
  // the field is left empty.
  h.sellerContactName = IsBlank(ZilSfsh().contactName) ? QString() : Fit(ZilSfsh().contactName, 25) + "     ";
  FillHeadAddresses(h, spec);
  h.languageCode = work_.language;
  h.customerCode = customer.currencyCountry;
  h.associatedCustomer = customer.associatedPresent;
  h.paymentTermsCode = work_.termsCode;
  h.paymentTermsText = YafBtvk().termsText;
  h.paymentTermsDays = YafBtvk().creditDays;
  h.taxCode = spec.taxCode;
  h.taxRate = spec.taxRate;
  // Stored only at creation. Later saves leave it alone, in line with ReadRate, which prefers a
  // positive rate from the head.
  if (isNew) h.exchangeRate = rate_;
  h.currencyName = spec.currencyCode;
  h.customerFlag797 = customer.issCode;
  h.customerFlag798 = customer.istCode;
  // A new invoice starts with these flags at N. An existing one keeps them, otherwise a save would
  // forget that it had been printed, sent or booked.
  if (isNew) {
    for (QString* flag : {&h.sentFlag, &h.flag880, &h.printedFlag, &h.flag882, &h.flag947, &h.postedFlag,
                          &h.bookedFlag, &h.flag982, &h.contractFlag})
      *flag = "N";
  }
  h.printCodeDigit = spec.logoCode;
  if (rebuildMark_ == 1) h.changedAfterPrint = "J";
  h.dueDate = dueDate;
  h.currencyFlag = work_.currencyFlag;
  // A text comparison: an empty or blank field sorts below 0 and becomes 0, while a digit already
  // there is kept.
  if (h.digit872 < QLatin1String("0")) h.digit872 = "0";
  h.fasPerUnit = TxtEdfas->text();
  h.computedAmount = work_.convertedWood;
  h.fasAmount = convertedFas_;
  h.code945 = spec.deliveryCountryCode;
  h.orderFlag = spec.productionOrderDelivery;
  h.specFlag = spec.customerDelivery;
  h.certificationCode = spec.certification;
  h.certificationClaim = spec.certificationActive;
  h.userSignature = LinkArea().userSignature;
  // An existing invoice that was never printed keeps its earlier change date.
  if (isNew || rebuildMark_ == 1) h.lastChangeDate = today;
}

void MASTER::VEK00601_WriteInvoiceHead(const QString& dueDate, short& status) {
  VEK00601_FillInvoiceHead(dueDate);
  // Leads from an order to its invoice: company 001, order 004711 and invoice 123456 give
  // 001P004711123456. The fields of the link record below must hold the same parts, and
  // VEK00601_DeleteInvoice builds the same key to remove it.
  const QString linkKey = CompanyKey() + "P" + Fit(work_.orderNumber, 6) + TxtNmmr->text();
  WriteHeadAndLink(
      linkKey,
      [&] {
        QEM_FTKP_Clear();
        InvoiceLinkRecord& link = QemFtkp();
        link.companyCode = CompanyKey();
        link.kind = "P";
        link.orderNumber = Fit(work_.orderNumber, 6);
        link.invoiceNumber = TxtNmmr->text();
        link.userSignature = LinkArea().userSignature;
        link.dateWritten = Today();
        QEM_FTKP_Pack();
      },
      status);
}

// Called with 1 once the head is written and with 0 once the invoice has been deleted.
void MASTER::VEK00601_MarkSpecHead(short mark, short& status) { MarkSpecHead(mark, status); }

// Reads the order again for update rather than trusting the copy from the load, so that only the
// invoice number and date change. Status stays 1 until the write has succeeded.
void MASTER::VEK00601_MarkProductionOrder(short& status) {
  status = 1;
  const QString key = CompanyKey() + "P" + Fit(work_.orderNumber, 6);
  short result = 1;
  BTRSUBIO_Read(key, kProductionOrderChannel, 1, 1, result);
  if (result != 0) return;
  WUT_POHD_Unpack();
  WutPohd().invoiceNumber = TxtNmmr->text();
  WutPohd().invoiceDate = Today();
  WUT_POHD_Pack();
  BTRSUBIO_Write(key, kProductionOrderChannel, 2, 1, result);
  if (result == 0) status = 0;
}

// The head goes first, since the marks and index entries written afterwards refer to it. A failed
// step returns at once: the later ones are not run, and those already written stay in place.
void MASTER::VEK00601_SaveInvoice(const QString& dueDate, short& status) {
  VEK00601_WriteInvoiceHead(dueDate, status);
  if (status != 0) return;
  short ignored = 0;
  // The outcome of storing the number in the series goes into ignored and does not hold up the
  // save.
  YAFSNMMR_StoreNumber(kNumberSeriesChannel, "F", TxtNmmr->text(), "3", "N", ignored);
  VEK00601_MarkSpecHead(1, status);
  if (status != 0) return;
  // Without a production order the order number is blanks and there is no order record to mark.
  if (QemLshd().productionOrderDelivery == "J") {
    VEK00601_MarkProductionOrder(status);
    if (status != 0) return;
  }
  QEMXFTKI_WriteEntry(kCustomerInvoiceIndexChannel, status);
  if (status != 0) return;

  // A customer left unchanged does not undo the invoice: the save counts as done.
  AskToStorePaymentTermsCode(YafKund().paymentTermsCode, work_.termsCode, ignored);
  status = 0;
}

// ---- [TaBort]: the invoice with everything under it ------------------------------------

void MASTER::VEK00601_DeleteInvoicePositions(short& status) {
  // The key length belongs to the record type on this channel, so the two constants must be
  // changed together.
  DeleteRecordsUnder(InvoiceKey(), kInvoicePositionKeyLength, kInvoicePositionChannel, nullptr, status);
}

void MASTER::VEK00601_DeleteInvoiceSpecSums(short& status) {
  DeleteRecordsUnder(InvoiceKey(), kInvoiceSpecSumKeyLength, kInvoiceSpecSumChannel, nullptr, status);
}

void MASTER::VEK00601_DeleteInvoiceArticleLines(short& status) { DeleteInvoiceArticleLines(status); }

void MASTER::VEK00601_DeleteInvoice(short& status) {
  // Nothing that points at the lines goes before the lines themselves: a line left behind
  // keeps its head, so the deletion can be tried again.
  VEK00601_DeleteInvoicePositions(status);
  if (status == 0) VEK00601_DeleteInvoiceSpecSums(status);
  if (status == 0) VEK00601_DeleteInvoiceArticleLines(status);
  // Whatever went wrong among the lines, the caller sees status 1, and the head and its references
  // are left untouched.
  if (status != 0) {
    status = 1;
    return;
  }
  // Must match the link key from VEK00601_WriteInvoiceHead part by part, including the blanks of a
  // missing order number.
  DeleteHeadAndReferences(CompanyKey() + "P" + Fit(work_.orderNumber, 6) + TxtNmmr->text(), status);
  // The specification is released only after the head and its references are gone, so a deletion
  // that failed halfway does not make it look ready for a new invoice.
  if (status == 0) VEK00601_MarkSpecHead(0, status);
}

}  // namespace vek::VEK00601
