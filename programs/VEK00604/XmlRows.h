#pragma once
// The values of the e-invoice file gathered from the records the print run has loaded: the
// head before the first page, a row after each spec-sum row and article line of the invoice
// itself. Each fills the writer's fields (documents/EFTKNFIL.h) and writes on file 1, kind "F".
namespace vek::VEK00604 {

// Status 0 written; 1 refused or failed (reported). A written head numbers the rows from 1.
void VEK00604_FillXmlHead(short& status);
// The current invoice spec-sum line with its delivery sum, codes and dimension. A GTIN that
// cannot get its check digit: status 1 and no row.
void VEK00604_FillXmlSpecRow(short& status);
// The current invoice article line with its article.
void VEK00604_FillXmlArticleRow(short& status);

}  // namespace vek::VEK00604
