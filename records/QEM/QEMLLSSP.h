#pragma once
// The delivery-specification sum behind an invoice spec-sum line.
namespace vek {

// Reads the DeliverySpecSumRecord (QemLssp()) of the unpacked invoice spec-sum line
// (QemFtsp()) of the invoice (QemFthd() 11:6 the specification) on the channel, which must
// hold QEM-LSSP.BTR. The length part follows the sums' length rule of the customer and the
// company; a slot number with no slot sets the line's slot 239:2 in memory. Status 0 found
// and unpacked, 1 not found (after the record layer's key-missing message).
void QEMLLSSP_ReadSpecSum(short channel, short& status);

}  // namespace vek
