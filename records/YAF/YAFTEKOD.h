#pragma once
// The e-invoice codes of a customer, made consistent in memory before a print or an upload.
namespace vek {

// Normalises the e-invoice codes of the unpacked customer (YafKund()); nothing is written.
// 409 and 348 become "N" unless "J"; a customer without e-invoice gets "N" in 410, 416 and
// 461; an e-invoice customer gets type "H", article code "A" unless "V" or "G" and buyer
// code "G" unless "O" or "G". Status always 0.
void YAFTEKOD_DefaultEInvoiceCodes(short& status);

}  // namespace vek
