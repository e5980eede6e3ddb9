#pragma once
// Registering the current package of a store under its customer (QEM-KIPN.BTR), with the
// flags the delivery print and the invoicing read.
#include <QString>

namespace vek {

// Creates or updates the record of the package (read with lock, no message): the package's
// fields, then the flags: a specification with 102 "J" sets 101 "J"; no specification
// blanks specification, date and note and sets 95, 101 and 102 "N"; a note above 0 fills
// the first delivery date once and sets 95 "J", otherwise 87 blank and 95 "N"; 101 and 102
// outside J/N become "N", 99 outside L/P "N", 105 outside K/P "P" with an order and 489
// above 0, else "K". The creation stamp only on a new record. Status 0 written; 1 a wrong
// store letter or a failed write.
void QEMSKIPN_RegisterPackage(short channel, const QString& store, short& status);
// hand-over company + the package's customer (20) + store + suffix + package. A store
// other than M, F or H: the support report and status 1.
void QEMSKIPN_BuildKey(QString& key, const QString& store, short& status);
void QEMSKIPN_TakeMlFields();
void QEMSKIPN_TakeFlFields();
void QEMSKIPN_TakeHlFields();

}  // namespace vek
