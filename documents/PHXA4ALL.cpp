/*
 * Prints the A4 customer invoice line by line from text slots shared through PageFrame(): the
 * caller fills the slots, calls one operation, then fills them for the next. The page top starts
 * the document or a new page and prints down to the address headings. Labelled lines and foot
 * lines are built from small helpers that read a label, place it by column and end the line.
 * Printing().noGapFlag tells a labelled line whether its gap line is still due. Several operations
 * empty or overwrite slots, so the order of filling and calling matters.
 */
#include "documents/PHXA4ALL.h"

#include <QComboBox>
#include <QLineEdit>

#include "documents/BARCODES.h"
#include "documents/PRINTBCN.h"
#include "documents/PRINTPIC.h"
#include "documents/PrintLine.h"
#include "documents/SPARFTET.h"
#include "frame/AUTOMORE.h"
#include "frame/Colors.h"
#include "frame/FrameState.h"
#include "frame/GOTFOCUS.h"
#include "frame/MainForm.h"
#include "frame/PRINTSET.h"
#include "frame/SPARTBLT.h"
#include "frame/SYS_DATA.h"
#include "frame/SYS_FRTG.h"
#include "frame/TESTNEJA.h"
#include "platform/CodePage.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/MOF/MOFSPRAK.h"
#include "records/ProgramRecord.h"

