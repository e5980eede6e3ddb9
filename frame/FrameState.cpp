#include "frame/FrameState.h"

#include "frame/DISKUNIT.h"
#include "frame/LINKAREA.h"
#include "frame/PROGLOAD.h"

namespace vek {

FrameState& Frame() {
  static FrameState state;
  return state;
}

void ResetFrameState() {
  Frame() = FrameState();
  DiskUnit() = DiskUnitSettings();
  LinkArea() = LinkAreaRecord();
  ProgLoad() = ProgLoadState();
}

}  // namespace vek
