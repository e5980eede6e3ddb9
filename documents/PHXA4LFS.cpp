/*
 * Prints the page head, address box and labelled lines of an A4 document as chained PrintLine
 * steps on the shared printer. Callers fill the one record behind Head() and then call a block;
 * some blocks clear or overwrite its left and right texts, so these must be filled again before
 * the next line. The page head comes first, because it opens the document on first use, feeds and
 * counts pages and stores the column offset.
 */
#include "documents/PHXA4LFS.h"

#include <QComboBox>

#include "documents/BARCODES.h"
#include "documents/PRINTBCN.h"
#include "documents/PRINTPIC.h"
#include "documents/QEMUSFSP.h"
#include "documents/PrintLine.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/MainForm.h"
#include "frame/PRINTSET.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_DATA.h"
#include "frame/SYS_FRTG.h"
#include "platform/FixedText.h"
#include "records/ProgramRecord.h"
#include "records/YAF/YAF_KUND.h"

namespace vek {
namespace {

// Column moves count characters of the font in force, so this font must be set before a Column
// call; kBodyFont is set only after the move, for the text itself.
const char* const kDocumentFont = "COURIER NEW";
const char* const kBodyFont = "MS SANS SERIF";
constexpr quint32 kPrinterComboBusy = 13882323;  // light grey while the document runs

// A left caption: points up to 22 characters.
QString Padded(QString caption) {
  SPARTBLT_PadRightPoints(caption, 22);
  return caption;
}

// Left part at column 6: caption and ": " not bold, the text bold in the body font; the
// document font comes back before the next column move. The line stays open.
void LeftPart(PrintLine& line, const QString& paddedCaption, const QString& text) {
  // A caption of 22 characters fills columns 6 to 27 and ": " takes 28 and 29, so the text starts
  // in column 30, where PrintFreeTextLine also starts its left text.
  line.Bold(false).Column(6).Text(paddedCaption + ": ").Bold(true).Font(kBodyFont).Text(text).Font(kDocumentFont);
}

// Right part: caption and ": " not bold, the text bold ending in column 116; ends the line.
void RightPart(PrintLine& line, const QString& caption, const QString& text) {
  // Seven caption and eight text characters give column 100: caption 100 to 106, ": " 107 and 108,
  // text 109 to 116.
  line.Bold(false).Column(115 - int(caption.size()) - int(text.size())).Text(caption + ": ").Bold(true).End(text);
}

// The telephone or mobile part: caption, then the trimmed right text or a plain line end.
void PrintPhone(short channel, short language, const char* key, const QString& stepWord, short& status) {
  QString caption;
  if (!ReadCaption(channel, key, language, caption, status)) return;
  // A blank number still ends the line, because a left part may stand open on it.
  const QString text = Head().HeadRightText.trimmed();
  PrintLine line;
  if (text.isEmpty())
    line.End();
  else
    RightPart(line, caption, text);
  if (line.Failed(stepWord, status)) return;
  status = 0;
}

// Terms and delivery-mode lines: the left part when there is a left text, then the phone.
void PrintLeftThenPhone(short channel, short language, const char* leftKey, const QString& stepWord,
                        void (*phone)(short, short, short&), short& status) {
  const HeadTexts& h = Head();
  if (!IsBlank(h.HeadLeftText)) {
    QString caption;
    if (!ReadCaption(channel, leftKey, language, caption, status)) return;
    PrintLine line;
    LeftPart(line, Padded(caption), h.HeadLeftText);
    if (line.Failed(stepWord, status)) return;
  }
  phone(channel, language, status);
}

// Customer and e-mail lines: the left part always, then caption 105 and the right text.
void PrintLeftAndReference(short channel, short language, const char* leftKey, short& status) {
  HeadTexts& h = Head();
  QString caption;
  if (!ReadCaption(channel, leftKey, language, caption, status)) return;
  PrintLine line;
  LeftPart(line, Padded(caption), h.HeadLeftText);
  if (line.Failed("KUND", status)) return;
  if (!ReadCaption(channel, "105", language, caption, status)) return;
  // HeadLeftText holds caption 105 from here on, so a caller must refill it before the next line
  // that prints it.
  h.HeadLeftText = caption;
  const QString text = TrimRightBlanks(h.HeadRightText);
  if (text.isEmpty())
    line.End();
  else
    RightPart(line, caption, text);
  if (line.Failed("KUND", status)) return;
  status = 0;
}

// Anything but "L", an empty value included, counts as portrait.
bool Portrait(const QString& orientation) { return orientation != "L"; }

}  // namespace

HeadTexts& Head() { return ProgramRecord<HeadTexts>(); }

PageHeadState& PageHead() { return ProgramRecord<PageHeadState>(); }

void PHXA4LFS_BeginDocument(const QString& orientation, short& status) {
  PRINTSET_BeginDocument(orientation, status);
  if (status == 1) return;
  AUTOMORE_DoEvents();
}

void PHXA4LFS_PrintPageHead(const QString& orientation, short& status) {
  FrameState& f = Frame();
  PrintState& s = Printing();
  // The abort test comes before any printer call, so a cancelled run neither opens a document nor
  // feeds a page; callers see it as a failure through status 1.
  if (f.abortFlag == 1) {
    status = 1;
    f.functionRunning = 0;
    return;
  }
  // A new page never repeats the product heading: the page check brings the column headings.
  PrintLines().repeatHeading = 0;
  GOTFOCUS_ShowAbortHint("UTSKRIFT");
  if (s.documentStarted == 0) {
    SetBackColor(MainControl<QComboBox>("CboPrnt"), kPrinterComboBusy);
    AUTOMORE_DoEvents();
    PHXA4LFS_BeginDocument(orientation, status);
    if (status == 1) return;
    // Set only after a successful begin, so a failed one is tried again on the next call.
    s.documentStarted = 1;
  }
  // A counter of 0 marks the first page, which needs no feed; later pages are fed before they are
  // counted.
  if (s.pageCounter > 0) {
    PRINTSET_NewPage(status);
    if (status == 1) return;
  }
  PRINTSET_CountPage(status);
  if (status == 1) return;

  const HeadTexts& h = Head();
  const CompanyRecord& company = SysFrtg();
  const CustomerRecord& customer = YafKund();
  const PrintCodeRecord& code = SysData();
  PageHeadState& page = PageHead();
  const bool portrait = Portrait(orientation);
  const bool customerName = customer.ownNamePrinting == "J";
  PrintLine line;

  // Logo or sender name.
  bool logo = false;
  if (portrait && code.codeSwitch1 == "J") {
    if (IsBlank(customer.logoCode) || !customerName)
      PRINTPIC_LoadCompanyLogo(status);
    else
      PRINTPIC_LoadPicture(customer.logoCode + "LOGGA", status);
    if (status == 1) return;
    // Variables, because PRINTPIC_PaintPicture takes the size by reference and replaces a 0 with
    // the picture's own size; these values pass through unchanged.
    int width = 5000;
    int height = 1000;
    PRINTPIC_PaintPicture(PrinterBild(), 400, 200, width, height, status);
    if (status == 1) return;
    page.senderName.clear();
    logo = true;
  } else if (portrait && code.companyNameSwitch == "N") {
    page.senderName.clear();
  } else {
    page.senderName = TrimRightBlanks(customerName ? customer.name : company.companyName);
  }
  // Column 3 is measured at 10 points before the size goes to 16: 2 x 120 = 240 twips, where 16
  // points would give 384.
  if (!logo) line.Size(6).End().Column(3, 10).Size(16).Bold(true).Text(page.senderName);

  // Title and number.
  page.columnOffset = portrait ? 0 : 42;
  const int offset = page.columnOffset;
  line.Bold(false).Column(50 + offset, 10).Size(14).Bold(true).Text(h.HeadTitle).Bold(false).Size(10);
  // Numbers print at 14 points (168 twips a character) from a column measured at 10 points (120
  // twips), so longer ones start further left to end near the same edge: 6 characters reach 84 x
  // 120 + 6 x 168 = 11088 twips, 13 reach 74 x 120 + 13 x 168 = 11064.
  int numberColumn = 0;
  switch (h.HeadNumber.size()) {
    case 6: numberColumn = 85; break;
    case 9: numberColumn = 81; break;
    case 10: numberColumn = 79; break;
    case 13: numberColumn = 75; break;
    default: break;  // the number follows the title
  }
  if (numberColumn > 0) line.Column(numberColumn + offset);
  line.Size(14).Bold(true).End(h.HeadNumber);

  // Sub-line.
  if (!portrait || !(code.companyNameSwitch == "J" && code.codeSwitch1 == "N")) {
    line.Bold(false).Size(10).End();
  } else if (!customerName) {
    // At 8 points a character is half as wide as at 16, so two marks cover one letter of the name:
    // 10 letters and 20 marks are both 1920 twips.
    line.Column(3, 10).Size(8).End(QString(2 * page.senderName.size(), QChar(0xA8)));
    line.Column(3, 10).Size(7).Text(code.formText).Size(10);
  } else {
    line.Column(3, 10).Size(8).End(customer.streetAddress);
    line.Bold(true).Column(3, 10).Text(customer.postalTown);
  }
  // Checked before the bar code, which prints outside this chain and would otherwise still print
  // after a failed step.
  if (line.Failed("HUVUD", status)) return;

  if (portrait) {
    if (code.codeSwitch2 == "J") {
      // An open sub-line already stands past column 3, so this move drops to the next line and the
      // bar code does not overprint it.
      line.Column(3, 10);
      if (line.Failed("HUVUD", status)) return;
      PRINTBCN_PrintBarcode(h.HeadNumber, status);
      // A bar code that fails does not stop the head; the date line keeps the document font.
      if (status == 1) BARCODES_RestoreFont(status);
    }
    // Drops any status left by the bar code or by the font restore.
    status = 0;
  } else {
    const QString first = TrimRightBlanks(customerName ? customer.postalTown : company.postalTown);
    const QString second = TrimRightBlanks(customerName ? customer.countryName : company.countryName);
    line.Column(3, 10).Size(12).Bold(true).Text(first + f.separator + second);
  }

  // Date and page.
  line.Size(10).Bold(false).Column(50 + offset).Size(12).Text(h.HeadDateLabel + ": ").Bold(true).Text(h.HeadDate);
  // In portrait a label of 4 characters starts in column 86 and ": " takes 90 and 91, so the page
  // number starts in column 92 whatever the label's length.
  line.Size(10).Bold(false).Column(90 + offset - int(h.HeadPageLabel.size())).Text(h.HeadPageLabel + ": ");
  line.Bold(true).End(QString::number(s.documentPage));
  if (line.Failed("HUVUD", status)) return;
  status = 0;
  AUTOMORE_DoEvents();
}

void PHXA4LFS_PrintAddressBox(short& status) {
  FrameState& f = Frame();
  if (f.abortFlag == 1) {
    status = 1;
    f.functionRunning = 0;
    return;
  }
  PHXA4LFS_PrintPageHead("S", status);
  if (status == 1) return;

  HeadTexts& h = Head();
  PrintLine line;
  line.Size(10).Bold(false).Column(50).End(QString(43, QChar('_'))).Size(7).End();
  if (!IsBlank(h.HeadReferenceLabel)) {
    line.Column(50, 10).Size(8).Text(h.HeadReferenceLabel + ": ").Bold(true);
    if (!IsBlank(h.HeadContract)) line.Text(h.HeadContract + f.separator);
    line.Text(h.HeadReference);
  }
  if (!IsBlank(h.HeadCustomerCodeLabel)) {
    line.Size(8).Bold(false).RightTo(109, h.HeadCustomerCodeLabel).Text(h.HeadCustomerCodeLabel).Text(": ");
    line.Bold(true).Text(h.HeadCustomerCode);
  }
  line.Size(7).Bold(false).End().End();
  line.Column(6, 8).Size(7).Text(h.HeadLeftCaption).Column(53, 10).Size(7).End(h.HeadRightCaption);
  if (line.Failed("ADRESS", status)) return;
  // Cleared so that a caller fills only the sides it has and no old text returns on the next
  // address line; a failed print leaves them as they were.
  h.HeadLeftText.clear();
  h.HeadRightText.clear();
  status = 0;
}

void PHXA4LFS_PrintAddressLine(short& status) {
  HeadTexts& h = Head();
  PrintLine line;
  // Same columns and measuring sizes as the captions in PHXA4LFS_PrintAddressBox. The left text
  // starts at 5 x 96 = 480 twips and the right one at 52 x 120 = 6240, so at 144 twips a character
  // 40 left characters fit; a longer text pushes the right one to the next line.
  line.Bold(true).Column(6, 8).Size(12).Text(h.HeadLeftText).Column(53, 10).Size(12).End(h.HeadRightText);
  if (line.Failed("ADRESS", status)) return;
  h.HeadLeftText.clear();
  h.HeadRightText.clear();
  status = 0;
}

void PHXA4LFS_PrintCopyMark(short textChannel, short languageCode, short copyNumber, short& status) {
  QString caption;
  PrintLine line;
  if (copyNumber == 0) {
    if (!ReadCaption(textChannel, "094", languageCode, caption, status)) return;
    line.Size(8).Bold(true).RightTo(116, caption).End(caption);
  } else {
    if (!ReadCaption(textChannel, "095", languageCode, caption, status)) return;
    // The caption ends in column 113 and ": " takes 114 and 115, so the number starts in 116, the
    // column where the caption of copy 0 ends.
    line.Size(8).Bold(false).RightTo(113, caption).Text(caption).Text(": ").Bold(true).End(QString::number(copyNumber));
  }
  if (line.Failed("SIDA", status)) return;
  status = 0;
  AUTOMORE_DoEvents();
}

void PHXA4LFS_PrintTelephone(short textChannel, short languageCode, short& status) {
  PrintPhone(textChannel, languageCode, "024", "TELEFON", status);
}

void PHXA4LFS_PrintMobile(short textChannel, short languageCode, short& status) {
  PrintPhone(textChannel, languageCode, "025", "TELEMBL", status);
}

void PHXA4LFS_PrintTermsLine(short textChannel, short languageCode, short& status) {
  // The phone block reads HeadRightText, so the telephone number has to be there, next to the
  // terms in HeadLeftText, before the call.
  PrintLeftThenPhone(textChannel, languageCode, "022", "VILLKOR", PHXA4LFS_PrintTelephone, status);
}

void PHXA4LFS_PrintDeliveryModeLine(short textChannel, short languageCode, short& status) {
  PrintLeftThenPhone(textChannel, languageCode, "023", QString::fromUtf8("SÄTT"), PHXA4LFS_PrintMobile, status);
}

void PHXA4LFS_PrintCaptionedLeftText(const QString& caption, short& status) {
  PrintLine line;
  // Set before LeftPart measures its column. The line stays open, and the caller has to end it.
  line.Font(kDocumentFont);
  LeftPart(line, caption, Head().HeadLeftText);
  if (line.Failed("NOTERING", status)) return;
  status = 0;
}

void PHXA4LFS_PrintDateLine(short textChannel, short languageCode, short& status) {
  const HeadTexts& h = Head();
  QString caption;
  if (!IsBlank(h.HeadLeftText)) {
    if (!ReadCaption(textChannel, "018", languageCode, caption, status)) return;
    PHXA4LFS_PrintCaptionedLeftText(Padded(caption), status);
    if (status == 1) return;
  }
  PrintLine line;
  // Ends the line even when both texts are blank, unlike PHXA4LFS_PrintNoteLine, which then prints
  // nothing.
  if (IsBlank(h.HeadRightText)) {
    line.End();
  } else {
    if (!ReadCaption(textChannel, "079", languageCode, caption, status)) return;
    // The caption ends in column 104, so the date starts in 107 and one of 10 characters ends in
    // 116.
    line.Bold(false).RightTo(104, caption).Text(caption).Text(": ").Bold(true).End(h.HeadRightText);
  }
  if (line.Failed("DATUM", status)) return;
  status = 0;
}

void PHXA4LFS_PrintNoteLine(short textChannel, short languageCode, short& status) {
  const HeadTexts& h = Head();
  QString caption;
  PrintLine line;
  // Set first, because two blank texts return without any printing.
  status = 0;
  if (!IsBlank(h.HeadLeftText)) {
    if (!ReadCaption(textChannel, "028", languageCode, caption, status)) return;
    PHXA4LFS_PrintCaptionedLeftText(Padded(caption), status);
    if (status == 1) return;
    if (IsBlank(h.HeadRightText)) {
      line.End();
      line.Failed("NOTERING", status);
      return;
    }
  }
  if (IsBlank(h.HeadRightText)) return;
  if (!ReadCaption(textChannel, "106", languageCode, caption, status)) return;
  RightPart(line, caption, TrimRightBlanks(h.HeadRightText));
  if (line.Failed("NOTERING", status)) return;
  status = 0;
}

void PHXA4LFS_PrintFreeTextLine(short& status) {
  const HeadTexts& h = Head();
  PrintLine line;
  if (!IsBlank(h.HeadLeftText)) {
    line.Font(kDocumentFont).Column(30).Bold(true).Font(kBodyFont).Text(TrimRightBlanks(h.HeadLeftText));
    line.Font(kDocumentFont);
    if (IsBlank(h.HeadRightText)) line.End();
  }
  if (!IsBlank(h.HeadRightText)) {
    const QString text = TrimRightBlanks(h.HeadRightText);
    // A text of 20 characters starts in column 97. The column is counted in the document font but
    // the text prints in the body font, so the end in column 116 is nominal.
    line.Font(kDocumentFont).Column(117 - int(text.size())).Bold(true).Font(kBodyFont).End(text);
    line.Font(kDocumentFont);
  }
  if (line.Failed("NOTERING", status)) return;
  status = 0;
  PRINTSET_PrintGapLine("T", status);
}

void PHXA4LFS_PrintCustomerLine(short textChannel, short languageCode, short& status) {
  PrintLeftAndReference(textChannel, languageCode, "012", status);
}

void PHXA4LFS_PrintEmailLine(short textChannel, short languageCode, short& status) {
  PrintLeftAndReference(textChannel, languageCode, "026", status);
}

// Uses the head texts in their harbour roles and changes them, so a page head printed afterwards
// needs its title, labels and number filled in again. Each harbour line is left open for
// PHXA4LFS_PrintTelephone, which adds the right part and ends the line even without a number.
void PHXA4LFS_PrintHarbourLines(short textChannel, short languageCode, short& status) {
  HeadTexts& h = Head();
  h.HeadTitle = TrimRightBlanks(h.HeadTitle);
  h.HeadDateLabel = TrimRightBlanks(h.HeadDateLabel);
  h.HeadReferenceLabel = TrimRightBlanks(h.HeadReferenceLabel);
  h.HeadCustomerCodeLabel = TrimRightBlanks(h.HeadCustomerCodeLabel);

  QString caption;
  if (!ReadCaption(textChannel, "117", languageCode, caption, status)) return;
  PrintLine line;
  line.End().Bold(false).Column(6).Text(Padded(caption) + ": ");
  line.Bold(true).Font(kBodyFont).Text(h.HeadNumber + h.HeadTitle + " - " + h.HeadDateLabel + " ");
  line.Font(kDocumentFont).Bold(false).Text("[" + h.HeadLeftCaption + "] ").Bold(true).Text(h.HeadLeftText);
  if (line.Failed("HAMNADRESS", status)) return;
  h.HeadRightText = h.HeadPageLabel;
  PHXA4LFS_PrintTelephone(textChannel, languageCode, status);
  if (status == 1) return;

  if (!ReadCaption(textChannel, "118", languageCode, caption, status)) return;
  line.Bold(false).Column(6).Text(Padded(caption) + ": ");
  line.Bold(true).Font(kBodyFont).Text(h.HeadDate + h.HeadReferenceLabel + " - " + h.HeadCustomerCodeLabel + " ");
  line.Font(kDocumentFont).Bold(false).Text("[" + h.HeadRightCaption + "]").Bold(true);
  if (line.Failed("HAMNADRESS", status)) return;
  h.HeadRightText = h.HeadSpareText;
  PHXA4LFS_PrintTelephone(textChannel, languageCode, status);
  if (status == 1) return;

  line.End();
  if (line.Failed("HAMNADRESS", status)) return;
  status = 0;
}

}  // namespace vek
