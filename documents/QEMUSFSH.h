#pragma once
// The head of a delivery note or delivery specification, printed at the start of every pass
// of the print run (the first print and each copy).
//
// The caller has loaded the specification head (QemLshd()), for a delivery note its head
// (QemFshd()), for a specification the specification-contract link (QemLska()), the
// customer (YafKund()) with its extra record (YafXtra()) and the print code of the document
// (SysData()), and put the document's delivery date into DocumentHead().deliveryDate.
#include <QString>
#include <array>

namespace vek {

struct DocumentHeadState {
  // HeadTitle, HeadNumber, HeadDateLabel, HeadDate and HeadPageLabel as the head made them:
  // the harbour look-up uses those fields, so the page check puts them back from here before
  // the page head of every further page.
  std::array<QString, 5> HeadPageTexts;
  // The delivery date the print run holds for every head of the run (YYYYMMDD).
  QString deliveryDate;
  // The first page switched the customer fields to the associated customer.
  bool associatedCustomer = false;
  // The document's language as the head received it: the page foot reads text 039 in it.
  short languageCode = 0;
};

DocumentHeadState& DocumentHead();

// Prints the head at the current print position and leaves the position under its closing
// rule. Channels: customers (YAF-KUND.BTR), harbours (NOX-HAMN.BTR), texts (MOF-TEXT.BTR).
// Orientation "L" landscape, any other letter portrait; document type "F" delivery note,
// any other a delivery specification. The language (0-9) chooses the printed texts and, for
// any language but 0, puts the delivery address left. Copy number 0 marks the first print.
// For a specification the customer's name goes into the specification head's first name
// (59:30) in memory. Status 0 done; 1 failed after its message: what is printed stays.
void QEMUSFSH_PrintDocumentHead(short customerChannel, short harbourChannel, short textChannel,
                                const QString& orientation, const QString& documentType, short languageCode,
                                short copyNumber, short& status);

// The column headings over the package lines: "Paket Längd", the fifteen lengths of the
// first length column, the quantity captions; bold on after them. Orientation "S" or "L".
void QEMUSFSH_PrintColumnHeadings(short textChannel, const QString& orientation, short& status);
// The counts of the current package's first length column on the line the package line
// has begun (four middle dots, not bold, for an empty slot); the line stays open.
void QEMUSFSH_PrintCountRow1(const QString& orientation, short& status);
// A line of the second or third length column's counts after "+" and its length offset.
void QEMUSFSH_PrintCountRow2(short textChannel, const QString& orientation, short& status);
void QEMUSFSH_PrintCountRow3(short textChannel, const QString& orientation, short& status);
// Counts a line; past the page's limit (portrait 14200 twips, landscape 9600) it closes the
// page with its foot and starts the next with the page head, a rule and, within a group,
// "Fortsättning/Continue" and the column headings.
void QEMUSFSH_CheckPageBreak(short textChannel, const QString& orientation, short& status);
// The five form-text lines (QemText()) with the signature rules and text 039 under a rule.
void QEMUSFSH_PrintPageFoot(short textChannel, const QString& orientation, short languageCode, short& status);
// The certification of the specification head (750: P or F) after its label at the
// column, or an empty line; the font is Courier New again after it.
void QEMUSFSH_PrintCertificationLine(short languageCode, short column, short& status);
// "Certifiering: " by language, not bold, in MS Sans Serif at the column; the line stays open.
void QEMUSFSH_PrintCertificationLabel(short languageCode, short column, short& status);

}  // namespace vek
