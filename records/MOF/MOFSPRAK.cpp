/*
 * Turns a three-character text key into the printed text of one language, or into a message and
 * status 1. The parameters are checked before anything is read; the record found is unpacked into
 * MofText(), and the text of the language then replaces the caller's key.
 */
#include "records/MOF/MOFSPRAK.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "platform/Numbers.h"
#include "records/MOF/MOF_TEXT.h"

namespace vek {

void MOFSPRAK_ReadText(short channel, QString& textKey, short languageCode, short& status) {
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-TEXT.BTR")) {
    status = 1;
    return;
  }
  const QString& pb = Frame().paragraphBreak;
  if (languageCode < 0 || languageCode > 9 || textKey.size() != 3) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Modulen MOFSPRÅK för TEXTER mot SPRÅK får FELAKTIG parameter!") + pb +
                             "Nyckel: " + textKey + pb + QString::fromUtf8("Språk:") + Str(languageCode),
                         3);
    status = 1;
    return;
  }
  // The key is cut up before the read because success overwrites it: "F12" gives group "F1",
  // number "2" and program MOF-T03.
  const QString group = textKey.left(2);
  const QString number = textKey.mid(2, 1);
  const QString program = group.startsWith('F') ? "MOF-T03" : "MOF-T02";

  short result = 1;
  BTRSUBIO_Read(textKey, channel, 0, 0, result);
  status = result;
  QString text;
  if (result != 0) {
    text = QString::fromUtf8("För LÄSNING finns EJ avsett TEXT-nummer ") + number + " registrerat!";
  } else {
    MOF_TEXT_Unpack();
    // A blank text leaves textKey empty here, so the message below relies on the group and number
    // kept above.
    textKey = TrimRightBlanks(MOF_TEXT_LanguageText(MofText(), languageCode));
    if (!textKey.isEmpty()) return;
    text = QString::fromUtf8("För LÄSNING är TEXT-nummer ") + number + " endast BLANKT angivet!";
  }
  AUTOMORE_ShowMessage(text + pb + "Utför REGISTRERING via " + program + "-0" + group + " programmet!" + pb +
                           QString::fromUtf8("Språk:") + Str(languageCode),
                       2);
  status = 1;
}

}  // namespace vek
