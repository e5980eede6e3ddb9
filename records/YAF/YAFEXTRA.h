#pragma once
// The customer extra record as the programs see it: read with the customer, normalised and
// written back, or, for a customer without one, defaults that stand in for it.
#include <QString>

namespace vek {

struct CustomerExtraLookup {
  QString extraRecordFound = "N";  // "J" the customer has an extra record, "N" defaults stand in
};

// The extra-record state of this program.
CustomerExtraLookup& YafExtra();

// Reads the extra record of CallBlock().key (the customer's key) on the channel
// (YAF-XTRA.BTR) with lock, normalises it into YafXtra() and updates it; status 0 done, 1
// the update failed. A customer without extra record (the engine's "not found") gets the
// defaults with status 0, and nothing is written. Any other failed read is status 1, after
// the frame's report, and leaves YafXtra() as it was.
void YAFEXTRA_ReadExtra(short channel, short& status);

// The value rules on YafXtra() as unpacked; marks the extra record found.
void YAFEXTRA_NormaliseExtra();

// The default flags: 232, 233, 234, 47, 55, 235, 236, 57, 56, 237, 48, 239 "N"; 238, 240 "0".
void YAFEXTRA_DefaultFlags();

}  // namespace vek
