#pragma once
// The printed A4 customer invoice's page frame: the page start (document, new page, top
// gap, logo or company name, title, number, bar code, date and page), the page top down to
// the address headings, the copy marker, the address lines, the labelled lines under the
// addresses, and the foot's total lines and free-text box.
//
// Nothing here reads a record but the labels: the page head and the body fill
// PageFrame() and call one operation a line. Labels are texts of MOF-TEXT by number in the
// invoice's language, read on the caller's text channel. The company record (SysFrtg) and
// the invoice print code (SysData) are those the print program loaded.
// Every operation that prints gives status 0 done, 1 the print is to stop (after its
// message: a missing label, a printer failure with the operation's step word, a page the
// printer layer refused).
#include <QString>

namespace vek {

// The text slots through which the page head and the body hand texts to the frame. One
// slot plays different roles in the head and in the foot.
struct PageFrameTexts {
  QString Title;           // document title; foot: free-text line 1, label of the FAS and total lines
  QString DateLabel;       // foot: free-text line 2
  QString PageLabel;       // foot: free-text line 3
  QString ReferenceLabel;  // foot: free-text line 4
  QString ContactLabel;    // foot: free-text line 5
  QString DocumentNumber;  // the invoice number, printed and bar-coded
  QString DateText;        // "YYYY-MM-DD"
  QString ReferenceText;
  QString ContactText;
  QString VatNumber;       // no blanks
  QString LeftHeading;     // heading of the left address column; foot: the form text beside a total
  QString LeftText;        // left value of the next line; foot: certification text of the total line
  QString RightHeading;    // heading of the right address column; foot: FAS rate, currency of the total
  QString RightText;       // right value of the next line; foot: the amount of the next total line
  short ContinuedFlag = 0; // 1: the page foot is printed before a page break
};

PageFrameTexts& PageFrame();

// Bottom reserve from the print code (62:1 x 175 twips), then PRINTSET_BeginDocument.
void PHXA4ALL_BeginDocument(const QString& orientation, short& status);
// Begins the document on first use, throws a new page for every page after the first,
// counts it, prints the top gap lines and the title block (logo or company name, title,
// number, company text line, bar code, date and the page within the copy).
void PHXA4ALL_StartPageHead(const QString& orientation, short& status);
// The page start, the rule, reference and contact, the address headings and "Vat: ";
// LeftText and RightText are emptied.
void PHXA4ALL_PrintPageTop(const QString& unused, short& status);
// Label 094 in bold for copy 0 (the invoice itself), else 095, ": " and the copy number,
// ending in column 116. No gap line before the next labelled line.
void PHXA4ALL_PrintCopyMarker(short textChannel, short languageCode, short copyNumber, short& status);
// One line of the two address columns (LeftText, RightText, unchanged), then both emptied.
void PHXA4ALL_PrintAddressBox(short& status);

// Labelled lines: a gap line first unless one was just printed; the left label padded
// with points to 22, ": " and LeftText in bold; the right label, ": " and RightText in
// bold ending in column 116. A right value of blanks only ends the line after the left
// part (the remark line prints its right part always).
void PHXA4ALL_PrintPaymentBox(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintFirstReferenceBox(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintSecondReferenceBox(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintRemarkBox(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintNoteBox(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintCustomerBox(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintEmailBox(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintSpecificationBox(short textChannel, short languageCode, short& status);
// The unlabelled note line: LeftText at column 30, RightText ending in column 116.
void PHXA4ALL_PrintSecondNoteBox(short& status);

// The parts the labelled lines share: the left part with a prepared label; the customer's
// left part; the telephone and mobile right parts (blanks removed from RightText).
void PHXA4ALL_PrintLeftLabelValue(const QString& preparedLabel, short& status);
void PHXA4ALL_PrintCustomerLeft(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintTelephoneRight(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintMobileRight(short textChannel, short languageCode, short& status);

// The main form's print choice TxtUkod: "J" when there are unprinted invoices, else "N"
// when there are printed ones, checked and coloured as a J/N answer; with neither, the
// nothing-to-print message.
void PHXA4ALL_SetPrintChoice(int printedCount, int unprintedCount);

// Foot lines, 8 points: the form text (LeftHeading) at column 6, the label at column 74 and
// the amount (RightText, formatted in place with ":" and integer width 16) from column 98
// to 116. The currency, net and total lines print label 039 from column 98 in place of the
// amount on a page that another follows (ContinuedFlag 1); a tax or rounding amount of zero
// prints only the form text; an empty total on the last page prints label 084 in upper case.
// The net, tax and rounding lines empty LeftText; the total line prints it (certification
// text) at column 64.
void PHXA4ALL_PrintFasLine(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintCurrencyLine(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintNetLine(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintTaxLine(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintRoundingLine(short textChannel, short languageCode, short& status);
void PHXA4ALL_PrintTotalLine(short textChannel, short languageCode, short& status);
// The free-text lines in Title, DateLabel, PageLabel, ReferenceLabel and ContactLabel,
// each counted as a line of the page; blank ones are skipped without a gap.
void PHXA4ALL_PrintFreeTextBox(short& status);

}  // namespace vek
