#pragma once
// Normalises an invoice head taken up again for a change.
// Works on QemFthd() in memory; writes nothing. Expects YafKund() to hold the invoice's
// customer and SysFrtg() the company. Certification claim (987) and changed-after-print
// (856) J/N, "N" otherwise; certification (986) "N" clears the claim, one other than
// "N", "B", "F", "P" becomes "N" with the claim "N"; the customer's specification country code
// (306) when it is set and differs from 945; the print code digit (855) within "0" and the
// company's highest logo code; a blank customer name filled from the customer.
namespace vek {

void QEMTFTHD_NormaliseInvoiceHead();

}  // namespace vek
