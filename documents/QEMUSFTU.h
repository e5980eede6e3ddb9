#pragma once
// The body and the foot of a printed customer invoice: a block per invoice sum line, a line
// per article line, the free-text block and the foot of each page, and the page breaks.
//
// The print run has loaded the invoice (QemFthd()), the current sum line (QemFtsp()) with its
// delivery sum (QemLssp()), quality, execution, variant and moisture codes, the current
// article line (QemFtap()), the free text (QemFkft()), the form text (QemText()), the marking
// texts of the invoice's language (QemData()), the company (SysFrtg()), the length table and
// the invoice print code (SysData()). Every operation gives status 0 done, 1 the print is to
// stop (a message or report has been shown); a printer failure reports step "RADDATA".
#include <QString>

namespace vek {

struct InvoiceBodyState {
  // Key of the last product heading; rows of one group share a heading. The page head
  // empties it, so every page starts with a heading.
  QString headingKey;
  // Currency column of the last sum line ("E" own currency, "U"/"N" the invoice's): the
  // article lines and the foot follow it.
  QString priceCode;
  // Lower limit of the body, twips from the top; 0 after a foot.
  int bodyLimit = 0;
};

InvoiceBodyState& InvoiceBody();

// Heading (when the product group changes), the row line and, when part of the quantity is
// priced apart, its second line.
void QEMUSFTU_PrintSpecSumRow(const QString& rowAddition, short copyNumber, short languageCode, short& status);
// The article's text lines, then its position, identity, name, price, quantity, discount
// and amount.
void QEMUSFTU_PrintArticleLine(short copyNumber, short languageCode, short& status);
void QEMUSFTU_PrintArticleTexts(short copyNumber, short languageCode, short& status);
// The five free-text lines, moved whole to the next page when they do not fit.
void QEMUSFTU_PrintFreeText(short copyNumber, short languageCode, short& status);
// The page foot: certification, rule, FAS line, logo, the five total lines, the rule and the
// company block or footer picture.
void QEMUSFTU_PrintTotals(short languageCode, short& status);
void QEMUSFTU_PrintCertificationLabel(short languageCode);
// Counts a line; beyond the body's limit, the foot of the page and the head of the next.
void QEMUSFTU_EnsureRoom(short copyNumber, short languageCode, short& status);
void QEMUSFTU_BreakPage(short copyNumber, short languageCode, short& status);

}  // namespace vek
