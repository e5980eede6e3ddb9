#pragma once
// Registering the current package of a store as bound to its customer (QEM-KIPR.BTR). The package is the store's record in memory.
#include <QString>

namespace vek {

// Creates or updates the record of the package (read with lock, no message): product and
// link fields from the package, specification and link date blank when the specification
// is 0, the creation stamp only on a new record. Status 0 written; 1 a wrong store letter
// or a failed write (after the record layer's message).
void QEMSKIPR_RegisterPackage(short channel, const QString& store, short& status);
// hand-over company + the package's customer (20) + package company + store + package +
// suffix. A store other than M, F or H: the support report and status 1.
void QEMSKIPR_BuildKey(QString& key, const QString& store, short& status);
// Product and link fields of QemKipr() from the intermediate, finished or planing store.
void QEMSKIPR_TakeMlFields();
void QEMSKIPR_TakeFlFields();
void QEMSKIPR_TakeHlFields();

}  // namespace vek
