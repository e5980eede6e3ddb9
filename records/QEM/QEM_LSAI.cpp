/*
 * Opens the data file on the caller's channel, nothing more.
 */
#include "records/QEM/QEM_LSAI.h"

#include "frame/BTROPASS.h"

namespace vek {

void QEM_LSAI_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\QEM\\QEM-LSAI.BTR", channel, status); }

}  // namespace vek
