#pragma once
// The check of an execution code just read: every switch, digit and unit of WutUfkd()
// into its allowed form, in memory only, without messages (the file is never written).
namespace vek {

// Values are compared by character code: a lower-case letter is not its capital, and a
// field with a leading blank lies below any digit. The digit at 487 is kept within "0" and
// the company's highest logo code (215; "0" without product codes or company).
void WUTTUFKD_NormaliseExecutionCode();

}  // namespace vek
