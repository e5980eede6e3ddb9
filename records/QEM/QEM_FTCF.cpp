/*
 * Only opens the file, handing the caller's channel and status on.
 */
#include "records/QEM/QEM_FTCF.h"

#include "frame/BTROPASS.h"

namespace vek {

void QEM_FTCF_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-FTCF.BTR", channel, status); }

}  // namespace vek
