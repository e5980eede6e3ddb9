#pragma once
// Keeps the delivered quantity and package count of a contract position, and of its call-off
// position, in step with the packages linked to contract deliveries: "+" when a package is
// linked, "-" when it leaves. The position is the one of the unpacked specification position
// (QemLspd()); whether call-offs count comes from the unpacked contract head (QemKthd()).
#include <QString>

namespace vek {

// Reads the contract position with lock on its channel (QEM-KTPD.BTR), applies the package and
// updates it; when the contract head's 928:1 is "J" the call-off position follows on the second
// channel (QEM-ARPD.BTR). A missing contract position gives its level-2 message, the record
// cleared in memory and status 1; nothing is written. A unit outside ST, LM, M2, M3 and PK gives
// the unit message and status 1, nothing written. Status 0 done, 1 failed, 2 [AvBryt] in a lock
// wait. The record modules hold the written records afterwards.
void QEMXKAPD_UpdateContractPosition(short contractChannel, short callOffChannel, const QString& sign,
                                     const QString& quantity, const QString& unit, short& status);
// The call-off position alone (missing: the frame's key message, status 1).
void QEMXKAPD_UpdateCallOffPosition(short callOffChannel, const QString& sign, const QString& quantity,
                                    const QString& unit, short& status);
// The package applied to the unpacked records only (no file access): quantity and count never
// below zero, a count that outgrows its field stays at its largest value (99999, 999).
void QEMXKAPD_ApplyToContractFields(const QString& sign, const QString& quantity, const QString& unit);
void QEMXKAPD_ApplyToCallOffFields(const QString& sign, const QString& quantity, const QString& unit);

}  // namespace vek
