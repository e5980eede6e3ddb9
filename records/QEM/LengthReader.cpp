#include "records/QEM/LengthReader.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"

namespace vek {

void ReadLengthRecord(short channel, const QString& key, short readType, const QString& fileName,
                      void (*unpack)(), void (*clear)(), short& found) {
  if (!BTRWRARD_CheckChannelFile(channel, fileName)) return;
  // The front end leaves the result alone while a function is being aborted: start from
  // "not found" so that such a read counts as one.
  short result = 1;
  BTRSUBIO_Read(key, channel, readType, 0, result);
  if (result == 0) {
    unpack();
    found = 2;
  } else {
    clear();
    found = 1;
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
