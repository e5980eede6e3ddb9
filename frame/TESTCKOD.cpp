#include "frame/TESTCKOD.h"

#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"

namespace vek {

void TESTCKOD_CheckCode(QString& code, short& status) {
  FrameState& f = Frame();
  code = UpperCase(code);
  status = 0;
  f.answerForeColor = color::kWhite;

  if (code == "N") {
    f.answerBackColor = color::kDarkRed;
  } else if (code == "J") {
    f.answerBackColor = color::kGreen;
  } else if (code == "F" || code == "P") {
    f.answerBackColor = 0x800080;
  } else if (code == "B") {
    f.answerForeColor = color::kBlack;
    f.answerBackColor = 0xEBEDCD;
  } else {
    MessageBox(QString::fromUtf8("Endast TECKEN-värdet [J] [ N ] [ B ] [ F ] [ P ] tillåtes!") + f.paragraphBreak +
                   QString::fromUtf8("Angivet EJ tillåtet!"),
               "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok, dialogs::kOk);
    f.answerBackColor = color::kNavy;
    status = 1;
  }
}

}  // namespace vek
