/*
 * Opens the WUT-VPPR.BTR file on the caller's channel and returns the status.
 */
#include "records/WUT/WUT_VPPR.h"

#include "frame/BTROPASS.h"

namespace vek {

void WUT_VPPR_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\WUT\\WUT-VPPR.BTR", channel, status); }

}  // namespace vek
