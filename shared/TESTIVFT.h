#pragma once
// The from/to check of an interval keyed in two fields: the texts compare by character, so
// "10" is above "09" and also "9" above "10".
#include <QString>

namespace vek {

// Status 0: accepted (both empty, or from not above to); 1: from above to, after the level-2
// message. The focus-text lock is as it was before the call.
void TESTIVFT_CheckInterval(const QString& from, const QString& to, short& status);
// The level-2 message for a refused interval, with the reason after an empty line.
void TESTIVFT_CheckIntervalValue(const QString& from, const QString& to, const QString& reason);

}  // namespace vek
