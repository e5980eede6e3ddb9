/*
 * Reads shipping codes through the shared call block and unpacks a record found into MofData().
 * One function fetches an exact code and reports a missing one, the other steps silently to the
 * next code of the same type.
 */
#include "records/MOF/READMOFS.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRCHANL.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "records/MOF/MOF_DATA.h"

namespace vek {
namespace {

// Works on a copy and makes blanks visible: "A " is shown as "A" and a middle dot.
QString Dotted(const QString& text) { return QString(text).replace(QChar(' '), QChar(0xB7)); }

}  // namespace

void READMOFS_ReadCode(short channel, const QString& codeType, const QString& code, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-DATA.BTR")) return;
  RecordCallBlock& cb = CallBlock();
  cb.key = codeType + code;
  cb.channel = channel;
  // Paired with the resume at the end; both branches below run on to it.
  AUTOMORE_SuspendFocusTexts();
  cb.operation = 5;  // get equal, no lock
  cb.messageFlag = 0;  // the reader says itself what is missing
  // The call returns its result in cb.operation, overwriting the operation code, so the code must
  // be set again before each call.
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  if (cb.operation == 0) {
    MOF_DATA_Unpack();
    status = 0;
  } else {
    AUTOMORE_ShowMessage(QString::fromUtf8("Angiven VERKSAMHETS-kod '") + Dotted(code) + QString::fromUtf8("' för '") +
                             Dotted(codeType) + QString::fromUtf8("' finns EJ och MÅSTE registreras!") +
                             Frame().paragraphBreak +
                             QString::fromUtf8("Skall REGISTRERAS via PROGRAM för VÅRD i MOF-systemet!"),
                         2);
    MOF_DATA_Clear();
    status = 1;
  }
  AUTOMORE_ResumeFocusTexts();
}

void READMOFS_ReadNextCode(short channel, const QString& codeType, QString& code, short& status) {
  status = 1;
  if (!BTRWRARD_CheckChannelFile(channel, "MOF-DATA.BTR")) return;
  RecordCallBlock& cb = CallBlock();
  cb.key = codeType + code;
  cb.channel = channel;
  cb.operation = 8;  // get greater, no lock
  cb.messageFlag = 0;
  BTRWRARD_KeyedCall(cb.key, cb.operation, cb.channel, cb.messageFlag);
  // The read goes by key order alone and can run into the next code type, which ends the walk.
  // After "VKNO" a record "VKSE" gives code "SE", while one that does not begin with "VK" gives
  // status 1 and leaves code unchanged.
  if (cb.operation != 0 || !cb.key.startsWith(codeType)) return;
  // The key is exactly type + code: the code follows the type.
  code = Fit(cb.key.mid(codeType.size()), code.size());
  MOF_DATA_Unpack();
  status = 0;
}

}  // namespace vek
