/*
 * Runs record-module opens in table order and turns whatever nonzero status one leaves into 1;
 * files opened before a failure are left open for the caller.
 */
#include "frame/ChannelOpen.h"

namespace vek {

void OpenChannels(std::span<const ChannelFile> files, short& status) {
  status = 0;
  for (const ChannelFile& f : files) {
    f.open(f.channel, status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
}

void OpenChannels(std::span<const ChannelOpenCall> opens, short& status) {
  status = 0;
  short channel = 1;
  for (ChannelOpenCall open : opens) {
    open(channel++, status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
}

}  // namespace vek
