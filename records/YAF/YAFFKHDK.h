#pragma once
// Is an invoice or credit-note number still free in the customer ledger's heads?
#include <QString>

namespace vek {

// Channel holds YAF-FKHD.BTR; kind "F" invoice or "K" credit note; number 6 digits.
// Status 0 free: the ledger has no head under company + kind + number. Status 1 taken
// (the head's customer, date and signature shown at level 2), a wrong kind (level 3), or
// a read that failed otherwise than "not found" (reported by the frame): a number is
// never taken for free on a read that could not look.
void YAFFKHDK_CheckNumberUnused(short channel, const QString& kind, const QString& number, short& status);

}  // namespace vek
