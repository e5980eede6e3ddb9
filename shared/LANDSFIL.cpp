/*
 * Loads the language file into the one LanguageState record and words the messages for a record
 * whose language code is outside the list. The highest permitted code follows from the number of
 * lines read, so LANDSFIL_ReadLanguages has to run before the second message can name the right
 * range.
 */
#include "shared/LANDSFIL.h"

#include "frame/AUTOMORE.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/OPENFILE.h"
#include "platform/CodePage.h"
#include "records/ProgramRecord.h"
#include "shared/FILDATAT.h"

namespace vek {
namespace {

constexpr int kFileNumber = 1;

}  // namespace

LanguageState& Languages() { return ProgramRecord<LanguageState>(); }

void LANDSFIL_ReadLanguages(short& status) {
  AUTOMORE_LockFocusTexts();
  const QString path = DiskUnit().settingsDrive + "\\WINNOLT\\SYSTEM\\LANGUAGE.DAT";
  LanguageState& l = Languages();
  // Emptied before the file is looked for, so a missing or unopened file leaves highest code 0 and
  // no texts of an earlier read.
  l = LanguageState();

  FILDATAT_GetFileDates(path, status);
  if (status == 2) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Avsedda SPRÅK skall REGISTRERAS via SPRÅKEN i TAV-menyn!") +
                             Frame().paragraphBreak + "Filen '" + path + "' saknas!",
                         2);
    OPENFILE_Close(kFileNumber);
    return;
  }
  OPENFILE_OpenRead(kFileNumber, path, status);
  if (status != 0) return;

  while (!OPENFILE_AtEnd(kFileNumber)) {
    QString line;
    if (!OPENFILE_ReadLine(kFileNumber, line)) {
      OPENFILE_ReportReadError(path, "LANGUAGE", status);
      OPENFILE_Close(kFileNumber);
      // Lines already taken are dropped again; a half-read list would otherwise pass for a
      // complete, shorter one.
      l = LanguageState();
      return;
    }
    // Ten codes at most: further lines have no code to belong to.
    if (l.lineCount < static_cast<short>(l.table.size())) l.table[l.lineCount++] = UpperCase(line).remove(QChar(' '));
    AUTOMORE_DoEvents();
  }
  // Codes count from 0: three lines give highest code 2, and the message then offers 0-2. An empty
  // file keeps 0 instead of becoming -1.
  if (l.lineCount > 0) l.highestCode = l.lineCount - 1;
  l.highestCodeText = QString::number(l.highestCode);
  OPENFILE_Close(kFileNumber);
  status = 0;
}

void LANDSFIL_ReportBadLanguageCode(const QString& identity, const QString& systemCode, const QString& entityWord,
                                    const QString& languageCode) {
  const QString& pb = Frame().paragraphBreak;
  AUTOMORE_ShowMessage(QString::fromUtf8("Läst ") + entityWord + "-identitet '" + identity +
                           QString::fromUtf8("' har EJ tillåten SPRÅK-kod!") + pb + QString::fromUtf8("SPRÅK-kod: ") +
                           languageCode,
                       2);
  // The last character is the whole code, since ten table slots hold the highest code to 9.
  AUTOMORE_ShowMessage(QString::fromUtf8("Avbryt BEARBETNINGEN och ÄNDRA dess KOD för SPRÅKET via ") + systemCode +
                           "-V02 programmet!" + pb + QString::fromUtf8("Tillåtna SPRÅK-koder: 0-") +
                           Languages().highestCodeText.right(1),
                       2);
}

}  // namespace vek
