// The print run of [OK]: the invoice of TxtNmmr loaded with everything its pages need, then
// printed once and as many times more as print code "FT" asks for copies, with the head
// written back as printed from the invoice itself (copy 0) once the printer has accepted it.
#include <optional>

#include "documents/EFTKNFIL.h"
#include "documents/QEMUSFTD.h"
#include "documents/QEMUSFTU.h"
#include "documents/VEK00604Lookups.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRSUBIO.h"
#include "frame/Colors.h"
#include "frame/OPENFILE.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "frame/SPARHTDM.h"
#include "frame/SYS_DATA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "programs/VEK00604/MASTER.h"
#include "programs/VEK00604/XmlRows.h"
#include "records/MOF/MOF_DATA.h"
#include "records/MOF/READMOFS.h"
#include "records/QEM/QEMLDATA.h"
#include "records/QEM/QEMLLSSP.h"
#include "records/QEM/QEMXLSKA.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/SYS/READEDIH.h"
#include "records/SYS/READIBAN.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/SYS/SYSOREVP.h"
#include "records/WUT/WUT_POHD.h"
#include "records/YAF/YAFEXTRA.h"
#include "records/YAF/YAF_KUND.h"
#include "records/ZIL/ZIL_SFSH.h"
#include "shared/DIFFDATE.h"
#include "shared/LANDSFIL.h"
#include "shared/QEMBVVBP.h"
#include "shared/QEMSHTFT.h"

namespace vek::VEK00604 {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }
QString Company() { return Fit(LinkArea().companyCode, 3); }
QString NoBlanks(QString text) { return text.remove(QChar(' ')); }

// Get equal on the channel; found: unpacked.
bool ReadEqual(const QString& key, short channel, short type, short messageFlag, void (*unpack)()) {
  short result = 1;
  BTRSUBIO_Read(key, channel, type, messageFlag, result);
  if (result != 0) return false;
  unpack();
  return true;
}

// The price the line's source does not give, from the one it gives (own = currency x rate).
void CompleteArticlePrice(InvoiceArticleLineRecord& a) {
  const bool anyPrice = NumericValue(a.currencyPrice) != 0 || NumericValue(a.ownPrice) != 0;
  if (!anyPrice) {
    a.priceSource = "N";
    return;
  }
  if (a.priceSource != "E" && a.priceSource != "U") a.priceSource = "E";
  QString price;
  if (a.priceSource == "U") {
    if (!SYSOREVP_ToOwnPrice(price, a.currencyPrice, a.exchangeRate)) return;
    short digits = 10;
    short sign = 3;
    SPARHTDM_FormatNumber(price, digits, 2, sign);
    a.ownPrice = price;
  } else {
    if (!SYSOREVP_ToCurrencyPrice(price, a.ownPrice, a.exchangeRate)) return;
    short digits = 9;
    short sign = 3;
    SPARHTDM_FormatNumber(price, digits, 3, sign);
    a.currencyPrice = price;
  }
}

}  // namespace

