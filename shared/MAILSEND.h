#pragma once
// Sends one mail by the suite's e-mail script, to the recipient and then to the company's own
// address, and reports the outcome. The state below is shared with WEBMAILS and READMAIL.
#include <QString>

namespace vek {

struct MailState {
  QString recipient;        // set by the caller before each mailing; consumed by the copy
  QString companyAddress1;  // from COMPANYS.DAT: gets a copy of every mail, cleared once used
  QString companyAddress2;  // kept, not used by the suite's programs
  QString companyIdentity;  // the company identity for e-mail, first 3 characters of COMPANYS.DAT
  QString attachment;       // suite path
  QString mailText;
  QString subject;
  int returnCode = 0;       // of the last script run
};
MailState& Mail();

// "<system drive>\WINNOLT\PYCODES\ZIL-E-MAIL.PY"
QString MAILSEND_ScriptPath();
// "<system-files drive>\WINNOLT\SYSTEM\MAILTEXT.TXT"
QString MAILSEND_MailTextPath();
// One address of letters, digits and . _ % + - around one "@", a dot in the domain, not
// starting with "-".
bool MAILSEND_IsValidAddress(const QString& address);

// Fills an empty recipient from company address 1 and checks it: 0 valid, 1 refused.
void MAILSEND_CheckAddress(short& status);
// Status 0 when the last send succeeded, 1 when an address was refused or the last send failed.
void MAILSEND_SendMail(const QString& subject, const QString& mailText, short& status);

}  // namespace vek
