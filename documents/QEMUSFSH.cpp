/*
 * Prints the head, the column headings, the count rows, the page foot and the certification line
 * of a delivery document. Texts travel through the shared Head() fields: the code here fills them,
 * then calls a PHXA4LFS function that prints from them, so each fill must directly precede its
 * call. The document head runs first, because it stores the page texts and the language that the
 * page check needs for later pages. Status 1 stops the work at once and is passed up to the
 * caller.
 */
#include "documents/QEMUSFSH.h"

#include <QStringList>

#include "documents/PHXA4LFS.h"
#include "documents/PrintLine.h"
#include "documents/QEMLHAMN.h"
#include "documents/QEMSBILD.h"
#include "documents/QEMUSFSP.h"
#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "frame/SYS_DATA.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_FSHD.h"
#include "records/QEM/QEM_LSHD.h"
#include "records/QEM/QEM_LSKA.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_LFID.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/YAF/YAFKVKID.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"

namespace vek {
namespace {

const char* const kStep = "RADDAT";
// The step word of the body's lines.
const char* const kLineStep = "RADDATA";

QString WithoutBlanks(QString text) { return text.remove(QChar(' ')); }

QString FormattedDate(const QString& date) {
  QString text;
  AUTOMORE_FormatDate(date, text);
  return text;
}

// A rule of em dashes at column 6 at the size, not bold; the line ends.
PrintLine& Rule(PrintLine& line, double points, int length) {
  // Returns the same line so that a caller can go on with it. Size and the bold setting stay as
  // set here, which is why callers choose their own before the next text.
  return line.Size(points).Bold(false).Column(6).End(Frame().longDash.repeated(length));
}

// The customer's identity, extra code and name joined by " · ".
QString CustomerLine() {
  const CustomerRecord& c = YafKund();
  const CustomerExtraRecord& x = YafXtra();
  // The parts are fitted to 2, 3 and 15 characters, giving the formatter a fixed layout of 20
  // characters, which it rewrites in place.
  QString id = Fit(c.countryCode, 2) + Fit(c.customerGroup, 3) + Fit(c.customerIdentity, 15);
  YAFKVKID_FormatCustomerId(id);
  const QString& separator = Frame().separator;
  return id + separator + WithoutBlanks(x.gln1 + x.gln2 + x.gln3 + x.glnCheck) + separator + TrimRightBlanks(c.name);
}

// The certification logo of the head. A delivery note has its own flag; a specification the
// flag of its link to the contract, as it stood at the last save or print.
bool CertificationLogo(bool deliveryNote) {
  return (deliveryNote ? QemFshd().certificationActive : QemLska().certificationActive) == "J";
}

// The six address lines, the customer's side left in language 0, else right.
void AddressLines(bool deliveryNote, short languageCode, short& status) {
  const CustomerRecord& c = YafKund();
  const bool ownName = c.ownNamePrinting == "J";
  // Entries with the same index share a printed row, so both arrays must keep six entries in
  // matching order. Own-name printing swaps only the second and the sixth entry on the customer's
  // side.
  const std::array<QString, 6> customerSide = {c.name, ownName ? c.contactName : c.address1, c.address2,
                                               c.streetAddress, c.postalTown, ownName ? c.emailLocal : c.countryName};
  std::array<QString, 6> deliverySide;
  if (deliveryNote) {
    const DeliveryNoteHeadRecord& n = QemFshd();
    deliverySide = {n.deliveryName, n.deliveryLine1, n.deliveryLine2, n.deliveryLine3, n.deliveryLine4, n.deliveryCountry};
  } else {
    const DeliverySpecHeadRecord& s = QemLshd();
    deliverySide = {s.deliveryName, s.deliveryLine1, s.deliveryLine2, s.deliveryLine3, s.deliveryLine4, s.deliveryCountry};
  }
  HeadTexts& h = Head();
  for (int i = 0; i < 6; ++i) {
    h.HeadLeftText = languageCode == 0 ? customerSide[i] : deliverySide[i];
    h.HeadRightText = languageCode == 0 ? deliverySide[i] : customerSide[i];
    PHXA4LFS_PrintAddressLine(status);
    if (status == 1) return;
  }
}

// The first page under the address box: addresses, copy marker, head lines.
void FirstPage(short customerChannel, short harbourChannel, short textChannel, bool deliveryNote, short languageCode,
               short copyNumber, short& status) {
  DocumentHeadState& d = DocumentHead();
  HeadTexts& h = Head();
  DeliverySpecHeadRecord& spec = QemLshd();
  const DeliveryNoteHeadRecord& note = QemFshd();
  // A reference to the shared record, not a copy: once the associated customer has been read, the
  // address, telephone numbers and contact name used below are that customer's, until the record
  // is read again.
  const CustomerRecord& customer = YafKund();

  // The flag outlives the call, so it is reset for each first page. A value left from an earlier
  // head would cause a needless second read of the customer.
  d.associatedCustomer = false;
  if (customer.status == "R") {
    YAFLKIXP_ReadAssociatedCustomer(customerChannel, status);
    // Other status values are turned into 1, because the callers up the chain test for 1 alone and
    // would otherwise print on.
    if (status != 0) {
      status = 1;
      return;
    }
    d.associatedCustomer = true;
  }
  AddressLines(deliveryNote, languageCode, status);
  if (status == 1) return;
  PHXA4LFS_PrintCopyMark(textChannel, languageCode, copyNumber, status);
  if (status == 1) return;
  PrintLine line;
  Rule(line, 8, 111);
  if (line.Failed(kStep, status)) return;

  // One filled side is enough to print the row; the other is then handed over blank. With both
  // blank the row is left out and the following rows move up.
  if (!IsBlank(spec.deliveryTermsText) || !IsBlank(customer.telephone)) {
    h.HeadLeftText = spec.deliveryTermsText;
    h.HeadRightText = customer.telephone;
    PHXA4LFS_PrintTermsLine(textChannel, languageCode, status);
    if (status == 1) return;
  }
  if (!IsBlank(spec.deliveryModeText) || !IsBlank(customer.telephone2)) {
    h.HeadLeftText = spec.deliveryModeText;
    h.HeadRightText = customer.telephone2;
    PHXA4LFS_PrintDeliveryModeLine(textChannel, languageCode, status);
    if (status == 1) return;
  }
  // Harbours are looked up for export packing only. When none are found the head goes on without
  // these lines, so a missing harbour does not fail the document.
  if (spec.packingExport == "J") {
    short found = 0;
    QEMLHAMN_ReadHarbours(harbourChannel, found);
    if (found == 0) {
      h.HeadLeftText.clear();
    } else {
      h.HeadLeftText = IsBlank(spec.incotermsTerm) ? QString() : spec.incotermsTerm;
      PHXA4LFS_PrintHarbourLines(textChannel, languageCode, status);
      if (status == 1) return;
    }
  }

  // Delivery identity and the delivery date of the run.
  if (deliveryNote && !IsBlank(note.deliveryIdentity))
    h.HeadLeftText = note.deliveryIdentity;
  else if (!deliveryNote && !IsBlank(spec.deliveryIdentity))
    h.HeadLeftText = spec.deliveryIdentity;
  else
    h.HeadLeftText = customer.contactName;
  h.HeadRightText = FormattedDate(d.deliveryDate);
  PHXA4LFS_PrintDateLine(textChannel, languageCode, status);
  if (status == 1) return;

  // Notes: the delivery note's own where it has them.
  QString firstNote = spec.documentText1;
  QString secondNote = spec.documentText2;
  QString noteReference = spec.deliveryIdentity;
  // Each of the three falls back by itself: a delivery note with only a second text prints the
  // specification's first text beside its own second one.
  if (deliveryNote) {
    if (!IsBlank(note.documentText1)) firstNote = note.documentText1;
    if (!IsBlank(note.documentText2)) secondNote = note.documentText2;
    if (!IsBlank(note.deliveryIdentity)) noteReference = note.deliveryIdentity;
  }
  h.HeadLeftText = firstNote;
  h.HeadRightText = spec.reference12;
  PHXA4LFS_PrintNoteLine(textChannel, languageCode, status);
  if (status == 1) return;
  h.HeadLeftText = secondNote;
  h.HeadRightText = noteReference;
  PHXA4LFS_PrintFreeTextLine(status);
  if (status == 1) return;

  // E-mail and customer line of the specification's own customer.
  if (d.associatedCustomer) {
    // Must come before the e-mail and the customer line are built, since both read the shared
    // customer record that the associated customer has taken over.
    YAFLKIXP_RereadCustomer(customerChannel, status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
  QString email;
  if (!IsBlank(customer.emailLocal))
    email = WithoutBlanks(customer.emailLocal) + "@" + WithoutBlanks(customer.emailDomain) + "." +
            WithoutBlanks(customer.emailTopDomain);
  h.HeadRightText = deliveryNote ? TrimRightBlanks(note.reference10) + TrimRightBlanks(note.reference15)
                                 : TrimRightBlanks(spec.reference10) + TrimRightBlanks(spec.reference15);
  // Exactly one of the two lines is printed. Own-name setting "N" gives the customer line even
  // when an e-mail exists; a customer without an e-mail gets it under any setting.
  if (customer.ownNamePrinting != "N" && !email.isEmpty()) {
    h.HeadLeftText = email;
    PHXA4LFS_PrintEmailLine(textChannel, languageCode, status);
  } else {
    h.HeadLeftText = CustomerLine();
    PHXA4LFS_PrintCustomerLine(textChannel, languageCode, status);
  }
}

void Portrait(short customerChannel, short harbourChannel, short textChannel, bool deliveryNote, short languageCode,
              short copyNumber, short& status) {
  PHXA4LFS_PrintAddressBox(status);
  if (status == 1) return;
  if (CertificationLogo(deliveryNote)) {
    QEMSBILD_PrintCertificationLogo("S", status);
    if (status == 1) return;
  }
  // Address box, logo and closing rule appear on each page that comes through here, while
  // addresses and reference lines belong to the first page. The status test after the branch
  // covers both ways.
  if (Printing().documentPage >= 2)
    PHXA4LFS_PrintCopyMark(textChannel, languageCode, copyNumber, status);
  else
    FirstPage(customerChannel, harbourChannel, textChannel, deliveryNote, languageCode, copyNumber, status);
  if (status == 1) return;
  PrintLine line;
  Rule(line, 8, 111);
  line.Size(6);
  if (line.Failed(kStep, status)) return;
  status = 0;
}

// The short form of the head: no address rows, harbour lines or terms. It writes the customer
// line, reference, copy mark, first note and delivery date itself instead of through the Head()
// texts.
void Landscape(short textChannel, bool deliveryNote, short languageCode, short copyNumber, short& status) {
  PHXA4LFS_PrintPageHead("L", status);
  if (status == 1) return;
  if (CertificationLogo(deliveryNote)) {
    QEMSBILD_PrintCertificationLogo("L", status);
    if (status == 1) return;
  }
  const DeliverySpecHeadRecord& spec = QemLshd();
  const FrameState& f = Frame();
  PrintLine line;
  Rule(line, 6, 219);
  line.Bold(true).Size(10);
  if (line.Failed(kStep, status)) return;

  QString caption;
  // One variable serves all captions of this head, so each caption has to be sent to the line
  // before the next read replaces it.
  if (!ReadCaption(textChannel, "012", languageCode, caption, status)) return;
  line.Bold(false).Column(3).Text(caption + ": ").Bold(true).Text(CustomerLine());
  if (line.Failed(kStep, status)) return;
  // Read before the reference is tested, so a failed read stops the head even when there is no
  // reference to print.
  if (!ReadCaption(textChannel, "105", languageCode, caption, status)) return;
  if (!IsBlank(spec.reference10))
    line.Bold(false).Text(f.separator + caption + ": ").Bold(true).Text(TrimRightBlanks(spec.reference10));
  if (copyNumber == 0)
    line.Column(128).End("Original");
  else
    line.Column(129).End("Kopia" + Str(copyNumber));
  if (line.Failed(kStep, status)) return;

  if (!ReadCaption(textChannel, "028", languageCode, caption, status)) return;
  // The copy mark has already closed its line, so this first End() leaves an empty one before the
  // note.
  line.End().Bold(false).Column(3).Text(caption + ": ").Bold(true).Text(spec.documentText1);
  if (line.Failed(kStep, status)) return;
  if (!ReadCaption(textChannel, "079", languageCode, caption, status)) return;
  // The start moves left by the caption's length, so the date begins at column 125 in a
  // fixed-pitch font: a caption of 11 characters starts at 112 and ends at 122, with the colon and
  // a blank after it.
  line.Bold(false).Column(123 - int(caption.size())).Text(caption + ": ").Bold(true);
  line.End(FormattedDate(DocumentHead().deliveryDate));
  Rule(line, 6, 219);
  line.Bold(true).Size(10);
  if (line.Failed(kStep, status)) return;
  status = 0;
}

}  // namespace

DocumentHeadState& DocumentHead() { return ProgramRecord<DocumentHeadState>(); }

void QEMUSFSH_PrintDocumentHead(short customerChannel, short harbourChannel, short textChannel,
                                const QString& orientation, const QString& documentType, short languageCode,
                                short copyNumber, short& status) {
  // Set in advance because the channel checks return only true or false; an early return then
  // already reports failure.
  status = 1;
  if (!BTRWRARD_CheckChannelFile(customerChannel, "YAF-KUND.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(harbourChannel, "NOX-HAMN.BTR")) return;
  if (!BTRWRARD_CheckChannelFile(textChannel, "MOF-TEXT.BTR")) return;

  HeadTexts& h = Head();
  DeliverySpecHeadRecord& spec = QemLshd();
  const DeliveryNoteHeadRecord& note = QemFshd();
  const CustomerRecord& customer = YafKund();
  const bool deliveryNote = documentType == "F";
  const char* titleKey = "097";
  // A delivery note numbered 2 under specification 12345 gets the head number "12345-2"; a
  // specification shows its own number alone.
  if (deliveryNote) {
    titleKey = "088";
    h.HeadNumber = note.specNumber + "-" + note.noteNumber;
  } else {
    spec.customerName = customer.name;  // stored when the print run writes the head back
    h.HeadNumber = spec.specNumber;
  }
  if (!ReadCaption(textChannel, titleKey, languageCode, h.HeadTitle, status)) return;
  if (!ReadCaption(textChannel, "011", languageCode, h.HeadDateLabel, status)) return;

  // The document date: the specification date by the print code's rule, else the date of
  // the first print, else today.
  QString date;
  // Any printed flag other than "N", a blank one included, counts as printed and takes the stored
  // print date.
  if (SysData().ruCode == "R")
    date = spec.registrationDate;
  else if (deliveryNote)
    date = note.printed != "N" ? note.printDate : Frame().dateDigits;
  else
    date = spec.printed != "N" ? spec.printDate : Frame().dateDigits;
  h.HeadDate = FormattedDate(date);

  if (!ReadCaption(textChannel, "051", languageCode, h.HeadPageLabel, status)) return;
  if (!ReadCaption(textChannel, "053", languageCode, h.HeadReferenceLabel, status)) return;
  if (customer.ownNamePrinting == "J")
    h.HeadReference = WithoutBlanks(customer.vatPrefix + customer.orgNumber1 + customer.orgNumber2 + customer.vatSuffix);
  else
    h.HeadReference = spec.deliveryCountryCode + Frame().separator + customer.logoCode;
  // The fields are shared between heads, so they are emptied first; otherwise a customer without a
  // seller contact would show the code of the one before. The empty label also serves as that
  // customer's column caption below.
  h.HeadCustomerCodeLabel.clear();
  h.HeadCustomerCode.clear();
  if (!IsBlank(customer.sellerContact)) {
    if (!ReadCaption(textChannel, "033", languageCode, h.HeadCustomerCodeLabel, status)) return;
    h.HeadCustomerCode = customer.sellerContact;
  }

  // Captions of the address columns: text 014 over the delivery address.
  QString deliveryCaption;
  if (!ReadCaption(textChannel, "014", languageCode, deliveryCaption, status)) return;
  QString customerCaption = h.HeadCustomerCodeLabel;
  // Text 015 is read for "N" only, as the && skips the call otherwise. Other customers keep the
  // text 033 label, or no caption at all.
  if (customer.ownNamePrinting == "N" && !ReadCaption(textChannel, "015", languageCode, customerCaption, status)) return;
  h.HeadLeftCaption = languageCode == 0 ? customerCaption : deliveryCaption;
  h.HeadRightCaption = languageCode == 0 ? deliveryCaption : customerCaption;

  h.HeadContract = spec.contractNumber;
  // Contract 4711 with call-off 3 gives "4711-3"; a call-off of zero or blank leaves "4711".
  if (Val(spec.callOffNumber) > 0) h.HeadContract += "-" + spec.callOffNumber;
  // The copy has to be made before the layout below runs, because the first portrait page may look
  // up harbours and change these fields. Taken later, it would carry the changed texts to the
  // following pages. The order of the five entries is the order in which the page check reads them
  // back.
  DocumentHead().HeadPageTexts = {h.HeadTitle, h.HeadNumber, h.HeadDateLabel, h.HeadDate, h.HeadPageLabel};
  // Kept here because the page check has no language parameter but must hand one to the page foot.
  DocumentHead().languageCode = languageCode;

  if (orientation == "L")
    Landscape(textChannel, deliveryNote, languageCode, copyNumber, status);
  else
    Portrait(customerChannel, harbourChannel, textChannel, deliveryNote, languageCode, copyNumber, status);
}

namespace {

double LineSize(const QString& orientation) { return orientation == "L" ? 10 : 7; }

// Length c (1-15) of the table's length column (1-3) as stored.
QString TableLength(int column, int c) {
  const LengthTableRecord& t = WutLfid();
  const QString& lengths = column == 1 ? t.column1Lengths : column == 2 ? t.column2Lengths : t.column3Lengths;
  // Lengths are stored in a row, four characters each, counted from 1: the third starts at 4 * 2 +
  // 1 = 9 and takes characters 9 to 12.
  return Fit(Cut(lengths, 4 * (c - 1) + 1, 4), 4);
}

// The fifteen cells of one length column (1-3) from the package's slot counts.
void CountCells(PrintLine& line, int column) {
  const QString dots = Frame().middleDot.repeated(4);
  for (int c = 1; c <= 15; ++c) {
    // The slots run across the three columns before going down: row 2 of column 3 is slot 3 * 1 +
    // 3 = 6, and the last row of column 3 is slot 45.
    const QString& count = LengthSlots().Slot(3 * (c - 1) + column).count;
    // Cells start at column 22 and then every 5 columns up to 92. A blank or zero count takes the
    // dots, and bold goes on again after them, so the line is bold whichever kind of cell comes
    // last.
    if (NumericValue(count) > 0)
      line.Bold(true).Column(5 * c + 17).Text(Fit(count, 4));
    else
      line.Bold(false).Column(5 * c + 17).Text(dots).Bold(true);
  }
}

void CountRow(short textChannel, const QString& orientation, int column, short& status) {
  // Checked before the line is begun, since a page change prints a foot and a new head, which must
  // not land inside a half-written row.
  QEMUSFSH_CheckPageBreak(textChannel, orientation, status);
  if (status == 1) return;
  // Taken from the first entries alone: with 18 at the top of column 1 and 21 at the top of column
  // 2 the row is marked "+3". A reader adds this to the headings, which show column 1 only.
  const QString offset =
      NumText(NumericValue(TableLength(column, 1)) - NumericValue(TableLength(1, 1))).remove(QChar(' '));
  PrintLine line;
  line.Size(LineSize(orientation)).Bold(false).Column(17).Text("+" + offset);
  CountCells(line, column);
  line.End();
  if (line.Failed(kLineStep, status)) return;
  status = 0;
}

}  // namespace

void QEMUSFSH_PrintColumnHeadings(short textChannel, const QString& orientation, short& status) {
  QEMUSFSH_CheckPageBreak(textChannel, orientation, status);
  if (status == 1) return;
  // Either record can switch the heading to "m2". The four blanks make both captions six
  // characters long, so they end at the same column.
  const QString area = WutUfkd().stuageHeading != "N" && WutTskd().stuageSwitch != "N" ? "Stuage" : "    m2";
  QStringList lengths;
  for (int c = 1; c <= 15; ++c) lengths << TableLength(1, c);
  PrintLine line;
  line.Size(LineSize(orientation)).Bold(false);
  // Four characters and a joining blank make steps of 5 from column 22, the same grid as the count
  // cells. A change to the width or the separator has to be made in both places.
  line.Column(10).Text(QString::fromUtf8("Paket Längd")).Column(22).Text(lengths.join(' '));
  line.Column(102).Text("St").Column(111).Text("Lm").Column(114).Text(area);
  line.Column(122).Text("(N)m3").Column(129).End("(A)m3").Bold(true);
  if (line.Failed(kLineStep, status)) return;
  status = 0;
}

// No page check here, unlike the other two rows: the package line is already open, and a page
// change would break into it.
void QEMUSFSH_PrintCountRow1(const QString& orientation, short& status) {
  PrintLine line;
  line.Size(LineSize(orientation));
  CountCells(line, 1);
  if (line.Failed(kLineStep, status)) return;
  status = 0;
}

void QEMUSFSH_PrintCountRow2(short textChannel, const QString& orientation, short& status) {
  CountRow(textChannel, orientation, 2, status);
}

void QEMUSFSH_PrintCountRow3(short textChannel, const QString& orientation, short& status) {
  CountRow(textChannel, orientation, 3, status);
}

void QEMUSFSH_CheckPageBreak(short textChannel, const QString& orientation, short& status) {
  PRINTSET_CountLines(1, status);
  if (status == 1) return;
  PrintState& s = Printing();
  const bool landscape = orientation == "L";
  // In portrait the bottom margin is taken off, so a margin of 175 gives 14200. The comparison is
  // with the position after the line has been counted, and a position exactly on the limit still
  // fits.
  const int limit = landscape ? 9600 : 14375 - s.bottomMargin;
  if (s.position <= limit) return;

  PrintLineState& lines = PrintLines();
  lines.repeatHeading = 1;
  QEMUSFSH_PrintPageFoot(textChannel, orientation, DocumentHead().languageCode, status);
  if (status == 1) return;
  HeadTexts& h = Head();
  // Read back before the page head is printed, as that takes its texts from the shared fields.
  const std::array<QString, 5>& kept = DocumentHead().HeadPageTexts;
  h.HeadTitle = kept[0];
  h.HeadNumber = kept[1];
  h.HeadDateLabel = kept[2];
  h.HeadDate = kept[3];
  h.HeadPageLabel = kept[4];
  PHXA4LFS_PrintPageHead(orientation, status);
  if (status == 1) return;
  PrintLine line;
  if (landscape)
    Rule(line, 6, 219);
  else
    line.Size(7).End().Bold(false).Size(8).Column(6).End(Frame().longDash.repeated(111));
  if (line.Failed(kLineStep, status)) return;
  // The headings run this page check themselves, so the two functions call each other. That ends
  // as soon as the position after the new page head is within the limit, which the page head
  // therefore has to leave. Outside a group neither the continuation text nor the headings are
  // printed here.
  if (lines.newGroup == 0) {
    line.Bold(false).Size(landscape ? 6 : 8).Column(6).End(QString::fromUtf8("Fortsättning/Continue"));
    if (line.Failed(kLineStep, status)) return;
    QEMUSFSH_PrintColumnHeadings(textChannel, orientation, status);
    if (status == 1) return;
  }
  // The count restarts at 5 whether or not the continuation lines were printed.
  s.pageLineCounter = 5;
  status = 0;
}

void QEMUSFSH_PrintPageFoot(short textChannel, const QString& orientation, short languageCode, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(textChannel, "MOF-TEXT.BTR")) return;
  const bool landscape = orientation == "L";
  // A fixed place below the last line the page check allows: 9800 against 9600 in landscape, 14400
  // against at most 14375 in portrait when the margin is not negative. The foot therefore stays
  // clear of the body and sits at the same height on full and part-filled pages.
  PRINTSET_SetPosition(landscape ? 9800 : 14400, status);
  if (status == 1) return;
  PrintLine line;
  // In landscape the rule is drawn at size 6 and the size then raised to 8, so the foot texts are
  // equally large in both orientations.
  if (landscape)
    Rule(line, 6, 219).Size(8);
  else
    Rule(line, 8, 111);
  if (line.Failed(kLineStep, status)) return;
  const int signatureColumn = landscape ? 124 : 73;

  QString text039;
  if (!ReadCaption(textChannel, "039", languageCode, text039, status)) return;
  const FormTextRecord& t = QemText();
  const QString hyphens(44, QChar('-'));
  // Both sides are printed row by row: the signature rules fall on rows 2 and 4, text 039 on row
  // 5. An empty right entry is skipped.
  const std::array<QString, 5> left = {t.line1, t.line2, t.line3, t.line4, t.line5};
  const std::array<QString, 5> right = {QString(), hyphens, QString(), hyphens, text039};
  for (int i = 0; i < 5; ++i) {
    // Cut to 66 characters from column 6, the form text ends at column 71, just short of the
    // portrait signature column 73.
    line.Bold(true).Column(6).Text(Fit(left[i], 66));
    if (!right[i].isEmpty()) line.Bold(false).Column(signatureColumn).Text(right[i]);
    line.End();
  }
  line.Bold(true);
  if (SysData().companyDetailsSwitch == "J" && !landscape) Rule(line, 8, 111);
  if (line.Failed(kLineStep, status)) return;
  status = 0;
}

void QEMUSFSH_PrintCertificationLine(short languageCode, short column, short& status) {
  const DeliverySpecHeadRecord& spec = QemLshd();
  const MarkingTextRecord& marks = QemData();
  QString text;
  if (spec.certification == "P")
    text = marks.heading192;
  else if (spec.certification == "F")
    text = spec.certificationActive == "J" ? marks.headingYes : marks.headingNo;
  PrintLine line;
  // Other certifications still use up one line, so what follows stands at the same height with or
  // without a certification.
  if (spec.certification != "P" && spec.certification != "F") {
    line.End();
  } else {
    // The label goes out through a line object of its own and leaves the printed line open; the
    // text below continues it. An End() in the label function would push the text onto the next
    // line.
    QEMUSFSH_PrintCertificationLabel(languageCode, column, status);
    if (status == 1) return;
    // The font is set back after the text, which is still printed in the label's font. Without
    // this the body lines that follow would lose the fixed pitch their columns rely on.
    line.Bold(true).End(text).Font("COURIER NEW");
  }
  if (line.Failed(kLineStep, status)) return;
  status = 0;
}

void QEMUSFSH_PrintCertificationLabel(short languageCode, short column, short& status) {
  const char* label = "Certification: ";
  // Languages other than 0 and 2 keep the English label, so an unknown code still prints one.
  if (languageCode == 0)
    label = "Certifiering: ";
  else if (languageCode == 2)
    label = "Zertifizierung: ";
  PrintLine line;
  line.Bold(false).Column(column).Font("MS SANS SERIF").Text(QString::fromLatin1(label));
  if (line.Failed(kLineStep, status)) return;
  status = 0;
}

}  // namespace vek
