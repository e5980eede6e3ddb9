#pragma once
// Mails one document: subject, text and attachment chosen by the kind of mail.
#include <QString>

namespace vek {

// type: "W" web order, "L" delivery, "F" invoice, "T" test mail. Reports by messages only.
void WEBMAILS_SendDocumentMail(const QString& type, const QString& reference, const QString& subjectPart1,
                               const QString& subjectPart2);
// Builds the subject and sends; status 0 in every case (the messages have been shown).
void WEBMAILS_BuildMailParameters(const QString& type, const QString& mailText, const QString& subjectPart1,
                                  const QString& subjectPart2, short& status);

}  // namespace vek
