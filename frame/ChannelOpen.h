#pragma once
// A program's record files opened from one table of channels and record-module opens.
//
//   static const ChannelFile files[] = {{kCompanyChannel, SYS_FRTG_Open}, {kHeadChannel, QEM_LSHD_Open}};
//   OpenChannels(files, status);
//
// or, with the files on channels 1, 2, 3... in the table's order:
//
//   static const ChannelOpenCall opens[] = {SYS_FRTG_Open, QEM_LSHD_Open};
//   OpenChannels(opens, status);
#include <span>

namespace vek {

using ChannelOpenCall = void (*)(short channel, short& status);

struct ChannelFile {
  short channel;
  ChannelOpenCall open;
};

// Opens in the table's order and stops at the first file that does not open (its open has
// reported it): status 0 when every file is open, else 1.
void OpenChannels(std::span<const ChannelFile> files, short& status);
void OpenChannels(std::span<const ChannelOpenCall> opens, short& status);

}  // namespace vek
