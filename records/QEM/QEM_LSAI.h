#pragma once
// \QEM\QEM-LSAI.BTR: a data file the contract-side specification program keeps open for its
// whole run without reading or writing it; only that it opens matters.
namespace vek {

// Its records are never read here; these are the lengths the demo workstation and the tests
// create it with.
constexpr int kQemLsaiRecordLength = 506;
constexpr int kQemLsaiKeyLength = 27;

// Opens <data drive>\<data folder>\QEM\QEM-LSAI.BTR on the channel: status 0 open, else 1
// (after the frame's open message).
void QEM_LSAI_Open(short channel, short& status);

}  // namespace vek
