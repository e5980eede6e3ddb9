#pragma once
// The second half of the company record module: the six composite fields of
// CompanyRecord (213:10, 223:24, 247:31, 278:20, 303:41, 344:22) and their 49 sub-fields.
namespace vek {

// Cuts the six composite fields into their sub-fields.
void SYS_FPFK_Unpack();
// Writes the sub-fields back into their composite fields (before SYS_FRTG's pack).
void SYS_FPFK_Pack();

}  // namespace vek
