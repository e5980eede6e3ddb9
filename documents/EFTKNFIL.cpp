/*
 * Writes one e-invoice XML file in steps that share the values, path and line writer kept in
 * EInvoiceFile(). The caller opens the file, fills and writes the head, fills and writes each row,
 * then writes the end; after a failure it discards the file. Each step first checks the kind, "F"
 * or "K", and reports its outcome through status. The file number is given to the line writer at
 * the open, so the later writing steps do not use their own number argument.
 */
#include "documents/EFTKNFIL.h"

#include <QRegularExpression>

#include "frame/AUTOMORE.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/MainForm.h"
#include "frame/OPENFILE.h"
#include "frame/SPARHTDM.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"

namespace vek {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The receiver reads UTF-8 and takes "&" as a letter.
XmlStyle ReceiverStyle() {
  XmlStyle style;
  style.utf8 = true;
  style.ampersand = QChar('o');
  style.quotes = false;
  return style;
}

// Replaces each pair of blanks once, without going over the result again: two blanks become one,
// but four become two.
QString Pairs(QString text) { return text.replace("  ", " "); }

// Sets status only when it refuses; an accepted kind leaves it as it was, and Block or the open
// gives it its value.
bool KindAccepted(const QString& kind, const char* what, short& status) {
  if (kind == "F" || kind == "K") return true;
  AUTOMORE_ShowMessage(U("Modulen EFTKNFIL för ") + U(what) + U(" får FELAKTIG parameter!") +
                           Frame().paragraphBreak + "Typen: " + kind,
                       3);
  status = 1;
  return false;
}

// Runs one writing step with the main form taking no input; a failed line is reported once.
template <class Lines>
void Block(const char* module, short& status, Lines&& lines) {
  status = 0;
  // The form may be absent, hence the checks. It is enabled again before waiting events are let
  // through, and after a failed line as well, so that an error does not leave it locked.
  MainForm* m = Frame().master;
  if (m) m->setEnabled(false);
  if (!lines(EInvoiceFile().lines)) OPENFILE_ReportWriteError(EInvoiceFile().path, module, status);
  if (m) m->setEnabled(true);
  AUTOMORE_DoEvents();
}

}  // namespace

EInvoiceValues& EInvoiceFile() { return ProgramRecord<EInvoiceValues>(); }

// "AB1-012345" is accepted, while "AB1-12345" is refused for its five digits. Path separators and
// dots do not fit the form, which keeps the file inside its folder.
bool EFTKNFIL_IsFileStem(const QString& stem) {
  static const QRegularExpression form("^[A-Za-z0-9]{3}-[0-9]{6}$");
  return form.match(stem).hasMatch();
}

QString EFTKNFIL_Folder(const QString& kind) {
  const DiskUnitSettings& d = DiskUnit();
  // The folder name is cut or filled to 7 characters and its trailing blanks dropped: drive "D:"
  // and folder "DATA" give "D:\DATA\FAKTUROR\". A kind other than "K" also lands in FAKTUROR, so
  // the kind is checked before the open calls this.
  return Fit(d.dataDrive, 2) + "\\" + TrimRightBlanks(Fit(d.dataFolder, 7)) +
         (kind == "K" ? "\\KREDITAR\\" : "\\FAKTUROR\\");
}

QString EFTKNFIL_Amount(const QString& field) {
  // Blanks are taken out before formatting, as a field may be padded or blank, and again
  // afterwards so that the formatter's own padding does not reach the file.
  QString text = QString(field).remove(' ');
  if (text.isEmpty()) text = "0";
  short digits = 10;
  short sign = 3;
  SPARHTDM_FormatNumber(text, digits, 2, sign);
  return text.remove(' ');
}

