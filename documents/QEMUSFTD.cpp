/*
 * Prints the head of an invoice page, from the title down to the column headings of the invoice
 * lines. Texts travel through the shared PageFrame(): the code fills its fields and then calls a
 * PHXA4ALL function, which gets at most channel, language and status as arguments, so the fields
 * must be set before each call. Page top, addresses, amount and copy marker come first, then the
 * labelled boxes of the first page, and last the column headings between two rules. The first step
 * that fails ends the head, and its status goes back to the caller.
 */
#include "documents/QEMUSFTD.h"

#include "documents/PHXA4ALL.h"
#include "documents/PrintLine.h"
#include "documents/QEMUSFTU.h"
#include "documents/SPARFTET.h"
#include "documents/SYSKDTBV.h"
#include "documents/VEK00604Lookups.h"
#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "frame/SYS_DATA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/YAF/YAFKVKID.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"

namespace vek {

namespace {

const char* const kStep = "RADBYTE";
const QChar kMiddleDot(0xB7);

QString NoBlanks(QString text) { return text.remove(QChar(' ')); }

QString Date(const QString& digits) {
  QString date;
  AUTOMORE_FormatDate(digits, date);
  return date;
}

bool Rule(PrintLine& line, short& status) {
  // The rule also leaves the line at size 8 and not bold, so a caller that wants bold text has to
  // switch it on again afterwards.
  line.Size(8).Bold(false).Column(6).End(QString(111, QChar(0x2014)));
  return !line.Failed(kStep, status);
}

// Steps 13-21 of the first page of a copy: the labelled lines under the addresses.
bool PrintFirstPageLines(short language, short& status) {
  PageFrameTexts& t = PageFrame();
  const InvoiceHeadRecord& h = QemFthd();
  const DeliverySpecHeadRecord& s = QemLshd();
  const CustomerRecord& c = YafKund();
  const short channel = kPrintTextChannel;
  PrintLine line;
  if (!Rule(line, status)) return false;

  QString terms;
  SYSKDTBV_JoinCodeAndText(h.paymentTermsDays, h.paymentTermsText, terms);
  terms.replace("  ", " ");
  // The associated customer is added after a middle dot only when it has an identity. Blanks are
  // removed after fitting the three parts, so padding does not show in the joined number.
  if (!IsBlank(c.associatedIdentity))
    terms += QString(" ") + kMiddleDot + " " +
             NoBlanks(Fit(c.associatedCountry, 2) + Fit(c.associatedGroup, 3) + Fit(c.associatedIdentity, 15));
  t.LeftText = terms;
  t.RightText = Date(h.dueDate);
  PHXA4ALL_PrintPaymentBox(channel, language, status);
  if (status != 0) return false;

  // Returns true when both texts are blank, since skipping a box is not a failure; false means
  // that the box itself failed. One filled side is enough to print the box.
  auto printWhenAny = [&](const QString& left, const QString& right, void (*box)(short, short, short&)) {
    t.LeftText = left;
    t.RightText = right;
    if (IsBlank(left) && IsBlank(right)) return true;
    box(channel, language, status);
    return status == 0;
  };
  if (!printWhenAny(s.deliveryTermsText, h.sellerContactName, PHXA4ALL_PrintFirstReferenceBox)) return false;
  if (!printWhenAny(s.deliveryModeText, h.secondContactName, PHXA4ALL_PrintSecondReferenceBox)) return false;
  // The remark alone decides about this box: a currency name without a remark is not printed.
  if (!IsBlank(h.remarkLine)) {
    t.LeftText = h.remarkLine;
    t.RightText = h.currencyName;
    PHXA4ALL_PrintRemarkBox(channel, language, status);
    if (status != 0) return false;
  }

  // Country, group and identity are fitted to 2, 3 and 15 characters, so the formatter receives 20
  // fixed places and rewrites them in place.
  QString id = Fit(c.countryCode, 2) + Fit(c.customerGroup, 3) + Fit(c.customerIdentity, 15);
  YAFKVKID_FormatCustomerId(id);
  // The four parts of the GLN are 2, 5, 5 and 1 characters long, 13 together, the length of a
  // complete number with its check digit.
  const CustomerExtraRecord& x = YafXtra();
  t.LeftText = id + " " + kMiddleDot + " " +
               NoBlanks(Fit(x.gln1, 2) + Fit(x.gln2, 5) + Fit(x.gln3, 5) + Fit(x.glnCheck, 1)) + " " + kMiddleDot +
               " " + TrimRightBlanks(c.name);
  t.RightText = c.telephone;
  PHXA4ALL_PrintCustomerBox(channel, language, status);
  if (status != 0) return false;

  QString email;
  // Without a local part the address stays empty, so the domain parts alone do not bring up the
  // box.
  if (!IsBlank(c.emailLocal))
    email = NoBlanks(c.emailLocal) + "@" + NoBlanks(c.emailDomain) + "." + NoBlanks(c.emailTopDomain);
  if (!printWhenAny(email, c.telephone2, PHXA4ALL_PrintEmailBox)) return false;
  if (!printWhenAny(s.documentText1, s.reference12, PHXA4ALL_PrintNoteBox)) return false;
  // Written out instead of using printWhenAny, because this box function takes only the status and
  // does not match the helper's function type.
  t.LeftText = s.documentText2;
  t.RightText = s.deliveryIdentity;
  if (!IsBlank(t.LeftText) || !IsBlank(t.RightText)) {
    PHXA4ALL_PrintSecondNoteBox(status);
    if (status != 0) return false;
  }

  t.LeftText = Fit(s.specNumber, 6) + " " + TrimRightBlanks(s.reference10) + " " + TrimRightBlanks(s.reference12) +
               " " + TrimRightBlanks(s.reference15);
  t.RightText = Date(s.deliveryDate);
  PHXA4ALL_PrintSpecificationBox(channel, language, status);
  return status == 0;
}

}  // namespace

void QEMUSFTD_PrintPageHead(short copyNumber, short languageCode, short& status) {
  PageFrameTexts& t = PageFrame();
  const InvoiceHeadRecord& h = QemFthd();
  const CustomerRecord& c = YafKund();
  const PrintCodeRecord& code = SysData();
  const short channel = kPrintTextChannel;
  const bool leftColumn = code.deliveryAddressSwitch == "J";
  // The head counts as failed until it is finished; the last statement sets 0 once the column
  // headings are out.
  status = 1;

  if (!ReadCaption(channel, "005", languageCode, t.Title, status)) return;
  t.DocumentNumber = h.invoiceNumber;
  QString date;
  // Code R takes the invoice date. Otherwise an invoice not yet printed gets the frame's date, and
  // one already printed keeps its stored print date, so a further copy shows the same day.
  if (code.ruCode == "R")
    date = h.invoiceDate;
  else if (h.printedFlag == "N")
    date = Frame().dateDigits;
  else
    date = h.printDate;
  t.DateText = IsBlank(date) ? QString() : Date(date);
  if (!ReadCaption(channel, "011", languageCode, t.DateLabel, status)) return;
  if (!ReadCaption(channel, "051", languageCode, t.PageLabel, status)) return;
  if (!ReadCaption(channel, "053", languageCode, t.ReferenceLabel, status)) return;
  // A missing buyer reference is replaced by the invoice number; in the same way the contact below
  // falls back to the user's signature.
  t.ReferenceText = IsBlank(h.buyerReference) ? h.invoiceNumber : h.buyerReference;
  if (!ReadCaption(channel, "033", languageCode, t.ContactLabel, status)) return;
  t.ContactText = IsBlank(h.sellerContactCode) ? h.userSignature : h.sellerContactCode;
  if (leftColumn) {
    if (!ReadCaption(channel, "014", languageCode, t.LeftHeading, status)) return;
  } else {
    // The page frame outlives this call, and the address loop does not assign LeftText when the
    // left column is off. Without clearing, an old text would be printed beside each address row.
    t.LeftHeading.clear();
    t.LeftText.clear();
  }
  if (!ReadCaption(channel, "015", languageCode, t.RightHeading, status)) return;
  t.VatNumber = NoBlanks(Fit(c.vatPrefix, 2) + Fit(c.orgNumber1, 6) + Fit(c.orgNumber2, 4) + Fit(c.vatSuffix, 2));
  PHXA4ALL_PrintPageTop("", status);
  if (status != 0) return;

  const QString addresses[6][2] = {{h.deliveryName, h.invoiceName},
                                   {h.deliveryAddress1, h.invoiceAddress1},
                                   {h.deliveryAddress2, h.invoiceAddress2},
                                   {h.deliveryGoodsAddress, h.invoiceStreet},
                                   {h.deliveryPostTown, h.invoicePostTown},
                                   {h.deliveryCountry, h.invoiceCountry}};
  // All six rows are printed even when both sides are blank, so this loop makes the same number of
  // calls for short and long addresses.
  for (const auto& pair : addresses) {
    if (leftColumn) t.LeftText = pair[0];
    t.RightText = pair[1];
    PHXA4ALL_PrintAddressBox(status);
    if (status != 0) return;
  }

  PrintLine line;
  if (NumericValue(h.fasAmount) != 0) {
    // The formatter works on a copy, which keeps the amount in the invoice record unchanged.
    QString amount = h.fasAmount;
    QString formatted;
    short formatStatus = 0;  // a failed format has shown its message; the head goes on
    SPARFTET_FormatAmount(amount, formatted, ":", 16, formatStatus);
    QString label;
    if (!ReadCaption(channel, "099", languageCode, label, status)) return;
    line.Size(8).Bold(false).Column(6).Text(label + ":");
    line.Bold(true).Text(" " + NoBlanks(formatted)).Bold(false).Text(" " + QemLshd().currencyCode);
    if (line.Failed(kStep, status)) return;
  }
  PHXA4ALL_PrintCopyMarker(channel, languageCode, copyNumber, status);
  if (status != 0) return;

  // Page numbers 0 and 1 both count as the first page; later pages go straight on to the column
  // headings.
  if (Printing().documentPage <= 1 && !PrintFirstPageLines(languageCode, status)) return;

  if (!Rule(line, status)) return;
  PRINTSET_PrintGapLine("F", status);
  if (status != 0) return;

  const char* const numbers[] = {"055", "106", "043", "101", "061", "113", "062", "065", "063"};
  QString h055, h106, h043, h101, h061, h113, h062, h065, h063;
  QString* texts[] = {&h055, &h106, &h043, &h101, &h061, &h113, &h062, &h065, &h063};
  // All nine captions are read before the heading line is begun, so a failed read leaves no
  // partial line. numbers and texts are matched by index, so an added caption needs an entry at
  // the same place in both and a higher loop limit.
  for (int i = 0; i < 9; ++i)
    if (!ReadCaption(channel, numbers[i], languageCode, *texts[i], status)) return;
  line.Font("COURIER NEW").Bold(false).Size(8).Column(6).Size(6).Text(h055 + "  " + h106);
  // These captions are placed by their right edge, so a translation of another length keeps its
  // end column and grows to the left.
  line.RightTo(68, h043).Text(h043).RightTo(79, h101).Text(h101).RightTo(104, h061).Text(h061);
  const QString perUnit = h055 + " " + h113;
  line.RightTo(121, perUnit).Text(perUnit).Column(125).Text(h062 + "/" + h065);
  line.RightTo(155, h063).End(h063);
  if (line.Failed(kStep, status)) return;
  if (!Rule(line, status)) return;
  line.Bold(true);
  if (line.Failed(kStep, status)) return;
  // The body must not find the key of a heading printed on the previous page, so it starts empty
  // under each new head.
  InvoiceBody().headingKey.clear();
  status = 0;
}

}  // namespace vek
