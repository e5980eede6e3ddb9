#include "documents/PFSA4FTA.h"

#include <QtMath>

#include "documents/PHXA4LFS.h"
#include "documents/PRINTPIC.h"
#include "documents/PrintLine.h"
#include "frame/FrameState.h"
#include "frame/PRINTSET.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/printer/Printer.h"
#include "records/SYS/SYS_BANK.h"
#include "records/SYS/SYS_IBAN.h"

namespace vek {
namespace {

const char* const kDocumentFont = "COURIER NEW";
const char* const kBodyFont = "MS SANS SERIF";
const QString kCompanyStep = QString::fromUtf8("FÖRETAGSUTSKRIFT");
constexpr short kInvoiceMode = 1;
constexpr short kDeliveryMode = 0;
constexpr int kCaptionEnd = 47;     // right-aligned captions of the middle column
constexpr int kInvoiceColumn = 73;  // giro numbers, Swift and IBAN
constexpr int kRightEnd = 133;      // e-mail, web address

bool Aborted(short& status) {
  FrameState& f = Frame();
  if (f.abortFlag != 1) return false;
  status = 1;
  f.functionRunning = 0;
  return true;
}

QString WithoutLeadingBlanks(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == QChar(' ')) ++i;
  return text.mid(i);
}

QString WithoutBlanks(QString text) { return text.remove(QChar(' ')); }

// The start of every line: column 6 at 8 points, then 7 points for the rest of the line.
void LineStart(PrintLine& line, bool bold) { line.Column(6, 8).Size(7).Bold(bold); }

// A caption ending in the column, ": " and the value in bold; the line stays open.
void Captioned(PrintLine& line, int endColumn, const QString& caption, const QString& value) {
  line.Bold(false).RightTo(endColumn, caption).Text(caption + ": ").Bold(true).Text(value);
}

// A caption at the column, ": " and the value in bold; the line stays open.
void AtColumn(PrintLine& line, int column, const QString& caption, const QString& value) {
  line.Bold(false).Column(column).Text(caption).Bold(true).Text(value);
}

// A value in bold ending in the right column, then the line ends; blank: only the end.
void RightValueThenEnd(PrintLine& line, const QString& value) {
  if (value.isEmpty())
    line.End();
  else
    line.Bold(true).RightTo(kRightEnd, value).End(value);
}

// 44 em dashes.
QString Rule() { return Frame().longDash.repeated(44); }

}  // namespace

