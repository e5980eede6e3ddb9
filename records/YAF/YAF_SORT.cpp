/*
 * Supplies the path under which the customer sort file is opened on a channel.
 */
#include "records/YAF/YAF_SORT.h"

#include "frame/BTROPASS.h"

namespace vek {

void YAF_SORT_Open(short channel, short& status) { BTROPASS_OpenRecordFile("\\YAF\\YAF-SORT.BTR", channel, status); }

}  // namespace vek