void MASTER::VEK00604_PrintInvoice(short& status) {
  FrameState& f = Frame();
  const QString headKey = Company() + "F" + Fit(TxtNmmr->text(), 6);
  LblVisas->clear();
  LblLasta->clear();
  Printing().documentPage = 0;
  int linesRead = 0;
  eInvoiceWritten_ = false;
  // The e-invoice file is begun for an e-invoice customer; it is finished and offered only
  // when its head and every row of the invoice itself were written and the head written back.
  bool fileOpen = false;
  bool headWrittenBack = false;
  short languageNumber = 0;
  short copyNumber = 0;
  // Whether the head's lock is still ours: every end that does not write it back lets it go,
  // so that no other workstation waits on it until this program ends.
  bool headLocked = false;
  auto releaseHead = [&] {
    if (!headLocked) return;
    short result = 0;
    BTRSUBIO_Unlock(headKey, kInvoiceHeadChannel, result);
    headLocked = false;
  };
  auto countLine = [&] { LblLasta->setText(QString::number(++linesRead)); };
  // [AvBryt] confirmed: the readers may have taken the abort flag back since, the print state
  // keeps the stop.
  auto aborted = [&] { return f.abortFlag == 1 || PRINTSET_Aborted() || Printing().stopped == 1; };

  // Loading: a failure ends the run before anything is printed.
  short result = 1;
  BTRSUBIO_Read(headKey, kInvoiceHeadChannel, 2, 1, result);
  if (result != 0) {
    status = 1;
    return;
  }
  headLocked = true;
  LblVisas->setText(CallBlock().key);
  QEM_FTHD_Unpack();
  InvoiceHeadRecord& h = QemFthd();
  const QString invoiceNumber = h.invoiceNumber;

  auto loadingFailed = [&] {
    status = 1;
    releaseHead();
  };
  const QString customerKey = Company() + Fit(h.countryCode, 2) + Fit(h.customerGroup, 3) + Fit(h.customerIdentity, 15);
  if (!ReadEqual(customerKey, kCustomerChannel, 0, 1, YAF_KUND_Unpack)) return loadingFailed();
  YAFEXTRA_ReadExtra(kCustomerExtraChannel, status);
  if (status != 0) return loadingFailed();
  VEK00604_ShowCustomerCodes(languageNumber, copyNumber);
  const CustomerRecord& c = YafKund();
  const bool eInvoice = c.eInvoice == "J";
  if (c.status != "R") {
    h.invoiceName = c.name;
    h.invoiceAddress1 = c.address1;
    h.invoiceAddress2 = c.address2;
    h.invoiceStreet = c.streetAddress;
    h.invoicePostTown = c.postalTown;
    h.invoiceCountry = c.countryName;
  }
  if (eInvoice) {
    READEDIH_ReadEdiSettings(kEdiSettingsChannel, status);
    if (status != 0) return loadingFailed();
    LblLkgln->setText(Fit(SysEdih().gs1Prefix1, 2).replace(QChar(' '), QChar(0xB7)));
    LblFtgln->setText(Fit(SysEdih().gs1Prefix2, 5).replace(QChar(' '), QChar(0xB7)));
  }
  if (languageNumber < 0 || languageNumber > Languages().highestCode) {
    LANDSFIL_ReportBadLanguageCode(NoBlanks(Fit(c.countryCode, 2) + Fit(c.customerGroup, 3) +
                                            Fit(c.customerIdentity, 15)),
                                   "YAF", "KUND", c.languageCode);
    status = 0;
    releaseHead();
    return;
  }
  short ibanStatus = 0;
  READIBAN_ReadIban(kIbanChannel, h.currencyCode, ibanStatus);

  if (!ReadEqual(Company() + "S" + Fit(h.specNumber, 6), kSpecHeadChannel, 0, 1, QEM_LSHD_Unpack))
    return loadingFailed();
  QEMXLSKA_WriteSpecContractLink(kSpecContractLinkChannel, status);
  if (status != 0) return loadingFailed();
  if (QemLshd().productionOrderDelivery == "J" &&
      !ReadEqual(Company() + "P" + Fit(h.orderNumber, 6), kProductionOrderChannel, 0, 1, WUT_POHD_Unpack))
    return loadingFailed();
  if (!ReadEqual(Company() + Fit(c.languageCode, 1) + "F", kFormTextChannel, 0, 0, QEM_TEXT_Unpack)) QEM_TEXT_Clear();
  if (!ReadEqual(Company() + Fit(h.sellerContactCode, 4), kSellerContactChannel, 0, 0, ZIL_SFSH_Unpack))
    ZIL_SFSH_Clear();
  QEMLDATA_ReadMarkingTexts(kMarkingTextChannel, Fit(c.languageCode, 1), status);
  if (status != 0) return loadingFailed();
  QEMBVVBP_LimitGoodsValue();

  QString dueDate = h.invoiceDate;
  DIFFDATE_AddToDate(dueDate, h.paymentTermsDays, 3, status);
  if (status != 0) return loadingFailed();
  h.dueDate = dueDate;

  if (NumericValue(h.fasAmount) > NumericValue(h.netOwn))
    AUTOMORE_ShowMessage(U("För FAKTURA-nummer '") + invoiceNumber + U("' är FAS-beloppet STÖRRE än NETTO-beloppet!") +
                             f.paragraphBreak + "NETTO-beloppet: " + NoBlanks(h.netOwn) + f.paragraphBreak +
                             "FAS-beloppet: " + NoBlanks(h.fasAmount),
                         2);

  bool stopped = false;  // a step inside a copy failed: the document ends as far as it got
  std::optional<InvoiceHeadRecord> markedHead;  // the head as the first print marks it
  bool printing = true;
  if (eInvoice) {
    eInvoiceStem_ = Fit(h.companyCode, 3) + "-" + Fit(h.invoiceNumber, 6);
    EFTKNFIL_OpenFile(1, "F", eInvoiceStem_, status);
    if (status != 0) {
      EFTKNFIL_Discard(1);
      return loadingFailed();
    }
    fileOpen = true;
    VEK00604_FillXmlHead(status);
    if (status != 0) printing = false;
  }

  // Copy 0 is the invoice itself; the copies follow in the same document.
  const short copies = short(NumericValue(SysData().copies));
  for (copyNumber = 0; printing; ++copyNumber) {
    Printing().documentPage = 0;
    QEMSHTFT_ClearTotals(status);
    if (status != 0) break;
    QEMUSFTD_PrintPageHead(copyNumber, languageNumber, status);
    if (status == 0 && aborted()) status = 1;
    if (status != 0) break;
    linesRead = 0;

    QString key = headKey + QString(28, QChar(' '));
    for (;;) {
      if (aborted()) {
        status = 1;
        break;
      }
      BTRSUBIO_ReadNext(key, kInvoiceSpecSumChannel, 1, result);
      if (result != 0 || !CallBlock().key.startsWith(headKey)) break;
      key = CallBlock().key;
      QEM_FTSP_Unpack();
      countLine();
      QEMLLSSP_ReadSpecSum(kPrintSpecSumChannel, status);
      if (status == 0) VEK00604_ReadQualityCode(status);
      if (status == 0) VEK00604_ReadExecutionCode(status);
      if (status == 0) VEK00604_ReadVariantCode(status);
      if (status == 0) VEK00604_ReadMoistureCode(status);
      if (status == 0) QEMUSFTU_PrintSpecSumRow(rowAddition_, copyNumber, languageNumber, status);
      if (status == 0) QEMSHTFT_AddSpecSum(status);
      if (status == 0 && copyNumber == 0) {
        short dimension = 0;
        VEK00604_ReadDimension(dimension);  // a missing dimension leaves its numbers blank
        if (fileOpen) VEK00604_FillXmlSpecRow(status);
      }
      if (status != 0) break;
    }
    if (status != 0) break;

    key = headKey + QString(8, QChar(' '));
    for (;;) {
      if (aborted()) {
        status = 1;
        break;
      }
      BTRSUBIO_ReadNext(key, kInvoiceArticleLineChannel, 1, result);
      if (result != 0 || !CallBlock().key.startsWith(headKey)) break;
      key = CallBlock().key;
      countLine();
      BTRSUBIO_Read(key, kInvoiceArticleLineChannel, 1, 1, result);
      if (result != 0) {
        // The line is another's or gone: the document ends as stopped.
        Printing().stopped = 1;
        status = 1;
        break;
      }
      QEM_FTAP_Unpack();
      CompleteArticlePrice(QemFtap());
      QEM_FTAP_Pack();
      BTRSUBIO_Write(key, kInvoiceArticleLineChannel, 2, 1, result);
      if (result != 0) {
        short unlocked = 0;
        BTRSUBIO_Unlock(key, kInvoiceArticleLineChannel, unlocked);
        status = 1;
        stopped = true;
        break;
      }
      QEM_FTAP_Unpack();
      QEMUSFTU_PrintArticleLine(copyNumber, languageNumber, status);
      if (status == 0) QEMSHTFT_AddArticleLine(status);
      if (status == 0 && copyNumber == 0 && fileOpen) {
        VEK00604_FetchArticleIdentity();
        VEK00604_FetchArticle();
        VEK00604_FillXmlArticleRow(status);
      }
      if (status != 0) break;
    }
    if (status != 0) break;

    // [AvBryt] stops the reads above as if nothing followed: the run ends here.
    if (aborted()) {
      status = 1;
      break;
    }
    if (ReadEqual(headKey, kInvoiceFreeTextChannel, 0, 0, QEM_FKFT_Unpack)) {
      QEMUSFTU_PrintFreeText(copyNumber, languageNumber, status);
      if (status != 0) break;
    }

    READMOFS_ReadCode(kShippingCodeChannel, "VK", Fit(h.currencyCode, 2), status);
    if (status != 0) {
      AUTOMORE_ShowMessage(U("För FAKTURA-nummer '") + invoiceNumber +
                               U("' måste KODEN för VALUTAN registreras!") + f.paragraphBreak +
                               "Denna KOD skall REGISTRERAS via MOF-V01 programmet!" + f.paragraphBreak +
                               "VALUTA-kod: " + Fit(h.currencyCode, 2).replace(QChar(' '), QChar(0xB7)),
                           2);
      break;
    }
    h.currencyFlag = MofData().invoiceCode;
    h.currencyName = MofData().currencyCode;
    QEMSHTFT_RoundTotals(status);
    if (status != 0) break;

    if (copyNumber == 0) {
      // Never marked printed once [AvBryt] was answered, wherever the run then was.
      if (aborted()) {
        status = 1;
        break;
      }
      // Written back once the printer has accepted the document, under the lock held since.
      h.printedFlag = "J";
      h.printDate = f.dateDigits;
      markedHead = h;
    }
    QEMUSFTU_PrintTotals(languageNumber, status);
    if (status != 0 || copyNumber >= copies) break;
  }
  if (stopped) status = 0;

  short endStatus = 0;
  if (printing) {
    short submitted = 0;
    PRINTSET_SubmitDocument(submitted);
    if (submitted == 0 && markedHead) {
      // Marked before an [AvBryt] on a later copy: it stands, as the invoice went out.
      const short abortFlag = f.abortFlag;
      f.abortFlag = 0;
      BTRSUBIO_Read(headKey, kInvoiceHeadChannel, 1, 1, result);
      if (result == 0) {
        QemFthd() = *markedHead;
        QEM_FTHD_Pack();
        BTRSUBIO_Write(headKey, kInvoiceHeadChannel, 2, 1, result);
      }
      f.abortFlag = abortFlag;
      if (result == 0) {
        headLocked = false;
        headWrittenBack = true;
      } else {
        Printing().stopped = 1;
      }
    }
    PRINTSET_EndDocument("FAKTURA", endStatus);
  }
  releaseHead();
  if (!fileOpen) return;
  short fileStatus = 1;
  if (headWrittenBack) EFTKNFIL_WriteEnd(1, "F", fileStatus);
  if (fileStatus != 0) {
    EFTKNFIL_Discard(1);
    return;
  }
  // Announced only once the file is whole under its name.
  if (!OPENFILE_Commit(1)) {
    OPENFILE_ReportWriteError(EInvoiceFile().path, "EFTKNFIL", fileStatus);
    EFTKNFIL_Discard(1);
    return;
  }
  eInvoiceWritten_ = true;
  AUTOMORE_ShowMessage(U("För FAKTURA-nummer '") + TxtNmmr->text() + U("' har DATA som XML skapats!") +
                           f.paragraphBreak + U("Tryck KONTROLL för VISA dess INNEHÅLL i XML-filen!") +
                           f.paragraphBreak + U("Tryck SKICKA för ÖVERFÖRING till FTP-servern!") + f.paragraphBreak +
                           "Fil " + EInvoiceFile().path,
                       1);
  SetButton(CmdSand, true, entrycolor::kLightGreen);
}

}  // namespace vek::VEK00604
