/*
 * Builds the fixed-width key of an execution code, reads the record and picks its name for the
 * language. The codes and the language are corrected in the caller's own variables before the
 * read, so they come back changed even when nothing is found.
 */
#include "records/WUT/WUTLUFKD.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRSUBIO.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/FixedText.h"
#include "records/FieldRules.h"
#include "records/WUT/WUT_UFKD.h"

namespace vek {

void WUTLUFKD_ReadExecutionName(short channel, QString& speciesCode, QString& executionCode, QString& name,
                                short& language) {
  if (!BTRWRARD_CheckChannelFile(channel, "WUT-UFKD.BTR")) return;
  const int speciesLength = Company().speciesCodeLength;
  const int executionLength = Company().executionCodeLength;
  speciesCode = Fit(UpperCase(speciesCode.left(speciesLength)), speciesLength);
  // The cut comes before the blanks go: at length 5, "1 2345" becomes "1 234", then "1234" and at
  // last "01234".
  QString code = UpperCase(executionCode.left(executionLength)).remove(QChar(' '));
  executionCode = QString(executionLength - code.size(), QChar('0')) + code;
  if (language < 0 || language > 9) language = 0;

  short result = 1;
  BTRSUBIO_Read(Fit(LinkArea().companyCode, 3) + speciesCode + executionCode, channel, 0, 0, result);
  if (result == 0) {
    WUT_UFKD_Unpack();
    name = WUT_UFKD_Name(language);
  } else {
    name = "SAKNAS";
  }
  AUTOMORE_DoEvents();
}

}  // namespace vek