namespace vek {
namespace {

const char* const kDocumentFont = "COURIER NEW";
const char* const kValueFont = "MS SANS SERIF";
constexpr quint32 kPrinterComboBusy = 0xD3D3D3;  // light grey while the document runs
// With the left part at column 6, 22 characters and ": " put the value in column 30. In the foot
// the same width from column 74 puts the colon in column 96, just before the amount at 98.
constexpr int kLabelWidth = 22;
// One less than the label width, because the blank between label and text takes a place: a label
// of 5 and a currency of 3 get 13 points, and the colon lands in column 96 like that of the padded
// labels.
constexpr int kLeaderWidth = 21;
// These 19 places fill columns 98 to 116 exactly, so the total line finds its start as 117 - 19 =
// 98.
constexpr int kAmountWidth = 19;  // an amount of integer width 16 with two decimals
constexpr short kFootIntegerWidth = 16;
constexpr int kReserveStep = 175;  // twips a digit of the print code's bottom reserve

// The label of the text number in the language; false after the reader's message.
bool ReadLabel(short channel, const char* number, short language, QString& label, short& status) {
  // The same string carries the number in and the text out, so its length can serve for column
  // sums only after the read.
  label = QString::fromLatin1(number);
  MOFSPRAK_ReadText(channel, label, language, status);
  return status == 0;
}

QString Padded(QString label) {
  SPARTBLT_PadRightPoints(label, kLabelWidth);
  return label;
}

// Points between a label with its rate or currency text and the colon; none (after the
// padding's overflow message) when the two together are too long.
QString Leader(const QString& label, const QString& text) {
  QString leader;
  SPARTBLT_PadRightPoints(leader, kLeaderWidth - int(label.size()) - int(text.size()));
  return leader;
}

// Blanks go before the column is worked out: "08 12 34" then counts as 6 characters, not 8, and
// its last digit still lands in column 116.
QString WithoutBlanks(const QString& text) {
  QString result;
  int length = 0;
  SPARTBLT_StripBlanks(text, result, length);
  return result;
}

// Looks at the first character alone: "4" gives 4, while an empty text, a blank or a letter gives
// 0, so an unfilled print code field means no reserve and no gap lines.
int Digit(const QString& text) {
  const QString c = text.left(1);
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0].digitValue() : 0;
}

// The gap line a labelled line begins with, unless a gap or the copy marker came just
// before it. False (status 1) when the printer failed.
bool GapFirst(short& status) {
  status = 0;
  // The flag is not cleared here but in LabelledLineDone, after the line has been printed.
  if (Printing().noGapFlag == 1) return true;
  PRINTSET_PrintGapLine("F", status);
  return status == 0;
}

// To be called after the last part of a line has succeeded; with the flag at 0 the next labelled
// line gets its gap line again.
void LabelledLineDone(short& status) {
  Printing().noGapFlag = 0;
  status = 0;
}

// Left part: label and ": " plain at column 6, the value bold in the value font; the line
// stays open in the document font.
bool PrintLeft(const QString& paddedLabel, const QString& value, const QString& step, short& status) {
  PrintLine line;
  // The label needs the fixed-pitch font for its points and colon to line up. The value font is
  // proportional, so the line goes back to the document font before the right part is placed by
  // character count.
  line.Bold(false).Font(kDocumentFont).Column(6).Text(paddedLabel + ": ");
  line.Bold(true).Font(kValueFont).Text(value).Font(kDocumentFont);
  return !line.Failed(step, status);
}

// Where the right part starts, from the lengths of its label and value.
using RightColumn = int (*)(int labelLength, int valueLength);

// 115 leaves two places for ": ": a label of 7 and a value of 10 start at column 98, the value
// follows at 107 and ends in 116.
int EndsAt116(int labelLength, int valueLength) { return 115 - labelLength - valueLength; }

// Right part: an empty value ends the line; otherwise the label and ": " plain, the value
// bold, and the line ends.
bool PrintRight(short channel, short language, const char* number, const QString& value, bool evenEmpty,
                RightColumn column, const QString& step, short& status) {
  PrintLine line;
  // Tests for an empty text, not for blanks, so callers trim or strip the value first; otherwise a
  // label would be printed with nothing visible after it. The line is ended even without a value,
  // because the left part has left it open.
  if (value.isEmpty() && !evenEmpty) {
    line.End();
  } else {
    QString label;
    if (!ReadLabel(channel, number, language, label, status)) return false;
    line.Bold(false).Font(kDocumentFont).Column(column(int(label.size()), int(value.size())));
    line.Text(label + ": ").Bold(true).End(value);
  }
  if (line.Failed(step, status)) return false;
  status = 0;
  return true;
}

// Reference, note and specification lines: the left part (when asked), then the right
// part. Status 0 done, 1 stopped.
void PrintLabelled(short channel, short language, const char* leftNumber, bool left, const QString& leftValue,
                   const char* rightNumber, const QString& rightValue, RightColumn column, const QString& step,
                   short& status, QString (*prepare)(const QString&) = nullptr) {
  if (!GapFirst(status)) return;
  if (left) {
    QString label;
    if (!ReadLabel(channel, leftNumber, language, label, status)) return;
    // Done before padding, so the function gets the bare label without the points.
    if (prepare) label = prepare(label);
    if (!PrintLeft(Padded(label), leftValue, step, status)) return;
  }
  if (!PrintRight(channel, language, rightNumber, rightValue, false, column, step, status)) return;
  LabelledLineDone(status);
}

// The two reference lines: the value ends in column 116.
void PrintReferenceBox(short channel, short language, const char* leftNumber, const char* rightNumber,
                       short& status) {
  const PageFrameTexts& t = PageFrame();
  // A blank LeftText drops the left label too, and the right part stands alone. Trailing blanks
  // are trimmed from the right value because they would count in its length and push the visible
  // text left of column 116.
  PrintLabelled(channel, language, leftNumber, !IsBlank(t.LeftText), t.LeftText, rightNumber,
                TrimRightBlanks(t.RightText),
                [](int labelLength, int valueLength) { return 118 - (valueLength + labelLength + 3); }, "REFERENS",
                status);
}

// The amount of a foot line formatted in place; false after the formatter's message.
bool FormatFootAmount(QString& amount, short& status) {
  QString formatted;
  SPARFTET_FormatAmount(amount, formatted, ":", kFootIntegerWidth, status);
  // Whatever code the formatter gives, the caller sees 1, the status that stops the print.
  if (status != 0) {
    status = 1;
    return false;
  }
  // The slot now holds the formatted text. A new amount must be put in before the next foot line,
  // or the formatter would be handed its own output.
  amount = formatted;
  return true;
}

// The form text of a foot line, bold in the value font at column 6; the line stays open in
// the document font.
void FormText(PrintLine& line, const QString& formText) {
  line.Font(kDocumentFont).Bold(true).Column(6).Font(kValueFont).Text(formText).Font(kDocumentFont);
}

// Currency and net lines.
void PrintAmountLine(short channel, short language, const char* number, const QString& step, short& status) {
  PageFrameTexts& t = PageFrame();
  // Formatting comes before any printing, so an amount that cannot be formatted leaves no
  // half-printed line behind.
  if (!FormatFootAmount(t.RightText, status)) return;
  QString label;
  if (!ReadLabel(channel, number, language, label, status)) return;
  PrintLine line;
  FormText(line, t.LeftHeading);
  line.Bold(false).Column(74).Text(Padded(label) + ":").Bold(true);
  if (line.Failed(step, status)) return;
  // The transport text goes into a copy, so RightText keeps the formatted amount;
  // PHXA4ALL_PrintTotalLine overwrites the slot instead.
  QString amount = t.RightText;
  if (t.ContinuedFlag == 1 && !ReadLabel(channel, "039", language, amount, status)) return;
  line.Column(98).End(amount);
  if (line.Failed(step, status)) return;
  status = 0;
}

// Tax and rounding lines.
void PrintNonZeroLine(short channel, short language, const char* number, const QString& step, short& status) {
  PageFrameTexts& t = PageFrame();
  PrintLine line;
  // The amount is tested before it is formatted. At zero the line is still ended after the form
  // text, so the foot keeps its height.
  if (NumericValue(t.RightText) == 0) {
    line.Font(kDocumentFont).Bold(true).Column(6).Font(kValueFont).End(t.LeftHeading).Font(kDocumentFont);
  } else {
    if (!FormatFootAmount(t.RightText, status)) return;
    QString label;
    if (!ReadLabel(channel, number, language, label, status)) return;
    FormText(line, t.LeftHeading);
    line.Bold(false).Column(74).Text(Padded(label) + ":").Bold(true).Column(98).End(t.RightText);
  }
  if (line.Failed(step, status)) return;
  // The total line prints this slot as certification text, so that text has to be filled in after
  // the net, tax and rounding lines.
  t.LeftText.clear();
  status = 0;
}

// "SPECIFIKATION" becomes "Specifikation"; an empty text stays empty.
QString Capitalised(const QString& text) { return UpperCase(text.left(1)) + text.mid(1).toLower(); }

}  // namespace

