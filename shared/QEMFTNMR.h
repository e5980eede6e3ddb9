#pragma once
// The number of a new customer or contract invoice: the one procedure both invoicing
// programs call before they create an invoice head. One series per company: the company
// record's invoice counter (253:6) holds the last number given out, and a number must be
// free in the invoice heads, the customer ledger's heads and the shared number series.
#include <QString>
#include <functional>

namespace vek {

// Channels: the company record (SYS-FRTG.BTR), the invoice heads (QEM-FTHD.BTR), the ledger
// heads (YAF-FKHD.BTR) and the number series (YAF-NMMR.BTR), all open.
//
// number blank: the company record is read with its lock, the counter + 1 (999999 is followed
// by 000001) is proposed through show and asked about ("Skall DATA-posten ... FAKTURA"); on
// [Ja] it is written back as the counter before anything else, so that no other
// workstation is given it. [Nej] writes nothing and releases the lock.
// number typed: zero-filled to 6. A number no head holds is asked about the same way, with
// a warning first when it lies above counter + 1; the counter is not changed.
//
// Status 0: number is new and free everywhere and the user wants it; the caller creates the
// head. 1: it is not to be used (answered [Nej], taken, or a failure the frame reported);
// the caller goes back to the number entry. 2: a typed number of an existing invoice head,
// which the caller takes up (proposed numbers never give 2: an existing head is reported).
void QEMFTNMR_AllocateInvoiceNumber(short companyChannel, short headChannel, short ledgerChannel,
                                    short seriesChannel, QString& number, short& status,
                                    const std::function<void(const QString&)>& show = {});

}  // namespace vek
