/*
 * Opens the file on the caller's channel and hands back the status.
 */
#include "records/QEM/QEM_KPRN.h"

#include "frame/BTROPASS.h"

namespace vek {

void QEM_KPRN_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-KPRN.BTR", channel, status); }

}  // namespace vek
