#pragma once
// Writes the specification-contract link of the current specification head: the record
// that keeps which contract and call-off the specification belongs to and its certification
// as it stood at the save or print.
#include <QString>

namespace vek {

// key := company of the running program + "S" + contract part + specification number (16).
// The contract part is the head's contract number when its value is not 0, else six blanks,
// and then the head's call-off number is blanked in memory too. The call-off part (the
// call-off number when its value is not 0, else three blanks) is held for the fill.
void QEMXLSKA_BuildKey(QString& key);

// Call-off part, certification and active flag of the head, the user's signature and the
// program's date stamp into positions 17 to 33 of QemLska().
void QEMXLSKA_FillRecord();

// On the channel (QEM-LSKA.BTR): normalises the head's certification in memory, reads the
// link by its key with lock and updates it, or inserts it when it is missing. Status 0
// done, 1 the write failed (the frame has reported why).
void QEMXLSKA_WriteSpecContractLink(short channel, short& status);

// On the channel (QEM-LSKA.BTR): deletes the link of the current specification head (key as
// QEMXLSKA_BuildKey) when it exists. Status 0 deleted, 1 missing (no message) or the delete
// failed (reported). A specification without a link is deleted all the same.
void QEMXLSKA_DeleteRecord(short channel, short& status);

}  // namespace vek
