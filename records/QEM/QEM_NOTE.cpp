#include "records/QEM/QEM_NOTE.h"

#include "frame/BTROPASS.h"

namespace vek {

void QEM_NOTE_Open(short channel, short& status) {
  BTROPASS_OpenRecordFile("\\QEM\\QEM-NOTE.BTR", channel, status);
}

}  // namespace vek