void EFTKNFIL_OpenFile(int fileNumber, const QString& kind, const QString& fileStem, short& status) {
  EInvoiceValues& v = EInvoiceFile();
  MainForm* m = Frame().master;
  if (!KindAccepted(kind, "ÖPPNA avsedd XML", status)) {
    // An empty path tells EFTKNFIL_Discard that there is nothing to delete; a path kept from an
    // earlier invoice would make it delete that invoice's file.
    v.path.clear();
    return;
  }
  v.path = EFTKNFIL_Folder(kind) + fileStem + ".XML";
  // A new writer for each file, tied to this file number; the head, the rows and the end all go
  // through it.
  v.lines = XmlLines(fileNumber, ReceiverStyle());
  // The name comes from the company code and the checked invoice number only: nothing else
  // may reach the folder's path.
  if (!EFTKNFIL_IsFileStem(fileStem)) {
    // The refusal is set up as a pending error first, so that it is reported in the same way as a
    // failed create. The path is cleared only after the report has used it.
    Frame().pendingError = PendingError{52, "EFTKNFIL", "Bad file name or number"};
    OPENFILE_ReportCreateError(v.path, "EFTKNFIL", status);
    v.path.clear();
    return;
  }
  if (m) m->setEnabled(false);
  OPENFILE_OpenWrite(fileNumber, v.path, status);
  if (m) m->setEnabled(true);
}

void EFTKNFIL_WriteHead(int, const QString& kind, short& status) {
  if (!KindAccepted(kind, "HUVUD till XML", status)) return;
  EInvoiceHeadValues& h = EInvoiceFile().head;
  // Checked before the first line is written, so a refused head puts nothing in the file. Only the
  // length is tested: 13 characters for "G", 10 for every other kind of identity.
  const int expected = h.identityKind == "G" ? 13 : 10;
  if (h.buyerIdentity.size() != expected) {
    const FrameState& f = Frame();
    AUTOMORE_ShowMessage(U("Tillhörande KUND-id '") + h.customerKey + U("' har EJ rätt GLN/ORG-kod!") +
                             f.paragraphBreak + U("Skall ÄNDRAS för KUNDEN via YAF-V02-EV programmet!") +
                             f.paragraphBreak + "GLN/ORG-kod: " + h.buyerIdentity + U(" · ") + U("Längd:") + " " +
                             QString::number(expected),
                         2);
    status = 1;
    return;
  }
  // The fallbacks are stored in the shared head itself and stay there, so the next invoice must
  // fill these fields again. They come before the blanks are reduced, so a customer key used as
  // reference is reduced too.
  if (h.deliveryAdvice.isEmpty()) h.deliveryAdvice = h.specNumber;
  if (h.buyerReference.isEmpty()) h.buyerReference = h.customerKey;
  if (h.remark1.isEmpty()) h.remark1 = ".........";
  h.termsText = Pairs(h.termsText);
  h.deliveryAdvice = Pairs(h.deliveryAdvice);
  h.buyerReference = Pairs(h.buyerReference);
  h.remark1 = Pairs(h.remark1);
  Block("EftknFil", status, [&](XmlLines& x) {
    // Clears the writer's state before the first start tag, so that nothing left from earlier
    // lines counts as an open element.
    x.Reset();
    auto e = [&](const char* name, const QString& value) { return x.Element(2, QString::fromUtf8(name), value); };
    // An empty value counts as written, so the chain goes on without the element; the plain form
    // writes the element even when its value is empty.
    auto optional = [&](const char* name, const QString& value) { return value.isEmpty() || e(name, value); };
    // The order of the chain is the order in the file, and the first line that fails stops the
    // rest. FAKTURA and GOMWEB stay open here for the rows, and EFTKNFIL_WriteEnd closes them.
    // Kind "K" writes type 381, "F" 380.
    return x.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") && x.Start(0, "GOMWEB") && x.Start(0, "FAKTURA") &&
           x.Start(0, "FAKTURAHUVUD") && e("H_Posttyp", "H") && e("H_Typ_av_faktura", kind == "K" ? "381" : "380") &&
           e("H_S_Momsregistreringsnr", h.sellerVat) && e("H_S_KONTAKT_Namn", h.sellerContact) &&
           optional("H_S_Bankgiro", h.bankgiro) && optional("H_S_Postgiro", h.postgiro) &&
           optional("H_S_KONTAKT_Telefon", h.sellerPhone) && optional("H_K_KONTAKT_Telefon", h.buyerPhone) &&
           e("H_Fakturanr", h.invoiceNumber) && e("H_Fakturadatum", h.invoiceDate) &&
           e("H_Leveransdatum", h.deliveryDate) && e("H_K_Identitet", h.buyerIdentity) &&
           e("H_K_Momsregistreringsnr", h.buyerVat) && e("H_K_KONTAKT_Namn", h.buyerContact) &&
           e("H_K_Namn", h.invoiceName) && e("H_K_GataBox", h.invoiceStreet) && e("H_K_Postnr", h.invoicePostalCode) &&
           e("H_K_Ort", h.invoiceTown) && e("H_K_Land", h.invoiceCountry) && e("H_L_Namn", h.deliveryName) &&
           e("H_L_Godsadress", h.goodsAddress) && e("H_L_Postnr", h.deliveryPostalCode) &&
           e("H_L_Ort", h.deliveryTown) && e("H_L_Land", h.deliveryCountry) && e("H_Bet_Villkor_Kod", h.termsCode) &&
           e("H_Bet_Villkor_Text", h.termsText) && e("H_Forfallodatum", h.dueDate) &&
           e("H_REF_Leveransavi", h.deliveryAdvice) && e("H_REF_Saljarens_bestnr", h.sellerOrderNumber) &&
           e("H_REF_Koparens_referens", h.buyerReference) && e("H_ANM_LA1", h.remark1) &&
           e("H_ANM_LA2", h.remark2) && e("H_Bet_Valuta", h.currency) && e("H_Summa_Detaljrader", h.netAmount) &&
           e("H_Summa_ExklMoms", h.netAmount) && e("H_MOMS_Momspliktigt_belopp1", h.netAmount) &&
           e("H_MOMS_Procent1", h.taxRate) && e("H_MOMS_Momsbelopp1", h.taxAmount) &&
           e("H_Oresutjamning", h.rounding) && e("H_Att_betala", h.amountToPay) && x.End(0, "FAKTURAHUVUD");
  });
}

