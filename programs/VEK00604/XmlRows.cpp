/*
 * Copies values from the records current in memory into the shared e-invoice object and hands them
 * to the EFTKNFIL writer, once for the head and once for each row. The head goes first, since a
 * written head sets the row counter to zero and the row fills count on from there. Both row fills
 * start from a blank row and choose the article number by the customer's one-letter eInvoiceCode,
 * with a number built from the row's own codes when that gives nothing. The caller has to make the
 * right head, line, article and customer records current before each call.
 */
#include "programs/VEK00604/XmlRows.h"

#include "documents/EFTKNFIL.h"
#include "documents/SYSKDTBV.h"
#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQ_ATKL.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/SYS/SYS_EDIH.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"
#include "records/ZIL/ZIL_SFSH.h"
#include "shared/GLNCHECK.h"
#include "shared/SPARPOST.h"

namespace vek::VEK00604 {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }
// Takes out blanks inside the text as well as at its ends, so padded fixed-width parts can be
// joined first and closed up afterwards.
QString NoBlanks(const QString& text) { return QString(text).remove(QChar(' ')); }
QString Right(const QString& text) { return TrimRightBlanks(text); }
// One pass that does not look again at its own result: four blanks become two, and three also
// become two.
QString Pairs(QString text) { return text.replace("  ", " "); }

QString Date(const QString& yyyymmdd) {
  QString date;
  AUTOMORE_FormatDate(yyyymmdd, date);
  return date;
}

// A failed split keeps the whole line, trailing blanks included, as the town.
void Postal(const QString& line, QString& code, QString& town) {
  // The line is brought to 25 characters before the split, and a failed split clears whatever code
  // was half filled.
  short status = 0;
  SPARPOST_SplitPostalLine(Fit(line, 25), code, town, status);
  if (status != 0) {
    code.clear();
    town = Fit(line, 25);
  }
}

// The company's GS1 prefix, the item reference and its check digit; empty for a zero item
// reference. False when the check digit cannot be had (reported).
bool Gtin(const QString& itemReference, QString& number) {
  number.clear();
  // No reference is not an error: the answer is true with an empty number, and the caller then
  // builds its fallback number. False is kept for a failed check digit, which stops the row.
  if (NumericValue(itemReference) <= 0) return true;
  const EdiSettingsRecord& e = SysEdih();
  // Widths 2 + 5 + 5 give the twelve digits that the check digit is counted on: "73", "12345" and
  // "00042" become 731234500042, and the digit makes it thirteen.
  const QString twelve = NoBlanks(Fit(e.gs1Prefix1, 2) + Fit(e.gs1Prefix2, 5) + Fit(itemReference, 5));
  QString digit;
  short status = 0;
  GLNCHECK_CheckDigit(twelve, digit, status);
  if (status != 0) return false;
  number = twelve + digit;
  return true;
}

// "B" fills both codes, "P" and "F" one each, and any other code leaves both empty. The texts come
// from the marking text record in memory.
void Certification(EInvoiceRowValues& r) {
  const QString code = Fit(QemFthd().certificationCode, 1);
  const MarkingTextRecord& m = QemData();
  r.pefcCode = (code == "P" || code == "B") ? NoBlanks(m.heading192) : QString();
  r.fscCode = (code == "F" || code == "B") ? NoBlanks(m.headingYes) : QString();
}

// The whole row is blanked, so a field that one fill leaves alone cannot show the previous row's
// value. The number is taken before the row is written, so a row refused later has still used it.
void NextRow(EInvoiceRowValues& r) {
  EInvoiceValues& v = EInvoiceFile();
  r = EInvoiceRowValues();
  r.rowNumber = QString::number(++v.rowNumber);
}

}  // namespace

