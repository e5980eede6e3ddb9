#pragma once
// The fixed blocks of the A4 delivery note and delivery specification: the start of the
// document, the page head of every page, the address box and its lines, the copy marker
// and the labelled head lines below the address box.
//
// Every block prints on the program's printer at its print position, in the line model
// of documents/PrintLine.h, from the head texts, the company record (SysFrtg), the
// customer (YafKund) and the print code of the run (SysData), all loaded by the print run.
// Captions are texts of MOF-TEXT in the document's language, read on the text channel.
// Status 0 done; 1 failed after its message (the caller stops its document).
#include <QString>

namespace vek {

// The texts the document head, the page check, the summary and the harbour reader hand to
// the blocks; one field plays different roles in different blocks (see the harbour lines).
struct HeadTexts {
  QString HeadTitle;              // document title; loading harbour: name
  QString HeadDateLabel;          // caption of the date; loading harbour: country name
  QString HeadPageLabel;          // caption of the page number; loading harbour: telephone
  QString HeadNumber;             // document number, printed and bar-coded; loading harbour: date prefix
  QString HeadDate;               // document date; discharge harbour: date prefix
  QString HeadReferenceLabel;     // caption of the reference line; discharge harbour: name
  QString HeadReference;          // value of the reference line
  QString HeadContract;           // contract printed before the reference value
  QString HeadCustomerCodeLabel;  // caption of the customer code (blank: none); discharge harbour: country name
  QString HeadCustomerCode;       // value of the customer code
  QString HeadSpareText;          // discharge harbour: telephone
  QString HeadLeftCaption;        // caption above the left address column; loading harbour: UN/LOCODE
  QString HeadRightCaption;       // caption above the right address column; discharge harbour: UN/LOCODE
  QString HeadLeftText;           // left address column; left text of a head line
  QString HeadRightText;          // right address column; right text of a head line
};

HeadTexts& Head();

// What the page head keeps of the current page.
struct PageHeadState {
  QString senderName;  // printed beside the title (empty with a logo)
  int columnOffset = 0;  // 0 portrait, 42 landscape
};

PageHeadState& PageHead();

// PRINTSET_BeginDocument in the orientation ("S" portrait, "L" landscape).
void PHXA4LFS_BeginDocument(const QString& orientation, short& status);
// Begins the document on first use, starts and counts the page (a new page for every page
// after the first of the run) and prints the page head.
void PHXA4LFS_PrintPageHead(const QString& orientation, short& status);
// The portrait page head, then the reference line and the captions of the address columns;
// HeadLeftText and HeadRightText are cleared.
void PHXA4LFS_PrintAddressBox(short& status);
// One line of the two address columns from HeadLeftText and HeadRightText, then cleared.
void PHXA4LFS_PrintAddressLine(short& status);
// Caption 094 in bold for copy 0 (the first print), else caption 095, ": " and the number.
void PHXA4LFS_PrintCopyMark(short textChannel, short languageCode, short copyNumber, short& status);

// Head lines (portrait, at the size in force): a left part at column 6 (caption padded with
// points to 22, ": ", the left text bold in "MS SANS SERIF") and a right part whose text
// ends in column 116.
void PHXA4LFS_PrintTermsLine(short textChannel, short languageCode, short& status);
void PHXA4LFS_PrintDeliveryModeLine(short textChannel, short languageCode, short& status);
void PHXA4LFS_PrintDateLine(short textChannel, short languageCode, short& status);
void PHXA4LFS_PrintNoteLine(short textChannel, short languageCode, short& status);
void PHXA4LFS_PrintCustomerLine(short textChannel, short languageCode, short& status);
void PHXA4LFS_PrintEmailLine(short textChannel, short languageCode, short& status);
// The loading and discharge harbours as QEMLHAMN_ReadHarbours leaves them in the head texts.
void PHXA4LFS_PrintHarbourLines(short textChannel, short languageCode, short& status);
// The right part with caption 024 / 025 and HeadRightText; a blank text only ends the line.
void PHXA4LFS_PrintTelephone(short textChannel, short languageCode, short& status);
void PHXA4LFS_PrintMobile(short textChannel, short languageCode, short& status);
// The left part with the caption (already padded) and HeadLeftText.
void PHXA4LFS_PrintCaptionedLeftText(const QString& caption, short& status);
// The second note line and its reference, then a gap line.
void PHXA4LFS_PrintFreeTextLine(short& status);

}  // namespace vek
