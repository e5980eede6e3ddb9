/*
 * Holds the frame's shared state and puts it back to its starting values together with the
 * settings, record and print state of other modules; registered resets run last, in the order they
 * were registered.
 */
#include "frame/FrameState.h"

#include "frame/BTRCHANL.h"
#include "frame/DISKUNIT.h"
#include "frame/LINKAREA.h"
#include "frame/PRINTSET.h"
#include "frame/PROGLOAD.h"
#include "frame/READFRTG.h"
#include "frame/SYS_DATA.h"
#include "frame/SYS_FRTG.h"

#include <vector>

namespace vek {

namespace {

// Made at first use, so a static initialiser in another source file can register before this one's
// own statics are set up.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void OnFrameReset(void (*reset)()) { Resets().push_back(reset); }

FrameState& Frame() {
  static FrameState state;
  return state;
}

void ResetFrameState() {
  Frame() = FrameState();
  DiskUnit() = DiskUnitSettings();
  LinkArea() = LinkAreaRecord();
  ProgLoad() = ProgLoadState();
  ResetPrinting();
  ResetRecordLayer();
  SysFrtg() = CompanyRecord();
  Company() = CompanySettings();
  SysData() = PrintCodeRecord();
  for (auto reset : Resets()) reset();
}

}  // namespace vek
