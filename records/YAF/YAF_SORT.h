#pragma once
// The customer sort file \YAF\YAF-SORT.BTR: the contract invoice registration keeps it open
// with its other files; no record of it is read or written here.
namespace vek {

// Opens <data drive>\<data folder>\YAF\YAF-SORT.BTR on the channel: status 0 open, else 1.
void YAF_SORT_Open(short channel, short& status);

}  // namespace vek
