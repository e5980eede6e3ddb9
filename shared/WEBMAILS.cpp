/*
 * Turns a kind of mail and a reference into a mail ready to send. The recipient comes from the
 * shared MailState, so it has to be filled in before the call; the attachment is put into the same
 * state, while text and subject travel as arguments. WEBMAILS_SendDocumentMail checks the address
 * and picks the content, then WEBMAILS_BuildMailParameters adds the subject and sends.
 */
#include "shared/WEBMAILS.h"

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "shared/MAILSEND.h"

namespace vek {

void WEBMAILS_SendDocumentMail(const QString& type, const QString& reference, const QString& subjectPart1,
                               const QString& subjectPart2) {
  MailState& m = Mail();
  FrameState& f = Frame();
  const QString& pb = f.paragraphBreak;
  // The blanks are removed in the shared state itself, so an address of blanks only counts as
  // missing and the tidied address stays there for the sending.
  m.recipient.remove(' ');
  if (m.recipient.isEmpty()) {
    AUTOMORE_ShowMessage(QString::fromUtf8("För EPOSTEN så SAKNAS dess ADRESS att SKICKA till!") + pb +
                             QString::fromUtf8("Måste ANGES enligt EPOST-anvisning!"),
                         2);
  } else if (!MAILSEND_IsValidAddress(m.recipient)) {
    AUTOMORE_ShowMessage(QString::fromUtf8("Avsedd ADRESS för EPOST har EJ rätt ANGIVNA data!") + pb +
                             "Kontrollera: " + m.recipient,
                         2);
  } else {
    QString mailText;
    if (type == "W") {
      // For "W" the reference is a name within the web print folder: drive "C:" and "A.PDF" give
      // "C:\UTSKRIFTER\WEB\A.PDF". For "L" and "F" the reference is used as the attachment
      // unchanged.
      m.attachment = f.systemDrive + "\\UTSKRIFTER\\WEB\\" + reference;
      mailText = QString::fromUtf8("Denna Epost innehåller en PDF av utförd beställning!") + pb +
                 "This Email contains a PDF of performed order!" + pb + "Id: " + reference;
    } else if (type == "L") {
      m.attachment = reference;
      mailText = QString::fromUtf8("Denna Epost innehåller en XML av utförd leverans!") + pb + "Fil: " + reference;
    } else if (type == "F") {
      m.attachment = reference;
      mailText = QString::fromUtf8("Denna Epost innehåller en XML av utförd faktura!") + pb + "Fil: " + reference;
    } else if (type == "T") {
      m.attachment.clear();  // the mail text file stands in
      // Has to run before the text is put together, which reads date and time from the frame
      // state.
      AUTOLOAD_StampDateTime();
      mailText = QString::fromUtf8("Denna EPOST innehåller KONTROLL av EPOST-adressen!") + pb + QString::fromUtf8("Avsändare: ") +
                 reference + pb + "Datum: " + f.dateText + pb + "Tiden: " + f.timeText;
    } else {
      AUTOMORE_ShowMessage(QString::fromUtf8("Modulen WEBMAILS för EPOST får FELAKTIG parameter!") + pb +
                               "Typen: " + type,
                           3);
      AUTOMORE_RestoreStatusLine();
      return;
    }
    short status = 0;
    WEBMAILS_BuildMailParameters(type, mailText, subjectPart1, subjectPart2, status);
  }
  AUTOMORE_RestoreStatusLine();
}

void WEBMAILS_BuildMailParameters(const QString& type, const QString& mailText, const QString& subjectPart1,
                                  const QString& subjectPart2, short& status) {
  AUTOMORE_MarkCaptionBusy();
  QString word;
  if (type == "W") word = "WEBORDER";
  else if (type == "L") word = "LEVERANS";
  else if (type == "F") word = "FAKTURAN";
  else word = "TESTMAIL";
  // Type "W" with the parts "123" and "ABC" gives "WEBORDER · 123 · ABC".
  const QString subject = word + QString::fromUtf8(" · ") + subjectPart1 + QString::fromUtf8(" · ") + subjectPart2;
  MAILSEND_SendMail(subject, mailText, status);
  status = 0;
  AUTOMORE_RestoreCaption();
}

}  // namespace vek
