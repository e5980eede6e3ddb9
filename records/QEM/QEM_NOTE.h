#pragma once
// The invoice note file \QEM\QEM-NOTE.BTR: one note per invoice, key company code + "F" +
// invoice number (10). The suite only opens it and deletes an invoice's note with the
// invoice; the rest of the record is not the suite's.
namespace vek {

constexpr int kNoteKeyLength = 10;

// Opens <data drive>\<data folder>\QEM\QEM-NOTE.BTR on the channel: status 0 open, else 1.
void QEM_NOTE_Open(short channel, short& status);

}  // namespace vek
