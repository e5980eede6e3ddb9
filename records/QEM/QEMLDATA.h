#pragma once
// The reader of the marking texts of a language.
#include <QString>

namespace vek {

// Reads the marking texts of the hand-over company in the language (one character) on the
// channel (QEM-DATA.BTR, opened by QEM_DATA_Open) into QemData(). Status 0 found; 1 not
// registered: the level-2 message naming the language, and every field blank.
void QEMLDATA_ReadMarkingTexts(short channel, const QString& languageCode, short& status);

}  // namespace vek
