#pragma once
// A customer invoice noted on the production-order head it was made from.
#include <QString>

namespace vek {

// Channel holds WUT-POHD.BTR. Reads company + "P" + order number with its lock (a missing
// or unreadable head is reported by the frame: status 1), puts the invoice number into
// 445:6 and today's date into 451:8, and writes the head back with every other character
// as it was read. Status 0 written (and unpacked again), 1 not: the invoice's save stops.
void WUTXPOHD_NoteInvoice(short channel, const QString& orderNumber, const QString& invoiceNumber, short& status);

}  // namespace vek
