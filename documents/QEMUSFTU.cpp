/*
 * Prints the rows of an invoice page from records loaded beforehand, and closes and opens pages as
 * the body fills up. The row methods ask EnsureRoom for space; past the limit it calls BreakPage,
 * which prints the totals foot and then the next page's head. A sum row leaves its currency choice
 * in InvoiceBody, where the article lines and the foot pick it up, so it has to be printed before
 * the lines that depend on it. Failures travel through status: on a non-zero value the callers
 * return at once.
 */
#include "documents/QEMUSFTU.h"

#include "documents/PFSA4FTA.h"
#include "documents/PHXA4ALL.h"
#include "documents/PRINTPIC.h"
#include "documents/PrintLine.h"
#include "documents/QEMUSFTD.h"
#include "documents/SPARFTET.h"
#include "documents/VEK00604Lookups.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "frame/SPARHTDM.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_DATA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/DUQ/DUQKAVID.h"
#include "records/ProgramRecord.h"
#include "records/QEM/QEM_DATA.h"
#include "records/QEM/QEM_FKFT.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "records/QEM/QEM_FTSP.h"
#include "records/QEM/QEM_LSSP.h"
#include "records/QEM/QEM_TEXT.h"
#include "records/WUT/WUTLFTAB.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"

namespace vek {

namespace {

const char* const kStep = "RADDATA";
const char* const kDocumentFont = "COURIER NEW";
const char* const kValueFont = "MS SANS SERIF";
const QChar kMiddleDot(0xB7);
// Twips from the top. The foot starts at this height less the bottom reserve and the margin, which
// is also where the body has to end.
constexpr int kPageBottom = 14375;
constexpr int kBottomMargin = 175;

QString NoBlanks(QString text) { return text.remove(QChar(' ')); }

// Reads the code left by the last sum row; an empty code selects the invoice-currency columns.
bool OwnCurrency() { return InvoiceBody().priceCode == "E"; }

// The amount written with ":" in a field of integer width 14.
QString Amount(const QString& value) {
  // A copy, because the formatter rewrites its number argument in place.
  QString number = value;
  QString formatted;
  short status = 0;
  // The decimals shown are those of the text: "1234.50" becomes "1.234:50", right-aligned in 14 +
  // 1 + 2 = 17 places. If formatting fails, the plain number is printed instead.
  SPARFTET_FormatAmount(number, formatted, ":", 14, status);
  return status == 0 ? formatted : number;
}

QString FormatNumber(const QString& value, short integerDigits, int decimals, short signCode) {
  QString text = value;
  SPARHTDM_FormatNumber(text, integerDigits, decimals, signCode);
  return text;
}

// Thickness or width as printed: without ".0" and blanks.
QString Dimension(QString text) { return NoBlanks(text.replace(".0", "")); }

// The names of ten languages lie side by side in fields of equal width. With width 12, language 2
// takes the twelve characters from offset 24; a language outside 0 to 9 falls back to the first
// field.
QString Name(const QString& names, int width, short language) {
  const int l = language >= 0 && language <= 9 ? language : 0;
  return TrimRightBlanks(Fit(names, 10 * width).mid(width * l, width));
}

// False means the row must not be printed: counting the line, the foot or the next head has
// failed, and status already holds the reason for the caller to pass on.
bool Room(short copy, short language, short& status) {
  QEMUSFTU_EnsureRoom(copy, language, status);
  return status == 0;
}

bool Gap(short& status) {
  status = 0;
  PRINTSET_PrintGapLine("F", status);
  return status == 0;
}

// The product heading of a sum line.
bool PrintHeading(const QString& rowAddition, short language, short& status) {
  const InvoiceSpecSumRecord& s = QemFtsp();
  const QString divazavez = QemData().text352;
  const QString execution = Name(WutUfkd().names, 25, language);
  const QString variant = Name(WutVakd().names, 12, language);
  // The text of heading192's neighbour field is not involved here: the key joins species,
  // execution, variant, row addition and text352, so a change in one of them brings a new heading,
  // even where text352 itself is not printed because the quality is not machine graded.
  const QString key = Fit(s.species, 1) + execution + variant + rowAddition + divazavez;
  InvoiceBodyState& body = InvoiceBody();
  if (key != body.headingKey) {
    PrintLine line;
    line.Bold(true).Column(6).Text(Fit(s.species, 1) + " " + execution + " " + variant);
    if (WutKtkd().machineGraded == "J") line.Bold(false).Text(" Divazavez ").Bold(true).Text(NoBlanks(divazavez));
    if (!IsBlank(rowAddition)) line.Bold(false).Text(QString(" ") + kMiddleDot + " B/L ").Bold(true).Text(rowAddition);
    line.End();
    if (line.Failed(kStep, status)) return false;
  }
  // Without "J" the key is emptied, so the next row prints its heading again even within the same
  // group; a real key is never empty, since it begins with the species.
  body.headingKey = WutUfkd().headingOnce == "J" ? key : QString();
  return true;
}

}  // namespace

// The callers depend on getting the same object back on each call, because heading key, currency
// code and body limit carry over from row to row.
InvoiceBodyState& InvoiceBody() { return ProgramRecord<InvoiceBodyState>(); }

void QEMUSFTU_EnsureRoom(short copyNumber, short languageCode, short& status) {
  PrintState& p = Printing();
  // Worked out anew on each call, since the foot sets the limit to 0. With no bottom reserve it is
  // 14375 - 175 = 14200.
  InvoiceBody().bodyLimit = kPageBottom - p.bottomReserve - kBottomMargin;
  status = 0;
  PRINTSET_CountLines(1, status);
  if (status != 0) return;
  // The line is counted before the test. A position exactly on the limit still prints; only one
  // beyond it breaks the page.
  if (p.position > InvoiceBody().bodyLimit) QEMUSFTU_BreakPage(copyNumber, languageCode, status);
}

void QEMUSFTU_BreakPage(short copyNumber, short languageCode, short& status) {
  // Set before the foot and the head are printed, so that both are produced with the flag on.
  PageFrame().ContinuedFlag = 1;
  // The foot belongs to the page being left, so it comes before the head. Its amounts follow the
  // currency code of the last sum row.
  QEMUSFTU_PrintTotals(languageCode, status);
  if (status != 0) return;
  QEMUSFTD_PrintPageHead(copyNumber, languageCode, status);
  // Back to zero so that the first block on the new page is printed without a gap above it.
  Printing().pageLineCounter = 0;
}

void QEMUSFTU_PrintSpecSumRow(const QString& rowAddition, short copyNumber, short languageCode, short& status) {
  if (!Room(copyNumber, languageCode, status)) return;
  // Tested after the room check, because a page break there resets the counter and the gap is then
  // not wanted.
  if (Printing().pageLineCounter > 1 && !Gap(status)) return;
  InvoiceSpecSumRecord& s = QemFtsp();
  const QString stored = Fit(s.priceEntryCode, 1);
  QString code = stored;
  // When the invoice currency's country is the company's own, a code other than "N" or "E" becomes
  // "E"; otherwise a code other than "U" or "N" becomes "U". A stored "U" on a home-currency
  // invoice thus turns into "E", while "N" stays in both cases.
  if (Fit(QemFthd().currencyCode, 2) == Fit(SysFrtg().currencyCountry, 2)) {
    if (code != "N" && code != "E") code = "E";
  } else if (code != "U" && code != "N") {
    code = "U";
  }
  // Stored before the next room check, since a page break there prints a foot that reads this
  // code. Only "E" selects the own-currency amounts; "U" and "N" both take the invoice's.
  InvoiceBody().priceCode = code;
  const bool own = code == "E";

  if (!PrintHeading(rowAddition, languageCode, status)) return;
  if (!Room(copyNumber, languageCode, status)) return;

  const QualityCodeRecord& quality = WutKtkd();
  const MoistureCodeRecord& moisture = WutFtkd();
  const DeliverySpecSumRecord& sum = QemLssp();
  PrintLine line;
  line.Bold(false).Column(6).Text(Fit(s.positionCount, 3) + " ");
  if (quality.showOnInvoice == "J") line.Text(Fit(s.quality, 2));
  line.Bold(true).Text(" " + Name(quality.names, 12, languageCode) + " ");
  line.Text(Dimension(s.nominalThickness)).Bold(false).Text("*").Bold(true).Text(Dimension(s.nominalWidth));
  line.Bold(false).Text("[N] ");
  // The actual size, marked [A], is added only where thickness or width differs from the nominal
  // size marked [N]. A nominal 50.0 by 150.0 prints as 50*150[N].
  if (Fit(sum.actualThickness, 5) != Fit(s.nominalThickness, 5) || Fit(sum.actualWidth, 5) != Fit(s.nominalWidth, 5)) {
    line.Bold(true).Text(Dimension(sum.actualThickness)).Bold(false).Text("*");
    line.Bold(true).Text(Dimension(sum.actualWidth)).Bold(false).Text("[A] ");
  }
  if (moisture.showCode == "J") line.Text(Fit(s.moisture, 2) + " ");
  if (moisture.showRange == "J") {
    // Equal limits print once. The ".00" is removed after joining, so it disappears from both
    // ends: 16.00 and 18.00 give 16-18%, and 18.00 twice gives 18%.
    QString range = moisture.lowerPercent;
    if (Fit(moisture.upperPercent, 5) != Fit(moisture.lowerPercent, 5)) range += "-" + moisture.upperPercent;
    range = NoBlanks(range).remove(".00");
    line.Bold(true).Text(range).Text("%");
  }
  if (line.Failed(kStep, status)) return;

  // The field holds either a slot number or a length: 1 to 45 is looked up in the length table,
  // 100 and above is printed as it stands, and 0 prints no length.
  const int length = int(NumericValue(s.lengthPart));
  if (length > 0) {
    QString lengthText = Fit(s.lengthPart, 4);
    if (length <= 45) {
      lengthText = Fit(LengthSlots().Slot(length).length, 4);
    } else if (length < 100) {
      // Neither a slot number nor millimetres.
      PRINTSET_ReportPrintError(kStep, status);
      // Set after the report, so the print stops whatever status the report itself left.
      status = 1;
      return;
    }
    line.Bold(true).Column(46).Text(lengthText + " ").Bold(false).Text("MM");
  }

  double share = 0;
  // The quantity test also guards the division below. A limit of 100 percent suppresses the share
  // and with it the second line.
  if (NumericValue(s.quantity) > 0 && Fit(s.limitPercent, 3) != "100") {
    const float second = float(NumericValue(s.secondQuantity));
    // Part of the quantity priced apart, in percent: 10 out of 40 gives 25.
    share = double(second * 100.0f / float(NumericValue(s.quantity)));
    if (share > 0) {
      line.Bold(true).Column(53).Text(FormatNumber(QString::number(share, 'f', 2), 3, 2, 0) + " ");
      line.Bold(false).Text("%");
    } else {
      // A negative share is set to zero so that the test for the second line further down fails as
      // well.
      share = 0;
    }
  }
  // The price follows the same currency column as the amount (the stored code is always "E").
  const QString price = own ? s.ownPrice : s.currencyPrice;
  line.Bold(true);
  if (NumericValue(price) != 0) line.Column(62).Text(Amount(price) + " ");
  if (!IsBlank(s.quantity)) line.Column(80).Text(Fit(s.quantity, 8)).Bold(false).Column(90).Text(Fit(s.priceUnit, 2)).Bold(true);
  if (NumericValue(s.discountPercent) > 0)
    line.Column(93).Text(Fit(s.discountPercent, 5)).Bold(false).Column(98).Text("%").Bold(true);
  const QString amount = own ? s.ownNet : s.currencyNet;
  if (NumericValue(amount) != 0) line.Column(100).Text(Amount(amount));
  line.End();
  if (line.Failed(kStep, status)) return;

  if (share != 0) {
    QString first, second;
    if (!ReadCaption(kPrintTextChannel, "101", languageCode, first, status)) return;
    if (!ReadCaption(kPrintTextChannel, "102", languageCode, second, status)) return;
    // The start column moves left with the length of the captions, so the colon lands in column
    // 60: captions of 6 and 8 characters start in column 45 and take 16 places with the blank and
    // the colon.
    line.Bold(false).Column(59 - int(first.size() + second.size())).Text(first + " " + second.toLower() + ":");
    // The second quantity is shown at a third of the row's price, so 1200 gives 400.
    const QString third = FormatNumber(QString::number(NumericValue(price) / 3, 'f', 4), 7, 2, 0);
    if (NumericValue(third) != 0) line.Bold(true).Column(62).Text(Amount(third) + " ");
    line.Column(80).Text(Fit(s.secondQuantity, 8)).Bold(false).Column(90).Text(Fit(s.priceUnit, 2)).Bold(true);
    // Blanks go first, so that the minus sign put in front stands directly before the digits: "
    // 12.50" becomes "-12.50".
    const QString deduction = NoBlanks(own ? s.ownDeduction : s.currencyDeduction);
    if (NumericValue(deduction) != 0) {
      const QString negative = FormatNumber("-" + deduction, 10, 2, 3);
      if (NumericValue(negative) != 0) line.Column(100).Text(Amount(negative));
    }
    line.End();
    if (line.Failed(kStep, status)) return;
  }
  status = 0;
}

void QEMUSFTU_PrintArticleTexts(short copyNumber, short languageCode, short& status) {
  const InvoiceArticleLineRecord& a = QemFtap();
  status = 0;
  if (!IsBlank(a.textLine1)) {
    // The gap belongs to the first text line only; a second line standing alone is printed without
    // it, and so is a first line at the top of a page.
    if (Printing().pageLineCounter > 0 && !Gap(status)) return;
    if (!Room(copyNumber, languageCode, status)) return;
    PrintLine line;
    line.Bold(false).Column(31).End(TrimRightBlanks(a.textLine1));
    if (line.Failed(kStep, status)) return;
  }
  if (!IsBlank(a.textLine2)) {
    // Room is checked per line, so the two texts may end up on different pages.
    if (!Room(copyNumber, languageCode, status)) return;
    PrintLine line;
    line.Bold(false).Column(31).End(TrimRightBlanks(a.textLine2));
    if (line.Failed(kStep, status)) return;
  }
  status = 0;
}

void QEMUSFTU_PrintArticleLine(short copyNumber, short languageCode, short& status) {
  QEMUSFTU_PrintArticleTexts(copyNumber, languageCode, status);
  if (status != 0) return;
  if (!Room(copyNumber, languageCode, status)) return;
  const InvoiceArticleLineRecord& a = QemFtap();
  const bool own = OwnCurrency();
  PrintLine line;
  if (Fit(a.subLineNumber, 3) == "000") line.Bold(false).Column(6).Text(Fit(a.lineNumber, 3)).Bold(true);
  QString identity = Fit(a.articleGroup, 5) + Fit(a.articleCode, 20) + Fit(a.articleIdentity, 5);
  DUQKAVID_FormatArticleId(identity);
  line.Bold(false).Column(10).Text(identity).Bold(true).Column(10).Text(a.articleName);
  const QString price = own ? a.ownPrice : a.currencyPrice;
  if (NumericValue(price) != 0) {
    // Two decimals are asked for here because Amount keeps as many as its text has: 12.50 prints
    // as 12:50.
    const QString rounded = Amount(FormatNumber(NoBlanks(price), 11, 2, 4));
    line.Bold(false).Column(54).Text(a.perQuantity).Bold(true).Column(62).Text(rounded);
  }
  if (!IsBlank(a.quantity))
    line.Column(80).Text(a.quantity).Bold(false).Column(90).Text(Fit(a.unitCode, 2)).Bold(true);
  if (NumericValue(a.discountPercent) > 0)
    line.Column(93).Text(a.discountPercent).Bold(false).Column(99).Text("%").Bold(true);
  const QString amount = own ? a.netOwn : a.netCurrency;
  if (NumericValue(amount) != 0) line.Column(100).Text(Amount(amount));
  line.End();
  if (line.Failed(kStep, status)) return;
  status = 0;
}

void QEMUSFTU_PrintFreeText(short copyNumber, short languageCode, short& status) {
  status = 0;
  PrintState& p = Printing();
  if (p.pageLineCounter > 0) {
    if (!Room(copyNumber, languageCode, status)) return;
    // Asked a second time because the room check may have started a new page and reset the
    // counter; the blank line is then left out.
    if (p.pageLineCounter > 0) {
      PrintLine line;
      line.End();
      if (line.Failed(kStep, status)) return;
    }
  }
  const InvoiceFreeTextRecord& f = QemFkft();
  const QString lines[] = {f.line1, f.line2, f.line3, f.line4, f.line5};
  // Blank lines are left out of the count but keep their place in the box, since the five texts
  // are handed over by position.
  int count = 0;
  for (const QString& l : lines)
    if (!IsBlank(l)) ++count;
  // Refreshes the position before the fit test, which compares it directly.
  PRINTSET_ReadPosition(status);
  if (status != 0) return;
  // The block is never split over two pages.
  if (14450 - p.bottomReserve < count * 175 + p.position) {
    QEMUSFTU_BreakPage(copyNumber, languageCode, status);
    if (status != 0) return;
  }
  PageFrameTexts& t = PageFrame();
  // The page frame record serves as the argument list of the box printer; its field names say
  // nothing about the text they carry here. It is filled after the possible page break, directly
  // before the call.
  t.Title = lines[0];
  t.DateLabel = lines[1];
  t.PageLabel = lines[2];
  t.ReferenceLabel = lines[3];
  t.ContactLabel = lines[4];
  PHXA4ALL_PrintFreeTextBox(status);
}

void QEMUSFTU_PrintCertificationLabel(short languageCode) {
  // Language 0 gets the Swedish label, 2 the German one and the others the English one. The line
  // is not ended here, because the caller puts the certificate and its text on it.
  const char* label = "Certification: ";
  if (languageCode == 0) label = "Certifiering: ";
  if (languageCode == 2) label = "Zertifizierung: ";
  PrintLine line;
  line.Text(QString::fromUtf8(label));
}

void QEMUSFTU_PrintTotals(short languageCode, short& status) {
  PrintState& p = Printing();
  const InvoiceHeadRecord& h = QemFthd();
  const MarkingTextRecord& m = QemData();
  const PrintCodeRecord& code = SysData();
  const short channel = kPrintTextChannel;
  const bool own = OwnCurrency();
  status = 0;
  // Moves to a fixed height, so the foot starts at the same place however short the body is.
  PRINTSET_SetPosition(short(kPageBottom - p.bottomReserve - kBottomMargin), status);
  if (status != 0) return;

  QString text, certificate;
  // Code "P" takes one heading whatever the claim, code "F" has a heading for each answer. With
  // another code both texts stay empty and the certification line is skipped.
  const bool claim = h.certificationClaim == "J";
  if (h.certificationCode == "P") {
    text = claim ? m.claimPYes : m.claimPNo;
    text.replace(" : ", " ");
    certificate = m.heading192;
  } else if (h.certificationCode == "F") {
    text = claim ? m.claimFYes : m.claimFNo;
    certificate = claim ? m.headingYes : m.headingNo;
  }
  text = TrimRightBlanks(text);
  certificate = TrimRightBlanks(certificate);
  PrintLine line;
  if (!text.isEmpty()) {
    line.Size(8).Bold(false).Column(6);
    QEMUSFTU_PrintCertificationLabel(languageCode);
    line.Bold(true).Font(kValueFont).Text(certificate + " " + kMiddleDot + " " + text).End().Font(kDocumentFont);
  }
  line.Size(8).Bold(false).Column(6).End(QString(111, QChar(0x2014)));
  if (line.Failed(kStep, status)) return;

  PageFrameTexts& t = PageFrame();
  const double fas = NumericValue(h.fasAmount);
  // Without a FAS amount the line still appears, with the caption filled up with points and a row
  // of dots in place of the figure.
  if (fas == 0) {
    QString label;
    if (!ReadCaption(channel, "099", languageCode, label, status)) return;
    SPARTBLT_PadRightPoints(label, 22);
    line.Size(8).Font(kDocumentFont).Bold(false).Column(74).Text(label + ":");
    line.Column(98).End(QString(19, kMiddleDot)).Bold(true);
    if (line.Failed(kStep, status)) return;
  } else {
    // The net amount less the FAS amount: 1000 and 150 give 850.00.
    t.RightText = QString::number(NumericValue(own ? h.netOwn : h.netCurrency) - fas, 'f', 2);
    // A missing rate leaves the rate text out rather than dividing by zero.
    const double rate = NumericValue(h.exchangeRate);
    t.RightHeading.clear();
    if (rate != 0)
      t.RightHeading =
          NoBlanks(FormatNumber(QString::number(NumericValue(h.fasPerUnit) / rate, 'f', 4), 3, 2, 0)).replace(".", ":");
    PHXA4ALL_PrintFasLine(channel, languageCode, status);
    if (status != 0) return;
  }

  // Digits 1 and 3 paint the picture and put the second code on the total line; 2 prints ISPM 15
  // there instead, and other digits leave that text empty.
  const QString logo = Fit(h.printCodeDigit, 1);
  if (logo == "1" || logo == "3") {
    PRINTPIC_LoadPicture("KD5630", status);
    if (status != 0) return;
    // The picture is placed 150 twips above the current line, so the position has to be read
    // first.
    PRINTSET_ReadPosition(status);
    if (status != 0) return;
    int width = 1000, height = 1000;
    PRINTPIC_PaintPicture(PrinterBild(), 5900, p.position - 150, width, height, status);
    if (status != 0) return;
  }

  const FormTextRecord& form = QemText();
  // The five total lines share the page frame fields as arguments, so the assignments must stay
  // directly before the call they belong to; a field that is not set again keeps its earlier
  // value.
  t.LeftHeading = form.line1;
  t.RightText = h.computedAmount;
  PHXA4ALL_PrintCurrencyLine(channel, languageCode, status);
  if (status != 0) return;
  t.LeftHeading = form.line2;
  t.RightText = own ? h.netOwn : h.netCurrency;
  PHXA4ALL_PrintNetLine(channel, languageCode, status);
  if (status != 0) return;
  t.LeftHeading = form.line3;
  // The tax figure is left empty when the own-currency total is zero or the tax code is "0", also
  // on an invoice printed in another currency.
  t.RightText = NumericValue(h.totalOwn) != 0 && h.taxCode != "0" ? (own ? h.taxOwn : h.taxCurrency) : QString();
  PHXA4ALL_PrintTaxLine(channel, languageCode, status);
  if (status != 0) return;
  t.LeftHeading = form.line4;
  t.RightText = own ? h.roundingOwn : h.roundingCurrency;
  PHXA4ALL_PrintRoundingLine(channel, languageCode, status);
  if (status != 0) return;
  t.LeftHeading = form.line5;
  t.RightHeading = h.currencyName;
  t.LeftText = logo == "1" || logo == "3" ? m.secondCode : logo == "2" ? QString("ISPM 15") : QString();
  t.RightText = own ? h.totalOwn : h.totalCurrency;
  PHXA4ALL_PrintTotalLine(channel, languageCode, status);
  if (status != 0) return;

  if (code.companyDetailsSwitch == "J") {
    line.Size(8).Bold(false).Column(6).End(QString(111, QChar(0x2014)));
    if (line.Failed(kStep, status)) return;
    if (code.switch64 == "J")
      PFSA4FTA_PrintFooterPicture(LinkArea().companyCode, status);
    else
      PFSA4FTA_PrintCompanyBlock(channel, 1, languageCode, status);
    if (status != 0) return;
  }
  // Marks the body as closed; EnsureRoom sets a new limit before it next compares.
  InvoiceBody().bodyLimit = 0;
  status = 0;
}

}  // namespace vek
