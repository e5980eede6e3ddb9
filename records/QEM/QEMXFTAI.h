#pragma once
// Keeps the invoice article index in step with the invoice article lines: the entry of the
// current line (QemFtap(), company of the running program) is added when the line has been
// written and removed when it has been deleted. An existing entry is never rewritten; a
// missing one is no failure.
#include <QString>

namespace vek {

// On the channel (QEM-FTAI.BTR): inserts the entry, stamped with the line's signature and
// date, unless it exists. Status 0 written or already there, 1 the insert failed (reported).
void QEMXFTAI_WriteIndex(short channel, short& status);
// On the channel (QEM-FTAI.BTR): deletes the entry when it exists. Status 0 deleted or not
// there (no message), 1 the delete failed (reported).
void QEMXFTAI_DeleteIndex(short channel, short& status);

}  // namespace vek
