#pragma once
// The invoice link of a delivery-specification head: the head's copies of its invoice's state
// (invoiced, posted, booked, with dates) brought up to date from the invoice head, or, when the
// invoice is gone, the link taken off at the user's word so that the specification can be
// invoiced again.
#include <QString>

namespace vek {

// The head to check is the last record read and unpacked on specHeadChannel (QEM-LSHD.BTR) and
// notes an invoice at 447:6; invoiceHeadChannel holds QEM-FTHD.BTR. Status 0: refreshed,
// detached, or left alone at the user's [Nej] (QemLshd() then holds the head as written);
// 1: the invoice head's read failed otherwise than "not found", or the spec head could not be
// re-read or written (the frame has reported why). Only an invoice that is not there is
// offered for detaching: a failed read never detaches a live invoice.
void QEMKBFTN_CheckInvoiceLink(short specHeadChannel, short invoiceHeadChannel, short& status);

}  // namespace vek
