/*
 * Checks the address, hands one mail to a Python script and tells the user the outcome, then does
 * the same for a copy address if one is held. The shared MailState carries the data: recipient,
 * attachment and company address are in it beforehand, and MAILSEND_SendMail adds subject and text
 * before SendOnce builds the script's arguments from it. A refused recipient ends the mailing
 * before the settings are read or a script is run. The caption marked busy at the start is
 * restored on both ways out.
 */
#include "shared/MAILSEND.h"

#include <QRegularExpression>

#include "frame/AUTOMORE.h"
#include "frame/DISKUNIT.h"
#include "frame/FrameState.h"
#include "frame/Colors.h"
#include "platform/CodePage.h"
#include "platform/HostPath.h"
#include "records/ProgramRecord.h"
#include "shared/GETSETUP.h"
#include "shared/PGPYTHON.h"
#include "shared/PMLOADER.h"

namespace vek {
namespace {

constexpr quint32 kSendingBack = 0xC0FFC0;

// The blank stands where a minus sign would: 5 gives " 5", -1 gives "-1".
QString CodeText(int code) { return code >= 0 ? " " + QString::number(code) : QString::number(code); }

void Refuse(const QString& address) {
  AUTOMORE_ShowMessage(QString::fromUtf8("Avsedd ADRESS för EPOST har EJ rätt ANGIVNA data!") +
                           Frame().paragraphBreak + "Kontrollera: " + address,
                       2);
}

// One send to m.recipient; status 0 when the script took it.
short SendOnce(MailState& m) {
  const FrameState& f = Frame();
  const QString& pb = f.paragraphBreak;
  SetStatusLine("E-post '" + UpperCase(m.recipient) + "' skickas!", color::kBlack, kSendingBack);
  AUTOMORE_DoEvents();
  // Each value is one argument of its own: nothing in a subject or text can split it.
  const QStringList command{MAILSEND_ScriptPath(), m.recipient, HostPath(m.attachment), m.subject, m.mailText,
                            Settings().windowSwitch};
  short status = 0;
  PGPYTHON_RunScript(command, 0, m.returnCode, status, {}, /*statusLineSet=*/true);
  // Either sign is enough for a failure: status 1 from the runner or a return code other than 0.
  if (status == 1 || m.returnCode != 0) {
    AUTOMORE_ShowMessage("Avsedd EPOST kunde EJ skickas!" + pb + "Till: " + m.recipient + pb + CodeText(m.returnCode),
                         2);
    return 1;
  }
  Frame().lastMessageText = "Avsett MEDDELANDE som EPOST skickat!" + pb + "Bifogat: " + m.attachment + pb +
                            "Adress: " + m.recipient;
  PMLOADER_ShowTimedMessage();
  return 0;
}

}  // namespace

MailState& Mail() { return ProgramRecord<MailState>(); }

QString MAILSEND_ScriptPath() { return Frame().systemDrive + "\\WINNOLT\\PYCODES\\ZIL-E-MAIL.PY"; }

QString MAILSEND_MailTextPath() { return DiskUnit().settingsDrive + "\\WINNOLT\\SYSTEM\\MAILTEXT.TXT"; }

bool MAILSEND_IsValidAddress(const QString& address) {
  static const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z0-9\-]+)"));
  return !address.startsWith('-') && pattern.match(address).hasMatch();
}

void MAILSEND_CheckAddress(short& status) {
  MailState& m = Mail();
  if (m.recipient.trimmed().isEmpty() && !m.companyAddress1.trimmed().isEmpty()) {
    // Moved rather than copied: with the field cleared, MAILSEND_SendMail finds no copy address
    // and the mail goes out once.
    m.recipient = m.companyAddress1;
    m.companyAddress1.clear();
  }
  // No built-in mailbox: without any address the mail is refused like a malformed one.
  if (!MAILSEND_IsValidAddress(m.recipient)) {
    Refuse(m.recipient);
    status = 1;
    return;
  }
  status = 0;
}

void MAILSEND_SendMail(const QString& subject, const QString& mailText, short& status) {
  MailState& m = Mail();
  AUTOMORE_MarkCaptionBusy();
  MAILSEND_CheckAddress(status);
  if (status == 1) {
    AUTOMORE_RestoreCaption();
    return;
  }
  short settingsStatus = 0;
  GETSETUP_ReadSettings(settingsStatus);  // a failed read is reported; the settings held serve
  if (m.attachment.trimmed().isEmpty()) m.attachment = MAILSEND_MailTextPath();
  m.subject = subject;
  m.mailText = mailText;
  status = SendOnce(m);
  // remove() strips the blanks in the field itself, so the value is taken before clear(). A field
  // of blanks gives an empty copy and no second send.
  const QString copy = m.companyAddress1.remove(' ');
  m.companyAddress1.clear();
  if (!copy.isEmpty()) {
    // SendOnce takes the address from the state, so the copy address replaces the recipient and is
    // still there on return.
    m.recipient = copy;
    if (MAILSEND_IsValidAddress(copy)) {
      status = SendOnce(m);
    } else {
      Refuse(copy);
      status = 1;
    }
  }
  AUTOMORE_RestoreCaption();
}

}  // namespace vek