void PFSA4FTA_PrintCompanyBlock(short textChannel, short mode, short languageCode, short& status) {
  if (Aborted(status)) return;
  const CompanyRecord& company = SysFrtg();
  const BankAccountRecord& bank = SysBank();
  const IbanRecord& iban = SysIban();
  const bool invoice = mode == kInvoiceMode;
  QString caption;
  PrintLine line;

  // Line 1: name, telephone (captioned even when blank), bank giro of an invoice, e-mail.
  LineStart(line, true);
  line.Text(Fit(company.companyName, 25));
  if (line.Failed(kCompanyStep, status)) return;
  if (!ReadCaption(textChannel, "024", languageCode, caption, status)) return;
  Captioned(line, kCaptionEnd, caption, WithoutLeadingBlanks(company.telephone));
  if (invoice && !IsBlank(company.bankgiro)) {
    if (line.Failed(kCompanyStep, status)) return;
    if (!ReadCaption(textChannel, "092", languageCode, caption, status)) return;
    AtColumn(line, kInvoiceColumn, caption + ": ", WithoutLeadingBlanks(company.bankgiro));
  }
  RightValueThenEnd(line, WithoutBlanks(company.email));
  if (line.Failed(kCompanyStep, status)) return;

  // Line 2: street, second telephone (or a delivery document's bank giro), postal giro of an
  // invoice, web address.
  LineStart(line, false);
  line.Text(company.address1);
  if (line.Failed(kCompanyStep, status)) return;
  if (!IsBlank(company.mobile)) {
    if (!ReadCaption(textChannel, "025", languageCode, caption, status)) return;
    Captioned(line, kCaptionEnd, caption, WithoutLeadingBlanks(company.mobile));
  } else if (mode == kDeliveryMode && !IsBlank(company.bankgiro)) {
    if (!ReadCaption(textChannel, "092", languageCode, caption, status)) return;
    Captioned(line, kCaptionEnd, caption, WithoutLeadingBlanks(company.bankgiro));
  }
  if (invoice && !IsBlank(company.plusgiro)) {
    if (line.Failed(kCompanyStep, status)) return;
    if (!ReadCaption(textChannel, "093", languageCode, caption, status)) return;
    AtColumn(line, kInvoiceColumn, caption + ": ", WithoutLeadingBlanks(company.plusgiro));
  }
  const QString web = WithoutBlanks(company.webAddress);
  RightValueThenEnd(line, web.isEmpty() ? web : "www." + web);
  if (line.Failed(kCompanyStep, status)) return;

  // Line 3: postal town, VAT number, Swift and bank of an invoice, organisation number.
  LineStart(line, false);
  line.Text(company.postalTown);
  if (line.Failed(kCompanyStep, status)) return;
  if (!ReadCaption(textChannel, "091", languageCode, caption, status)) return;
  Captioned(line, kCaptionEnd, caption,
            company.isoCountry + " " + company.orgNumber1 + "-" + company.orgNumber2 + " " + company.vatSuffix);
  if (invoice && !IsBlank(bank.swiftCode))
    AtColumn(line, kInvoiceColumn, "Swift: ", bank.swiftCode + " " + TrimRightBlanks(bank.bankName));
  if (line.Failed(kCompanyStep, status)) return;
  if (!ReadCaption(textChannel, "103", languageCode, caption, status)) return;
  Captioned(line, 120, caption, company.orgNumber1 + "-" + company.orgNumber2);
  line.End();
  if (line.Failed(kCompanyStep, status)) return;

  // Line 4: country, bank account, IBAN of an invoice, the F-tax certificate.
  LineStart(line, false);
  line.Text(company.countryName);
  if (!IsBlank(bank.accountNumber)) {
    const QString check = IsBlank(bank.checkChar) ? QString() : "-" + bank.checkChar;
    AtColumn(line, 43, "Konto: ", bank.bankCode + check + " " + bank.accountNumber);
  }
  if (invoice && !IsBlank(iban.ibanRest))
    AtColumn(line, kInvoiceColumn, "Iban: ", iban.ibanCountry + iban.checkDigits + " " + iban.ibanRest);
  if (company.fTaxSwitch == "J") {
    line.Bold(false).Column(114).Text("Innehar").Bold(true).Column(122).Text("F");
    line.Bold(false).Column(123).Text("-skattsedel");
  }
  line.End();
  if (line.Failed(kCompanyStep, status)) return;
  status = 0;
}

void PFSA4FTA_PrintFooterPicture(const QString& prefix, short& status) {
  PrintState& s = Printing();
  s.position = short(qRound(ThePrinter().CurrentY()));
  PRINTPIC_LoadFooterPicture(prefix, status);
  if (status == 1) return;
  int width = 10700;
  int height = 650;
  const int y = s.position;
  PRINTPIC_PaintPicture(PrinterBild(), 450, y, width, height, status);
}

void PFSA4FTA_PrintSignatureLines(const QString& orientation, short& status) {
  if (Aborted(status)) return;
  const int right = orientation == "L" ? 124 : 73;
  PRINTSET_CountLines(4, status);
  if (status == 1) return;
  const HeadTexts& h = Head();
  const QString rule = Rule();
  PrintLine line;
  line.Size(8).Bold(false).Column(right).End(rule);
  line.Column(6).Font(kBodyFont).Text(h.HeadTitle).Font(kDocumentFont);
  line.Column(right).Font(kBodyFont).Text(h.HeadDateLabel).Font(kDocumentFont).End();
  line.End().End().End();
  line.Column(6).Text(rule).Column(right).End(rule);
  if (line.Failed("FRITEXT", status)) return;
  status = 0;
}

}  // namespace vek
