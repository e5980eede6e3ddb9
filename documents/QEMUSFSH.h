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

}  // namespace vek
