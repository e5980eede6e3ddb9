#pragma once
// Recording a number in the number series that the company's systems share.
#include <QString>

namespace vek {

// Channel holds YAF-NMMR.BTR. The entry company + kind + number is read with its lock and
// given the current customer record's customer (YAF_KUND); a new entry also gets the system
// code, the flag, the user's signature and today's date, an existing one keeps its own.
// Status 0 written (and unpacked again), 1 not (the frame has said why).
void YAFSNMMR_StoreNumber(short channel, const QString& kind, const QString& number, const QString& systemCode,
                          const QString& flag, short& status);

}  // namespace vek
