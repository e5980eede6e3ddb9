#pragma once
// The file \QEM\QEM-KPRN.BTR, whose layout the suite does not keep: the linking programs open
// it and read nothing. The demo workstation creates it with 128-character records, key 1:34.
namespace vek {

constexpr int kQemKprnRecordLength = 128;
constexpr int kQemKprnKeyLength = 34;

// Opens <data drive>\<data folder>\QEM\QEM-KPRN.BTR on the channel: status 0 open, else 1.
void QEM_KPRN_Open(short channel, short& status);

}  // namespace vek