void EFTKNFIL_WriteRow(int, const QString& kind, short& status) {
  if (!KindAccepted(kind, "RADER till XML", status)) return;
  const EInvoiceRowValues& r = EInvoiceFile().row;
  Block("EFTKNFIL", status, [&](XmlLines& x) {
    auto e = [&](const char* name, const QString& value) { return x.Element(2, QString::fromUtf8(name), value); };
    auto optional = [&](const char* name, const QString& value) { return value.isEmpty() || e(name, value); };
    // Empty descriptions are left out. Each certificate's code and its percentage of 100 are
    // written together or not at all, so a percentage never stands without its code.
    return x.Start(0, "FAKTURARAD") && e("R_Posttyp", "R") && e("R_Radnr", r.rowNumber) &&
           e("R_Artikelnr_Saljarens", r.articleNumber) && optional("R_Beskrivning1", Pairs(r.description1)) &&
           optional("R_Beskrivning2", Pairs(r.description2)) && optional("R_Beskrivning3", Pairs(r.description3)) &&
           e("R_Kvantitet", r.quantity) && e("R_Enhet", r.unit) && e("R_Pris", r.price) && e("R_Summa", r.amount) &&
           (r.pefcCode.isEmpty() ||
            (e("R_CertPEFCReferenceNo", r.pefcCode) && e("R_CertPEFCReferencePercent", "100"))) &&
           (r.fscCode.isEmpty() ||
            (e("R_CertFSCReferenceNo", r.fscCode) && e("R_CertFSCReferencePercent", "100"))) &&
           x.End(0, "FAKTURARAD");
  });
}

void EFTKNFIL_WriteEnd(int, const QString& kind, short& status) {
  if (!KindAccepted(kind, "SLUT till XML", status)) return;
  // The inner element is closed before the outer one. The last check fails the step if an element
  // is still open, so an unbalanced file is not reported as written.
  Block("EFTKNFIL", status,
        [](XmlLines& x) { return x.End(0, "FAKTURA") && x.End(0, "GOMWEB") && x.Complete(); });
}

void EFTKNFIL_Discard(int fileNumber) {
  // The file is closed before it is deleted, as Windows normally refuses to delete a file that is
  // still open. The result of the deletion is not passed on to the caller.
  OPENFILE_Discard(fileNumber);
  if (EInvoiceFile().path.isEmpty()) return;
  short status = 0;
  OPENFILE_Delete(0, EInvoiceFile().path, status);
}

}  // namespace vek
