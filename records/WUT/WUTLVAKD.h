#pragma once
// The name of a variant code by language, read from \WUT\WUT-VAKD.BTR.
#include <QString>

namespace vek {

// Checks that the channel holds WUT-VAKD.BTR (else the program stops). The variant switch of
// the execution code in memory (WutUfkd() 450) becomes "N" unless J/N; while it is "N"
// nothing is read and every argument stays as passed. Otherwise the code comes back cut to
// the company's variant length, upper case and "0"-padded on the left (blanks inside kept:
// "7" is "07"), a language outside 0-9 as 0; company + code is read without a lock and
// without messages. Found: WUT_VAKD_Unpack and the 12-character name, untrimmed. Missing:
// WUT_VAKD_Clear and "SAKNAS".
void WUTLVAKD_ReadVariantName(short channel, QString& variantCode, QString& name, short& language);

}  // namespace vek
