#pragma once
// Reading a customer rewrites it in its normal form, so that every program sees only the
// values it knows.
namespace vek {

// Reads the customer of CallBlock().key on the channel (YAF-KUND.BTR) with lock and the
// frame's not-found message, normalises it and updates it. Status 0 done; 1 not found, not
// read or not written (the frame has reported why). After a good update YafKund() holds the
// record as stored and the channel's last-read key is its key.
void YAFTKUND_RefreshCustomer(short channel, short& status);

// The value rules on YafKund() as unpacked, in their fixed order (later rules read what
// earlier ones left), with the company record as the company reader left it. Fields it does
// not name keep what was read.
void YAFTKUND_NormaliseCustomer();

}  // namespace vek
