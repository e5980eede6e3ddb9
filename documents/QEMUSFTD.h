#pragma once
// The head of every page of a printed customer invoice.
//
// The print run has loaded the invoice head (QemFthd(), its due date and invoice address
// prepared), the delivery specification head (QemLshd()), the customer (YafKund()) with its
// extra record (YafXtra()) and the invoice print code (SysData()), and counts the pages of
// each copy from 0 (Printing().documentPage; the page frame counts the new page). Labels are
// read on the print run's text channel in the invoice's language.
#include <QString>

namespace vek {

// The full head on the first page of a copy (payment terms, references, remark, customer,
// e-mail, notes, specification line); later pages get the title block, the addresses, the
// FAS line, the copy marker and the column headings only. Ends in bold under the headings'
// rule with the body's heading key emptied. Status 0 done, 1 the print is to stop (after a
// label's or the printer's message).
void QEMUSFTD_PrintPageHead(short copyNumber, short languageCode, short& status);

}  // namespace vek