// Returns a reference, so what one operation empties, formats or overwrites is what the caller and
// the next operation find.
PageFrameTexts& PageFrame() { return ProgramRecord<PageFrameTexts>(); }

void PHXA4ALL_BeginDocument(const QString& orientation, short& status) {
  // A digit of 4 reserves 700 twips; the highest, 9, gives 1575, well within a short.
  Printing().bottomReserve = short(Digit(SysData().reduce) * kReserveStep);
  PRINTSET_BeginDocument(orientation, status);
  if (status != 0) return;
  AUTOMORE_DoEvents();
}

void PHXA4ALL_StartPageHead(const QString& orientation, short& status) {
  PageFrameTexts& t = PageFrame();
  PrintState& s = Printing();
  const PrintCodeRecord& code = SysData();
  // Starts at 0 on each page, so the body must set it to 1 after the page head when another page
  // will follow.
  t.ContinuedFlag = 0;
  if (s.documentStarted == 0) {
    SetBackColor(MainControl<QComboBox>("CboPrnt"), kPrinterComboBusy);
    AUTOMORE_DoEvents();
    PHXA4ALL_BeginDocument(orientation, status);
    if (status != 0) return;
    // Set after a successful start, so a failed one is not taken for a running document and the
    // next call tries again.
    s.documentStarted = 1;
  }
  // The started document already has its first page, so none is thrown while pageCounter is 0.
  // Counting comes after the throw, so that the page number printed below belongs to the new page.
  if (s.pageCounter > 0) {
    PRINTSET_NewPage(status);
    if (status == 1) return;
  }
  PRINTSET_CountPage(status);
  if (status == 1) return;
  for (int gap = Digit(code.digit63); gap > 0; --gap) {
    status = 0;
    PRINTSET_PrintGapLine("F", status);
    if (status == 1) return;
  }

  // Logo, or the company name in large type, or nothing.
  QString name;
  // The logo wins over the name. The name then stays empty, and the title line below still prints
  // title and number in their columns.
  if (code.codeSwitch1 == "J") {
    PRINTPIC_LoadCompanyLogo(status);
    if (status == 1) return;
    int width = 5000;
    int height = 1000;
    PRINTPIC_PaintPicture(PrinterBild(), 400, 200, width, height, status);
    if (status == 1) return;
  } else if (code.companyNameSwitch == "J") {
    name = TrimRightBlanks(SysFrtg().companyName);
  }

  PrintLine line;
  line.Column(3, 10).Size(16).Bold(true).Text(name);
  line.Size(10).Bold(false).Column(50).Size(14).Bold(true).Text(t.Title);
  line.Bold(false).Size(10).Column(85).Bold(true).Size(14).End(t.DocumentNumber);
  if (code.codeSwitch1 == "N" && code.companyNameSwitch == "J") {
    // Two characters at size 8 are as wide as one at size 16 in a fixed-pitch font, so a name of
    // 12 characters gets 24 to match its width.
    line.Bold(false).Column(3, 10).Size(8).End(QString(2 * name.size(), QChar(0xA8)));
    line.Column(3, 10).Size(7).Bold(true).End(code.formText).Size(10);
  } else {
    line.Bold(false).Size(10).End();
  }
  if (line.Failed("HUVUD", status)) return;

  if (code.codeSwitch2 == "J") {
    // The bar code call takes no position, so the column is set and checked first.
    line.Column(3);
    if (line.Failed("HUVUD", status)) return;
    // A bar code that cannot be printed is left out; the line goes on in the document font.
    PRINTBCN_PrintBarcode(t.DocumentNumber, status);
    if (status == 1) BARCODES_RestoreFont(status);
    status = 0;
  }

  line.Column(50, 10).Size(12).Text(t.DateLabel + ": ").Bold(true).Text(t.DateText);
  // The start moves with the label so that the page number stands in column 92: a label of 4
  // starts at 86, and ": " takes 90 and 91.
  line.Size(10).Bold(false).Column(90 - int(t.PageLabel.size())).Text(t.PageLabel + ": ");
  line.Bold(true).End(QString::number(s.documentPage));
  if (line.Failed("HUVUD", status)) return;
  AUTOMORE_DoEvents();
  status = 0;
}

