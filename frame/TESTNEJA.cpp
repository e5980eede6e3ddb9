#include "frame/TESTNEJA.h"

#include "frame/Colors.h"
#include "frame/Dialogs.h"
#include "frame/FrameState.h"
#include "platform/CodePage.h"

namespace vek {

void TESTNEJA_CheckYesNo(QString& answer, short& status) {
  FrameState& f = Frame();
  answer = UpperCase(answer);
  status = 0;
  f.answerForeColor = color::kWhite;
  if (answer == "-") answer = "N";
  else if (answer == "+") answer = "J";

  if (answer == "J") {
    f.answerBackColor = color::kGreen;
  } else if (answer == "N") {
    f.answerBackColor = color::kDarkRed;
  } else {
    MessageBox(QString::fromUtf8("Endast TECKEN-värdet [ J ] eller [ N ] tillåtes!") + f.paragraphBreak +
                   QString::fromUtf8("Angivet EJ tillåtet!"),
               "Felmeddelande", BoxIcon::Warning, BoxButtons::Ok, dialogs::kOk);
    f.answerBackColor = color::kNavy;
    status = 1;
  }
}

}  // namespace vek