void VEK00604_FillXmlHead(short& status) {
  const InvoiceHeadRecord& h = QemFthd();
  const CustomerRecord& c = YafKund();
  const CustomerExtraRecord& x = YafXtra();
  const CompanyRecord& f = SysFrtg();
  const DeliverySpecHeadRecord& s = QemLshd();
  EInvoiceHeadValues& e = EInvoiceFile().head;
  e = EInvoiceHeadValues();

  // Joined at widths 2 + 6 + 4 + 2: "SE", "123456", "7890" and "01" give SE123456789001.
  e.sellerVat = NoBlanks(Fit(f.isoCountry, 2) + Fit(f.orgNumber1, 6) + Fit(f.orgNumber2, 4) + Fit(f.vatSuffix, 2));
  e.sellerContact = Right(ZilSfsh().contactName);
  // Trimming comes before the test, so a field of blanks only counts as empty and the next source
  // is tried.
  if (e.sellerContact.isEmpty()) e.sellerContact = Right(h.customerContact);
  if (e.sellerContact.isEmpty()) e.sellerContact = Right(f.contactPerson);
  e.bankgiro = NoBlanks(f.bankgiro);
  e.postgiro = NoBlanks(f.plusgiro);
  e.sellerPhone = NoBlanks(f.telephone);
  e.buyerPhone = NoBlanks(c.telephone);
  e.invoiceNumber = h.invoiceNumber;
  e.invoiceDate = Date(h.invoiceDate);
  e.deliveryDate = Date(s.deliveryDate);
  e.identityKind = Fit(c.eInvoiceIdKind, 1);
  // Kind "G" identifies the buyer by a GLN of 2 + 5 + 5 + 1 digits; any other kind uses the
  // organisation number, 6 + 4.
  e.buyerIdentity = e.identityKind == "G"
                        ? NoBlanks(Fit(x.gln1, 2) + Fit(x.gln2, 5) + Fit(x.gln3, 5) + Fit(x.glnCheck, 1))
                        : NoBlanks(Fit(c.orgNumber1, 6) + Fit(c.orgNumber2, 4));
  e.buyerVat = NoBlanks(Fit(c.vatPrefix, 2) + Fit(c.orgNumber1, 6) + Fit(c.orgNumber2, 4) + Fit(c.vatSuffix, 2));
  e.buyerContact = Right(c.contactName);
  if (e.buyerContact.isEmpty()) e.buyerContact = Right(c.emailDomain);
  // The last resort is a fixed word, so the contact is never written empty.
  if (e.buyerContact.isEmpty()) e.buyerContact = "SAKNAS";
  e.invoiceName = Right(h.invoiceName);
  e.invoiceStreet = Right(h.invoiceStreet);
  Postal(h.invoicePostTown, e.invoicePostalCode, e.invoiceTown);
  e.invoiceCountry = Right(h.invoiceCountry);
  if (e.invoiceCountry.isEmpty()) e.invoiceCountry = "SVERIGE";
  e.deliveryName = Right(h.deliveryName);
  e.goodsAddress = Right(h.deliveryGoodsAddress);
  Postal(h.deliveryPostTown, e.deliveryPostalCode, e.deliveryTown);
  e.deliveryCountry = Right(h.deliveryCountry);
  if (e.deliveryCountry.isEmpty()) e.deliveryCountry = "SVERIGE";
  e.termsCode = Fit(h.paymentTermsCode, 2);
  SYSKDTBV_JoinCodeAndText(Fit(h.paymentTermsDays, 3), Fit(h.paymentTermsText, 47), e.termsText);
  e.termsText = Right(Pairs(e.termsText));
  e.dueDate = Date(h.dueDate);
  e.deliveryAdvice = Right(s.deliveryIdentity);
  e.specNumber = h.specNumber;
  // No separator between the two: order 123456 with call-off 001 becomes 123456001.
  e.sellerOrderNumber = NoBlanks(h.orderNumber) + NoBlanks(h.callOffNumber);
  e.buyerReference = Right(h.buyerReference);
  e.customerKey = NoBlanks(Fit(c.countryCode, 2) + Fit(c.customerGroup, 3) + Fit(c.customerIdentity, 15));
  e.remark1 = Right(h.remarkLine);
  e.remark2 = Right(Pairs(Fit(s.reference12, 12) + " " + Fit(s.reference10, 10)));
  e.currency = Fit(h.currencyName, 3);
  e.netAmount = EFTKNFIL_Amount(h.netOwn);
  e.taxRate = Fit(h.taxRate, 5);
  e.taxAmount = EFTKNFIL_Amount(h.taxOwn);
  e.rounding = NoBlanks(h.roundingOwn);
  e.amountToPay = EFTKNFIL_Amount(h.totalOwn);

  // The counter is reset only after a successful write; a failed head leaves it where it was.
  EFTKNFIL_WriteHead(1, "F", status);
  if (status == 0) EInvoiceFile().rowNumber = 0;
}

