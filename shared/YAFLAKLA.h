#pragma once
// The pick list of a customer's registered delivery addresses: the combo box CboLadr of the
// main form filled with the address numbers in key order (the count in LblIndex), and a
// chosen address read.
#include <QString>

namespace vek {

// Channel holds YAF-ADRS.BTR. The key parts are normalised in place. A second fill for the
// same customer after one that found addresses reads nothing and gives the same count. None:
// the list disabled, light red, and the level-2 message.
void YAFLAKLA_FillAddressList(short channel, QString& country, QString& group, QString& identity, int& count);
// readType as for a record read (0 plain, 1 lock, 2 lock with [AvBryt]). Status 0 found (the
// list text the 9-character number), 1 missing (key message) or failed, 2 given up; the list
// text empty on any failure. The focus texts stay locked: the caller clears them.
void YAFLAKLA_ReadAddress(short channel, short readType, QString& country, QString& group, QString& identity,
                          const QString& addressNumber, short& status);
void YAFLAKLA_NormaliseCustomerKey(QString& country, QString& group, QString& identity);

}  // namespace vek
