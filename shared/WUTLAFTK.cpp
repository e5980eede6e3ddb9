/*
 * Binds one constant description (file, box, widths, messages, unpacker and field getters) to the
 * shared CodePickList routines, which do the filling, reading and sizing. The fill and the look-up
 * first check that the channel holds the file and then read behind a three-character company code.
 * A typed code is brought to the company's width before it becomes part of the key.
 */
#include "shared/WUTLAFTK.h"

#include "frame/AUTOMORE.h"
#include "frame/BTRWRARD.h"
#include "frame/LINKAREA.h"
#include "frame/READFRTG.h"
#include "platform/FixedText.h"
#include "records/WUT/WUT_FTKD.h"
#include "shared/CodePickList.h"

namespace vek {
namespace {

const CodePickList kList{
    "WUT-FTKD.BTR", "CboFtkd", 3645, 2770, 850, "FUKTKOD",
    "För VAL av FUKT-TORK-KODER finns EJ några REGISTRERADE via WUT-V07 programmet!",
    WUT_FTKD_Unpack, [] { return WutFtkd().moistureCode; }, [] { return WutFtkd().name; },
};

}  // namespace

void WUTLAFTK_FillList(short channel, short displayMode, short& count) {
  count = 0;
  if (!BTRWRARD_CheckChannelFile(channel, kList.file)) return;
  count = CodePickList_Fill(kList, channel, displayMode, Fit(LinkArea().companyCode, 3),
                            Company().moistureCodeLength, {}, displayMode == 3);
}

void WUTLAFTK_LookUpCode(short channel, short readType, short displayMode, QString& code, short& status) {
  // A failed check leaves the code as typed and the box untouched.
  if (!BTRWRARD_CheckChannelFile(channel, kList.file)) {
    status = 1;
    return;
  }
  WUTLAFTK_SetListWidth(displayMode);
  AUTOMORE_LockFocusTexts();
  const short width = Company().moistureCodeLength;
  // Cut or "0"-filled on the left; a blank the user typed stays where it is.
  code = code.left(qMax<short>(width, 0));
  // With a width of 3, "7" becomes "007", while "12345" was already cut to "123".
  code.prepend(QString(qMax<qsizetype>(width - code.size(), 0), QChar('0')));
  CodePickList_LookUp(kList, channel, readType, displayMode, Fit(LinkArea().companyCode, 3), code, status);
}

void WUTLAFTK_SetListWidth(short displayMode) { CodePickList_SetWidth(kList, displayMode); }

}  // namespace vek