void VEK00604_FillXmlSpecRow(short& status) {
  EInvoiceRowValues& r = EInvoiceFile().row;
  NextRow(r);
  const InvoiceSpecSumRecord& row = QemFtsp();
  const DeliverySpecSumRecord& d = QemLssp();
  const DimensionRecord& dim = WutDsna();
  const QString kind = Fit(YafKund().eInvoiceCode, 1);
  if (kind == "G") {
    if (!Gtin(dim.gtinItemReference, r.articleNumber)) {
      status = 1;
      return;
    }
  } else if (kind == "V") {
    r.articleNumber = NoBlanks(dim.productNumberV);
  } else if (kind == "A") {
    r.articleNumber = NoBlanks(dim.productNumberA);
    // A number shorter than the company's productDigits counts as not registered. The user is told
    // which dimension it concerns, and the row is still written, with a fixed word as its number.
    if (r.articleNumber.size() < int(NumericValue(SysFrtg().productDigits))) {
      const QString wood = (QStringList{Fit(dim.speciesCode, 1), Fit(dim.qualityCode, 2), Fit(dim.executionCode, 5),
                                        Fit(dim.thickness, 5), Fit(dim.width, 5)}
                                .join(QChar(0xB7)))
                               .remove(QChar(' '));
      AUTOMORE_ShowMessage(U("Läs VIRKES-uppgift '") + wood + U("'har EJ något ARTIKEL-nummer!") +
                               Frame().paragraphBreak + "Skall REGISTRERAS via WUT-V09 programmet!",
                           2);
      r.articleNumber = "SAKNAS";
    } else if (EdiArticleLengthWidth() == 2) {
      // A length part between 1 and 99 replaces the last two characters with four: 1234567800 with
      // length part 0045 becomes 123456780045. Zero or 100 and above leaves the number as it is.
      const double slot = NumericValue(d.lengthPart);
      if (slot > 0 && slot < 100) {
        r.articleNumber.chop(2);
        r.articleNumber += Fit(d.lengthPart, 4);
      }
    }
  }
  // Reached for other kinds, blank product numbers and a zero GTIN reference. The parts keep their
  // widths, 20 characters in all, and inner blanks stay.
  if (IsBlank(r.articleNumber))
    r.articleNumber = Fit(d.species, 1) + Fit(d.quality, 2) + Fit(d.actualThickness, 5) + Fit(d.actualWidth, 5) +
                      Fit(d.execution, 5) + Fit(d.moisture, 2);
  r.description1 = Right(Fit(d.species, 1) + " " + Right(WUT_KTKD_Name(0)) + " " + Fit(d.actualThickness, 5) + "x" +
                         Fit(d.actualWidth, 5));
  r.description2 = Right(WUT_UFKD_Name(0));
  r.quantity = NoBlanks(row.quantity);
  r.unit = Fit(row.priceUnit, 2);
  r.price = EFTKNFIL_Amount(row.ownPrice);
  r.amount = EFTKNFIL_Amount(row.ownNet);
  Certification(r);
  EFTKNFIL_WriteRow(1, "F", status);
}

// Follows the same choice as the spec row, but kind "A" takes the product number without any
// length test or length part.
void VEK00604_FillXmlArticleRow(short& status) {
  EInvoiceRowValues& r = EInvoiceFile().row;
  NextRow(r);
  const InvoiceArticleLineRecord& line = QemFtap();
  const ArticleRecord& a = DuqAtkl();
  const QString kind = Fit(YafKund().eInvoiceCode, 1);
  if (kind == "G") {
    if (!Gtin(a.itemReference, r.articleNumber)) {
      status = 1;
      return;
    }
  } else if (kind == "V") {
    r.articleNumber = NoBlanks(a.productNumberV);
  } else if (kind == "A") {
    r.articleNumber = NoBlanks(a.productNumberA);
  }
  if (IsBlank(r.articleNumber))
    r.articleNumber = NoBlanks(Fit(line.articleGroup, 5) + Fit(line.articleCode, 20) + Fit(line.articleIdentity, 5));
  r.description1 = Right(line.articleName);
  r.description2 = Right(Pairs(Fit(line.textLine1, 50) + " " + Fit(line.textLine2, 50)));
  r.quantity = NoBlanks(line.quantity);
  r.unit = Fit(line.unitCode, 2);
  r.amount = EFTKNFIL_Amount(line.netOwn);
  // An article priced only by its total has no unit price; with quantity 1 the amount serves as
  // price, so net 250 gives price 250. The amount must therefore be set first.
  r.price = NumericValue(line.ownPrice) == 0 && NumericValue(line.quantity) == 1 ? r.amount
                                                                                  : EFTKNFIL_Amount(line.ownPrice);
  EFTKNFIL_WriteRow(1, "F", status);
}

}  // namespace vek::VEK00604