void PHXA4ALL_PrintPageTop(const QString& /*unused*/, short& status) {
  const FrameState& f = Frame();
  PageFrameTexts& t = PageFrame();
  GOTFOCUS_ShowAbortHint("UTSKRIFT");
  PHXA4ALL_StartPageHead("S", status);
  if (status == 1) return;

  PrintLine line;
  line.Size(10).Bold(false).Column(50).End(f.underscore.repeated(43)).Size(7).End();
  if (line.Failed("ADRESS", status)) return;
  status = 0;
  PRINTSET_PrintGapLine("F", status);
  if (status == 1) return;

  if (!IsBlank(t.ReferenceLabel))
    line.Column(50, 10).Size(8).Text(t.ReferenceLabel + ": ").Bold(true).Text(t.ReferenceText);
  if (!IsBlank(t.ContactLabel)) {
    // The contact text starts in column 112 whatever the label: one of 7 characters starts at 103,
    // and ": " takes 110 and 111.
    line.Size(8).Bold(false).Column(110 - int(t.ContactLabel.size()));
    line.Text(t.ContactLabel + ": ").Bold(true).Text(t.ContactText);
  }
  // Both line ends are printed even when reference and contact are blank, so the address headings
  // keep their place on the page.
  line.Size(7).Bold(false).End().End();
  line.Column(6, 8).Size(7).Text(t.LeftHeading).Column(53, 10).Size(7).Text(t.RightHeading);
  // A longer number starts further left: with 14 characters "Vat: " begins at column 97 and the
  // number five places later.
  if (!IsBlank(t.VatNumber)) line.Column(111 - int(t.VatNumber.size()), 8).Text("Vat: ").Bold(true).Text(t.VatNumber);
  line.End();
  if (line.Failed("ADRESS", status)) return;
  t.LeftText.clear();
  t.RightText.clear();
  status = 0;
}

