#pragma once
// One printed text by text key and language, from MOF-TEXT.
#include <QString>

namespace vek {

// The text key is group (2) + number (1) on entry; on success it receives the language's
// text (0 to 9) without trailing blanks, status 0. Status 1 after a message: a bad key or
// language (level 3, nothing read), a text not registered (level 2, the key kept), or a
// text registered blank for the language (level 2). The channel holds MOF-TEXT.BTR.
void MOFSPRAK_ReadText(short channel, QString& textKey, short languageCode, short& status);

}  // namespace vek
