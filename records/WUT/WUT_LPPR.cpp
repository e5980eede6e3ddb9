/*
 * Hands the file name to the shared open routine; nothing is unpacked.
 */
#include "records/WUT/WUT_LPPR.h"

#include "frame/BTROPASS.h"

namespace vek {

void WUT_LPPR_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\WUT\\WUT-LPPR.BTR", channel, status); }

}  // namespace vek
