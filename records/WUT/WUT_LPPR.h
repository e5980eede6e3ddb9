#pragma once
// The file \WUT\WUT-LPPR.BTR, whose layout the suite does not keep: the linking programs open
// it and read nothing. The demo workstation creates it with 128-character records, key 1:25.
namespace vek {

constexpr int kWutLpprRecordLength = 128;
constexpr int kWutLpprKeyLength = 25;

// Opens <data drive>\<data folder>\WUT\WUT-LPPR.BTR on the channel: status 0 open, else 1.
void WUT_LPPR_Open(short channel, short& status);

}  // namespace vek
