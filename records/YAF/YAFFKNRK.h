#pragma once
// Is an invoice, credit-note or interest-invoice number still free in the number series
// that the systems of the company share?
#include <QString>

namespace vek {

// Channel holds YAF-NMMR.BTR; kind "F", "K" or "R"; number 6 digits. Status 0 free: no
// series entry under company + kind + number. Status 1 taken (the entry's customer, date,
// system and signature shown at level 2), a wrong kind (level 3), or a read that failed
// otherwise than "not found" (reported by the frame).
void YAFFKNRK_CheckNumberUnused(short channel, const QString& kind, const QString& number, short& status);

}  // namespace vek
