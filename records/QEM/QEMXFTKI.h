#pragma once
// The customer invoice index entry of the invoice head that QEM_FTHD holds: written when
// an invoice is saved, deleted with the invoice. The key comes from the head (company,
// customer, invoice number), never from the customer record.
namespace vek {

// Channel holds QEM-FTKI.BTR. An existing entry is left as it is (unpacked); a missing one
// is inserted with the head's signature (988:4) and date of last change (992:8). Status 0
// the entry exists, 1 the insert failed (reported by the frame).
void QEMXFTKI_WriteEntry(short channel, short& status);
// Deletes the head's entry with messages: status of the delete. No entry: status 1, silent.
void QEMXFTKI_DeleteEntry(short channel, short& status);

}  // namespace vek
