#pragma once
// Keeps the specification-by-customer index in step with the delivery-specification heads:
// the entry of the current head (QemLshd(), company of the running program) is added when
// the specification is saved and removed when it is deleted. An existing entry is never
// rewritten; a missing one is no failure.
#include <QString>

namespace vek {

// On the channel (QEM-LSKI.BTR): inserts the entry with the user's signature and today's
// date unless it exists. Status 0 written or already there, 1 the insert failed (reported).
void QEMXLSKI_WriteIndex(short channel, short& status);
// On the channel (QEM-LSKI.BTR): deletes the entry when it exists. Status 0 deleted, 1
// missing (no message) or the delete failed (reported).
void QEMXLSKI_DeleteIndex(short channel, short& status);

}  // namespace vek