void PHXA4ALL_PrintCopyMarker(short textChannel, short languageCode, short copyNumber, short& status) {
  Printing().noGapFlag = 1;
  QString label;
  PrintLine line;
  if (copyNumber == 0) {
    if (!ReadLabel(textChannel, "094", languageCode, label, status)) return;
    line.Size(8).Bold(true).RightTo(116, label).End(label);
  } else {
    if (!ReadLabel(textChannel, "095", languageCode, label, status)) return;
    // The label ends in column 113, ": " takes 114 and 115, and a one-digit copy number stands in
    // 116.
    line.Size(8).Bold(false).RightTo(113, label).Text(label + ": ").Bold(true).End(QString::number(copyNumber));
  }
  if (line.Failed("SIDA", status)) return;
  AUTOMORE_DoEvents();
  status = 0;
}

void PHXA4ALL_PrintAddressBox(short& status) {
  PageFrameTexts& t = PageFrame();
  PrintLine line;
  line.Bold(true).Font(kDocumentFont).Column(6, 8).Font(kValueFont).Size(10).Text(t.LeftText);
  line.Font(kDocumentFont).Column(53).Font(kValueFont).End(t.RightText).Font(kDocumentFont);
  if (line.Failed("ADRESS", status)) return;
  // Emptied so that a caller filling one side of the next address line does not repeat the old
  // text on the other.
  t.LeftText.clear();
  t.RightText.clear();
  status = 0;
}

// The label must already be padded to 22, or the value misses column 30. The line stays open, so a
// right part has to follow and end it.
void PHXA4ALL_PrintLeftLabelValue(const QString& preparedLabel, short& status) {
  if (PrintLeft(preparedLabel, PageFrame().LeftText, "NOTERING", status)) status = 0;
}

void PHXA4ALL_PrintCustomerLeft(short textChannel, short languageCode, short& status) {
  QString label;
  if (!ReadLabel(textChannel, "012", languageCode, label, status)) return;
  PHXA4ALL_PrintLeftLabelValue(Padded(label), status);
}

// Ends the line that the customer's left part opened, even when there is no number to print.
void PHXA4ALL_PrintTelephoneRight(short textChannel, short languageCode, short& status) {
  PrintRight(textChannel, languageCode, "024", WithoutBlanks(PageFrame().RightText), false, EndsAt116, "TELEFON",
             status);
}

void PHXA4ALL_PrintMobileRight(short textChannel, short languageCode, short& status) {
  PrintRight(textChannel, languageCode, "025", WithoutBlanks(PageFrame().RightText), false, EndsAt116, "TELEMBL",
             status);
}

void PHXA4ALL_PrintPaymentBox(short textChannel, short languageCode, short& status) {
  const PageFrameTexts& t = PageFrame();
  // The trim works on a copy, so LeftText itself keeps its leading blanks. A RightText of blanks
  // is passed on as an empty text, the form in which PrintRight leaves the label out.
  QString left = t.LeftText;
  int length = 0;
  SPARTBLT_TrimLeft(left, length);
  // The value starts in column 107 whatever its length.
  PrintLabelled(textChannel, languageCode, "021", true, left, "052", IsBlank(t.RightText) ? QString() : t.RightText,
                [](int labelLength, int) { return 105 - labelLength; }, "BETALNING", status);
}

void PHXA4ALL_PrintFirstReferenceBox(short textChannel, short languageCode, short& status) {
  PrintReferenceBox(textChannel, languageCode, "022", "017", status);
}

void PHXA4ALL_PrintSecondReferenceBox(short textChannel, short languageCode, short& status) {
  PrintReferenceBox(textChannel, languageCode, "023", "018", status);
}

// The currency starts in column 114 for any label length, 112 plus two places for ": ", so a
// three-letter code ends in column 116.
void PHXA4ALL_PrintRemarkBox(short textChannel, short languageCode, short& status) {
  const PageFrameTexts& t = PageFrame();
  if (!GapFirst(status)) return;
  if (!IsBlank(t.LeftText)) {
    QString label;
    if (!ReadLabel(textChannel, "028", languageCode, label, status)) return;
    PHXA4ALL_PrintLeftLabelValue(Padded(label), status);
    if (status == 1) return;
  }
  // The currency is printed even when it is blank.
  if (!PrintRight(textChannel, languageCode, "027", t.RightText, true,
                  [](int labelLength, int) { return 112 - labelLength; }, "DATUM", status))
    return;
  LabelledLineDone(status);
}

