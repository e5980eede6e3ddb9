#pragma once
// One shipping code of a code type, with the message for a code not registered.
#include <QString>

namespace vek {

// Reads code type + code (together at most four characters) on the channel (MOF-DATA.BTR,
// opened by MOF_DATA_Open) into MofData(): status 0. Not registered: the level-2 message
// with blanks of code and type shown as middle dots, every field blank, status 1.
void READMOFS_ReadCode(short channel, const QString& codeType, const QString& code, short& status);
// The next code of the code type after code (in/out, as many characters as it has), no lock,
// no message: status 0 with the code found and MofData() unpacked; 1 when no further record
// of the type follows.
void READMOFS_ReadNextCode(short channel, const QString& codeType, QString& code, short& status);

}  // namespace vek
