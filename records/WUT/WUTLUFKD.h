#pragma once
// The name of an execution code by language, read from \WUT\WUT-UFKD.BTR.
#include <QString>

namespace vek {

// Checks that the channel holds WUT-UFKD.BTR (else the program stops). The codes come back
// in key form: the species cut to the company's species length, upper case, blank-padded;
// the execution code cut to its length, blanks removed, upper case, "0"-padded on the left
// ("12" is "00012"). A language outside 0-9 comes back as 0. Reads company + species +
// execution code without a lock and without messages. Found: WUT_UFKD_Unpack and the
// 25-character name of the language, untrimmed. Missing: "SAKNAS", and WutUfkd() keeps
// the code read before (whoever uses it compares species and code first).
void WUTLUFKD_ReadExecutionName(short channel, QString& speciesCode, QString& executionCode, QString& name,
                                short& language);

}  // namespace vek