// Shares left label 028 with the remark line, but here a right value of blanks is trimmed to
// nothing and label 106 is left out.
void PHXA4ALL_PrintNoteBox(short textChannel, short languageCode, short& status) {
  const PageFrameTexts& t = PageFrame();
  if (!GapFirst(status)) return;
  if (!IsBlank(t.LeftText)) {
    QString label;
    if (!ReadLabel(textChannel, "028", languageCode, label, status)) return;
    PHXA4ALL_PrintLeftLabelValue(Padded(label), status);
    if (status == 1) return;
  }
  if (!PrintRight(textChannel, languageCode, "106", TrimRightBlanks(t.RightText), false, EndsAt116, "NOTERING",
                  status))
    return;
  LabelledLineDone(status);
}

void PHXA4ALL_PrintCustomerBox(short textChannel, short languageCode, short& status) {
  if (!GapFirst(status)) return;
  // Opens the line; the telephone part must come next, as it is the one that ends it.
  PHXA4ALL_PrintCustomerLeft(textChannel, languageCode, status);
  if (status == 1) return;
  PHXA4ALL_PrintTelephoneRight(textChannel, languageCode, status);
  if (status == 1) return;
  LabelledLineDone(status);
}

void PHXA4ALL_PrintEmailBox(short textChannel, short languageCode, short& status) {
  if (!GapFirst(status)) return;
  QString label;
  if (!ReadLabel(textChannel, "026", languageCode, label, status)) return;
  if (!PrintLeft(Padded(label), PageFrame().LeftText, "EPOST", status)) return;
  PHXA4ALL_PrintMobileRight(textChannel, languageCode, status);
  if (status == 1) return;
  LabelledLineDone(status);
}

void PHXA4ALL_PrintSpecificationBox(short textChannel, short languageCode, short& status) {
  const PageFrameTexts& t = PageFrame();
  PrintLabelled(textChannel, languageCode, "097", true, t.LeftText, "079", TrimRightBlanks(t.RightText), EndsAt116,
                "SPECIFIKAT", status, Capitalised);
}

// Prints no gap line itself but clears the flag, so the next labelled line gets one. With both
// texts blank nothing is printed. Column 30 is where the values of the labelled lines begin.
void PHXA4ALL_PrintSecondNoteBox(short& status) {
  const PageFrameTexts& t = PageFrame();
  PrintLine line;
  if (!IsBlank(t.LeftText)) {
    line.Font(kDocumentFont).Column(30).Bold(true).Font(kValueFont).Text(TrimRightBlanks(t.LeftText));
    line.Font(kDocumentFont);
    // The left text ends the line only when no right text follows; otherwise the right part does,
    // which keeps both on one line.
    if (IsBlank(t.RightText)) line.End();
  }
  if (!IsBlank(t.RightText)) {
    const QString right = TrimRightBlanks(t.RightText);
    line.Font(kDocumentFont).RightTo(116, right).Bold(true).Font(kValueFont).End(right).Font(kDocumentFont);
  }
  if (line.Failed("NOTERING", status)) return;
  LabelledLineDone(status);
}

void PHXA4ALL_SetPrintChoice(int printedCount, int unprintedCount) {
  QString choice;
  // Unprinted invoices come first: 5 printed and 1 unprinted give "J", 5 and 0 give "N". With
  // neither, the field is left as it was.
  if (unprintedCount > 0) {
    choice = "J";
  } else if (printedCount > 0) {
    choice = "N";
  } else {
    PRINTSET_ShowNothingToPrint();
    return;
  }
  short status = 0;
  TESTNEJA_CheckYesNo(choice, status);
  if (QLineEdit* field = MainControl<QLineEdit>("TxtUkod")) {
    field->setText(choice);
    SetForeColor(field, Frame().answerForeColor);
    SetBackColor(field, Frame().answerBackColor);
  }
  AUTOMORE_DoEvents();
}

