#pragma once
// The look-ups of the invoice print run: the customer's e-invoice codes and language, and
// the code, dimension and article records the printed rows and the e-invoice rows take their
// texts and numbers from. Each reader reads get-equal without lock on its fixed channel and
// leaves what it found unpacked.
namespace vek {

// The channels the print run opens its text, code and article files on.
constexpr short kPrintSpecSumChannel = 19;    // QEM-LSSP
constexpr short kPrintTextChannel = 28;       // MOF-TEXT, the labels of the page
constexpr short kPrintQualityChannel = 14;    // WUT-KTKD
constexpr short kPrintExecutionChannel = 15;  // WUT-UFKD
constexpr short kPrintVariantChannel = 16;    // WUT-VAKD
constexpr short kPrintMoistureChannel = 17;   // WUT-FTKD
constexpr short kPrintDimensionChannel = 21;  // WUT-DSNA
constexpr short kPrintArticleChannel = 22;    // DUQ-ATKL
constexpr short kPrintIdentityChannel = 23;   // DUQ-AVID

// Normalises the customer's e-invoice codes (YafKund()), shows its language in LblSpkod and
// its e-invoice flag in LblEkod (checked and coloured as J/N); language number: the language
// code's value (blank 0); copy number 0.
void VEK00604_ShowCustomerCodes(short& languageNumber, short& copyNumber);

// The codes of the current invoice spec-sum line (QemFtsp()). A missing quality, execution
// or moisture code: the record layer's message and status 1. A missing variant (the last two
// characters of the execution): the variant record blank, no message, status 0.
void VEK00604_ReadQualityCode(short& status);
void VEK00604_ReadExecutionCode(short& status);
void VEK00604_ReadVariantCode(short& status);
void VEK00604_ReadMoistureCode(short& status);
// The dimension of the delivery sum (QemLssp()): species, quality, execution, actual
// thickness and width. Missing: message, record blank, status 1.
void VEK00604_ReadDimension(short& status);
// The article and its identity of the current invoice article line (QemFtap()); missing: the
// record blank (the identity after the key-missing message). An article line without
// identity reads no identity and only blanks the identity's name.
void VEK00604_FetchArticle();
void VEK00604_FetchArticleIdentity();

}  // namespace vek
