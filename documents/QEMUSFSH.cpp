#include "documents/QEMUSFSH.h"

#include "documents/PHXA4LFS.h"
#include "documents/PrintLine.h"
#include "documents/QEMLHAMN.h"
#include "documents/QEMSBILD.h"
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
#include "records/YAF/YAFKVKID.h"
#include "records/YAF/YAFLKIXP.h"
#include "records/YAF/YAF_KUND.h"
#include "records/YAF/YAF_XTRA.h"

namespace vek {
namespace {

const char* const kStep = "RADDAT";

QString WithoutBlanks(QString text) { return text.remove(QChar(' ')); }

QString FormattedDate(const QString& date) {
  QString text;
  AUTOMORE_FormatDate(date, text);
  return text;
}

// A rule of em dashes at column 6 at the size, not bold; the line ends.
void Rule(PrintLine& line, double points, int length) {
  line.Size(points).Bold(false).Column(6).End(Frame().longDash.repeated(length));
}

// The customer's identity, extra code and name joined by " · ".
QString CustomerLine() {
  const CustomerRecord& c = YafKund();
  const CustomerExtraRecord& x = YafXtra();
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
  const CustomerRecord& customer = YafKund();

  d.associatedCustomer = false;
  if (customer.status == "R") {
    YAFLKIXP_ReadAssociatedCustomer(customerChannel, status);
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
  if (!ReadCaption(textChannel, "012", languageCode, caption, status)) return;
  line.Bold(false).Column(3).Text(caption + ": ").Bold(true).Text(CustomerLine());
  if (line.Failed(kStep, status)) return;
  if (!ReadCaption(textChannel, "105", languageCode, caption, status)) return;
  if (!IsBlank(spec.reference10))
    line.Bold(false).Text(f.separator + caption + ": ").Bold(true).Text(TrimRightBlanks(spec.reference10));
  if (copyNumber == 0)
    line.Column(128).End("Original");
  else
    line.Column(129).End("Kopia" + Str(copyNumber));
  if (line.Failed(kStep, status)) return;

  if (!ReadCaption(textChannel, "028", languageCode, caption, status)) return;
  line.End().Bold(false).Column(3).Text(caption + ": ").Bold(true).Text(spec.documentText1);
  if (line.Failed(kStep, status)) return;
  if (!ReadCaption(textChannel, "079", languageCode, caption, status)) return;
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
  if (customer.ownNamePrinting == "N" && !ReadCaption(textChannel, "015", languageCode, customerCaption, status)) return;
  h.HeadLeftCaption = languageCode == 0 ? customerCaption : deliveryCaption;
  h.HeadRightCaption = languageCode == 0 ? deliveryCaption : customerCaption;

  h.HeadContract = spec.contractNumber;
  if (Val(spec.callOffNumber) > 0) h.HeadContract += "-" + spec.callOffNumber;
  DocumentHead().HeadPageTexts = {h.HeadTitle, h.HeadNumber, h.HeadDateLabel, h.HeadDate, h.HeadPageLabel};

  if (orientation == "L")
    Landscape(textChannel, deliveryNote, languageCode, copyNumber, status);
  else
    Portrait(customerChannel, harbourChannel, textChannel, deliveryNote, languageCode, copyNumber, status);
}

}  // namespace vek