void PHXA4ALL_PrintFasLine(short textChannel, short languageCode, short& status) {
  PageFrameTexts& t = PageFrame();
  if (!FormatFootAmount(t.RightText, status)) return;
  // The label overwrites Title, so a document title or the first free-text line must be filled in
  // after this. This foot line sets size 8, and the others set no size of their own. It prints no
  // form text.
  if (!ReadLabel(textChannel, "099", languageCode, t.Title, status)) return;
  const QString leader = Leader(t.Title, t.RightHeading);
  PrintLine line;
  line.Size(8).Font(kDocumentFont).Bold(false).Column(74).Text(t.Title + " ").Bold(true).Text(t.RightHeading);
  line.Bold(false).Text(leader + ":").Bold(true).Column(98).End(t.RightText);
  if (line.Failed("FAS", status)) return;
  status = 0;
}

void PHXA4ALL_PrintCurrencyLine(short textChannel, short languageCode, short& status) {
  PrintAmountLine(textChannel, languageCode, "046", "VALUTA", status);
}

void PHXA4ALL_PrintNetLine(short textChannel, short languageCode, short& status) {
  PrintAmountLine(textChannel, languageCode, "035", "NETTO", status);
  // The shared amount line leaves LeftText alone; without this the total line could print an old
  // text as certification text.
  if (status == 0) PageFrame().LeftText.clear();
}

void PHXA4ALL_PrintTaxLine(short textChannel, short languageCode, short& status) {
  PrintNonZeroLine(textChannel, languageCode, "036", "SKATT", status);
}

void PHXA4ALL_PrintRoundingLine(short textChannel, short languageCode, short& status) {
  PrintNonZeroLine(textChannel, languageCode, "037", "RUNDA", status);
}

void PHXA4ALL_PrintTotalLine(short textChannel, short languageCode, short& status) {
  const FrameState& f = Frame();
  PageFrameTexts& t = PageFrame();
  int width = kAmountWidth;
  // A page another follows does not know the amount to pay: its line shows the transport
  // text where the currency and net lines above show theirs.
  const bool transport = t.ContinuedFlag == 1;
  // Tested before the empty amount, so a page that another follows shows the transport text even
  // when RightText is empty.
  if (transport) {
    if (!ReadLabel(textChannel, "039", languageCode, t.RightText, status)) return;
  } else if (t.RightText.isEmpty()) {
    QString word;
    if (!ReadLabel(textChannel, "084", languageCode, word, status)) return;
    // Trimmed before it is measured: a word of 6 letters starts at 117 - 6 = 111 and ends in
    // column 116 like the amounts.
    t.RightText = UpperCase(TrimRightBlanks(word));
    width = int(t.RightText.size());
  } else if (!FormatFootAmount(t.RightText, status)) {
    return;
  }
  if (!ReadLabel(textChannel, "038", languageCode, t.Title, status)) return;
  const QString leader = Leader(t.Title, t.RightHeading);

  PrintLine line;
  FormText(line, t.LeftHeading);
  // 43 dashes run from column 74 to 116, over label and amount. The line ends here, so the total
  // itself stands one line below the form text.
  line.Bold(false).Column(74).End(f.longDash.repeated(43));
  if (!IsBlank(t.LeftText)) line.Bold(true).Column(64).Text(t.LeftText).Bold(false);
  line.Column(74).Text(t.Title + " ").Bold(true).Text(t.RightHeading).Bold(false).Text(leader + ":");
  line.Bold(true).Column(transport ? 98 : 117 - width).End(t.RightText);
  if (line.Failed("TOTAL", status)) return;
  status = 0;
}

void PHXA4ALL_PrintFreeTextBox(short& status) {
  const PageFrameTexts& t = PageFrame();
  // Printed in this order. The slots also serve the page head, so they must be filled again before
  // another page is started.
  for (const QString* text : {&t.Title, &t.DateLabel, &t.PageLabel, &t.ReferenceLabel, &t.ContactLabel}) {
    if (IsBlank(*text)) continue;
    status = 0;
    // Counted before printing, so a refusal stops the box before the text goes out; blank texts
    // are skipped earlier and take no room.
    PRINTSET_CountLines(1, status);
    if (status == 1) return;
    PrintLine line;
    line.Font(kDocumentFont).Bold(false).Column(6).Bold(true).Font(kValueFont).End(*text).Font(kDocumentFont);
    if (line.Failed("FRITEXT", status)) return;
  }
  status = 0;
}

}  // namespace vek
