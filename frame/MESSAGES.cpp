/*
 * Puts together fixed level-2 messages for the entry forms, each a statement, a paragraph break
 * and a second line, and hands them to the frame's message call.
 */
#include "frame/MESSAGES.h"

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"

namespace vek {

void MESSAGES_ShowMandatoryField() {
  AUTOMORE_ShowMessage(QString::fromUtf8("Tryck ENDAST med ENTER tillåts EJ för GODKÄNT indata!") +
                           Frame().paragraphBreak + QString::fromUtf8("Obligatoriskt fält!"),
                       2);
}

void MESSAGES_ShowMaxLengthMessage(const QString& lengthText) {
  AUTOMORE_ShowMessage(QString::fromUtf8("Detta FÄLT måste ANGES med MAX antal TECKEN för GODKÄNT indata!") +
                           Frame().paragraphBreak + "Max antal tecken: " + QString(lengthText).remove(' '),
                       2);
}

void MESSAGES_ShowCompanyNotAuthorised() {
  // The name is blank-padded to 8, so it is trimmed before the suffix.
  AUTOMORE_ShowMessage(QString::fromUtf8("Angivet FÖRETAG har EJ tillåten BEHÖRIGHET för ") +
                           Frame().programName.left(8).trimmed() + "-programmet!" + Frame().paragraphBreak +
                           QString::fromUtf8("Skall KONTROLLERAS via SYS-V01 programmet!"),
                       2);
}

}  // namespace vek
