#pragma once
// The records of one program's sort prefix in the print sort work file: where they start,
// and their deletion before and after a print run.
#include <QString>

namespace vek {

// Company code (3) and user signature (4) of the hand-over record and the program's own
// name (8): the 15 characters that begin every key of this program's sort records.
QString BORTSORT_SortPrefix();

// Clears the abort flag; key := the sort prefix and blanks up to the key length (80). A
// get greater from it finds the prefix's first record.
void BORTSORT_StartKey(QString& key);

// Deletes every record of the sort prefix on the channel (SYS-SORT.BTR), counting them in
// the main form's LblAntal. Status 0 done (nothing of the prefix left); 1 stopped by
// [AvBryt], by a failed delete (the abort flag then stays on, so the caller's following
// record steps are skipped) or by a failed read.
void BORTSORT_DeleteSortRecords(short channel, short& status);

}  // namespace vek
