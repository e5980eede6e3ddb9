#pragma once
// The position index check before a delivery print: the print finds a specification's
// packages only through its position index (QEM-LSPI.BTR), so before every print each
// position that has its sum record gets its index record, made anew when missing and
// refreshed from the position and the sum record when present.
#include <QString>

namespace vek {

// Walks every position of the specification head in memory (QemLshd()), all delivery notes.
// Channels: positions (QEM-LSPD.BTR), sums (QEM-LSSP.BTR), position index (QEM-LSPI.BTR);
// a wrong channel stops the program. The sum record is looked up with kind "S" when the
// head's order flag (738) is "J", else "N". A missing sum record gives the frame's not-found
// message and leaves that position alone; a recreated index record is announced before
// (level 2) and after (level 1). Status 0 done; 1 an index write failed (reported).
void QEMKLSPD_EnsureSortRecords(short positionChannel, short sumChannel, short indexChannel, short& status);

}  // namespace vek
