#pragma once
// The invoice certification file \QEM\QEM-FTCF.BTR: opened with the contract invoice
// registration's files. No layout of its records is used: a deleted invoice takes its
// records away by key alone (company + certification code + invoice date + "F" + invoice).
namespace vek {

constexpr int kInvoiceCertificationKeyLength = 28;

// Opens <data drive>\<data folder>\QEM\QEM-FTCF.BTR on the channel: status 0 open, else 1.
void QEM_FTCF_Open(short channel, short& status);

}  // namespace vek
