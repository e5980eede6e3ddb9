#pragma once
// Stock movements of an article: a quantity added to or taken from one of the article's
// five stock quantities, and of its identity when the article keeps identities, with the
// movement counter beside it counted up or down. Linked by the programs that write or
// delete invoice article lines.
#include <QString>

namespace vek {

// Quantity types: 0 only the counters 441:4 / 306:4; 1 the stock 317:10 / 181:10 without a
// counter; 2 to 5 the quantities 339, 349, 359, 369 / 193, 203, 213, 223 with the counters
// 379, 383, 387, 391 / 290, 294, 298, 302. Sign "+" or "-".
//
// The article (DUQ-ATKL.BTR on the article channel) is read with a lock, changed and
// written, and only then its identity (DUQ-AVID.BTR on the identity channel): one lock at a
// time. Status 0 done (also for a zero quantity, when nothing is read), 1 refused or failed.
// When the identity cannot be read or written after the article was, the movement is taken
// back from the article (read again with its lock, never an old image written over other
// workstations' movements), so the two never disagree; the status is then 1.
// Group and code come back normalised to 5 and 20 characters (company article key
// lengths, upper case), the identity to 5 when the identity step ran.
void DUQDLALS_UpdateStock(QString& quantity, QString& articleGroup, QString& articleCode, QString& articleIdentity,
                          QString& sign, short& quantityType, short& articleChannel, short& identityChannel,
                          short& status);

}  // namespace vek
