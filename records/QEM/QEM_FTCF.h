#pragma once
// The invoice certification file \QEM\QEM-FTCF.BTR: opened with the contract invoice
// registration's files; its records are not read or written there.
namespace vek {

// Opens <data drive>\<data folder>\QEM\QEM-FTCF.BTR on the channel: status 0 open, else 1.
void QEM_FTCF_Open(short channel, short& status);

}  // namespace vek
