#pragma once
// The workstation's language list LANGUAGE.DAT (in \WINNOLT\SYSTEM\ of the settings drive):
// one line per language code, 0 to at most 9, which fixes the language codes a record may
// carry.
#include <QString>
#include <array>

namespace vek {

struct LanguageState {
  std::array<QString, 10> table;  // slot n: line n+1, upper case, blanks removed
  short lineCount = 0;
  short highestCode = 0;          // lineCount - 1; 0 when the file is empty, missing or unreadable
  QString highestCodeText = "0";  // the highest code as text
};

LanguageState& Languages();

// Reads LANGUAGE.DAT into Languages(); lines after the tenth are ignored. Status 0 read;
// 2 missing (level-2 message, highest code 0); 1 not readable (after the file message).
void LANDSFIL_ReadLanguages(short& status);

// The two level-2 messages for a record (identity, of the system's entity) whose language
// code lies outside 0 to the highest code.
void LANDSFIL_ReportBadLanguageCode(const QString& identity, const QString& systemCode, const QString& entityWord,
                                    const QString& languageCode);

}  // namespace vek
