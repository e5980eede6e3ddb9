/*
 * Puts a code in front of its text unless the text already contains it.
 */
#include "documents/SYSKDTBV.h"

#include "platform/FixedText.h"

namespace vek {

void SYSKDTBV_JoinCodeAndText(const QString& code, const QString& text, QString& result) {
  QString bare = code;
  bare.remove(QChar(' '));
  // The surrounding blanks keep code 30 from matching inside 130.
  const QString probe = " " + bare + " ";
  result = text.contains(probe) ? text : bare + " " + text;
  while (result.endsWith(QChar(' '))) result.chop(1);
}

}  // namespace vek
